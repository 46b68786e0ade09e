/*
 * Holds an item's optional explanation back behind a button. A window calls setExplanation for
 * each new item, which hides both controls, and offer once the button may appear; pressing it runs
 * show, which fills the text field and emits shown. withdraw hides the controls but keeps the
 * explanation, so a later offer can bring the button back.
 */
#include "shell/explanationdisplay.h"

#include "data/texttable.h"
#include "shell/appearance.h"
#include "shell/designlabels.h"
#include "shell/focus.h"
#include "shell/geometry.h"

#include <QLabel>
#include <QPushButton>

namespace zv {

namespace {

// The access key clashes with nothing in the practice or the review window.
constexpr LocalizedText whyCaption {u"&Why?", u"M&iért?", u"¿Por &qué?", u"&Pourquoi ?"};

} // namespace

ExplanationDisplay::ExplanationDisplay(QWidget* client, const char* buttonName, const char* textName, int top)
    : QObject(client)
{
    m_button = designButton(client, buttonName, twipsRect(120, top + 120, 1455, 375));
    m_button->hide();
    // The field is 1080 - 120 = 960 twips high and starts at top + 60, which leaves 60 twips free
    // above and below it in the strip.
    m_text = textLabel(client, textName, twipsRect(1680, top + 60, 7815, stripHeight - 120));
    m_text->setFont(designFont("Times New Roman", 11, false));
    m_text->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_text->setIndent(6);
    connect(m_button, &QPushButton::clicked, this, &ExplanationDisplay::show);
}

void ExplanationDisplay::localize()
{
    m_button->setText(localized(whyCaption));
}

void ExplanationDisplay::setExplanation(std::optional<Explanation> explanation)
{
    m_explanation = std::move(explanation);
    withdraw();
}

void ExplanationDisplay::offer()
{
    if (m_explanation && !m_explanation->inWorkingLanguage().isEmpty())
        m_button->show();
}

void ExplanationDisplay::withdraw()
{
    m_button->hide();
    m_text->hide();
}

void ExplanationDisplay::show()
{
    if (!m_explanation)
        return;
    m_text->setText(m_explanation->inWorkingLanguage());
    m_text->show();
    emit shown();
}

} // namespace zv
