/*
 * Puts two captions over two multi-line text boxes, side by side, and moves the two texts of an
 * Explanation into the boxes and back out. The boxes hold the only copy of the text here, so a
 * caller that wants to know what was changed passes in the explanation to compare with. Texts
 * enter through show() and leave through read().
 */
#include "editor/explanationform.h"

#include "data/texttable.h"
#include "shell/appearance.h"
#include "shell/designlabels.h"
#include "shell/geometry.h"

#include <QPlainTextEdit>

namespace zv {

namespace {

constexpr LocalizedText englishCaption {u"Explanation in English:", u"Magyarázat angolul:",
    u"Explicación en inglés:", u"Explication en anglais :"};
constexpr LocalizedText hungarianCaption {u"Explanation in Hungarian:", u"Magyarázat magyarul:",
    u"Explicación en húngaro:", u"Explication en hongrois :"};

QPlainTextEdit* explanationBox(QWidget* client, const char* name, const QRect& place)
{
    auto* box = hiddenControl<QPlainTextEdit>(client, name, place);
    box->setFont(designFont("Times New Roman", 11, false));
    box->setTabChangesFocus(true);
    return box;
}

QLabel* explanationCaption(QWidget* client, const char* name, const QRect& place)
{
    QLabel* caption = hiddenLabel(client, name, place);
    caption->setFont(designFont("MS Sans Serif", 9.75, true));
    QPalette palette = caption->palette();
    palette.setColor(QPalette::WindowText, Qt::white);
    caption->setPalette(palette);
    return caption;
}

} // namespace

// With the editor's top of 6030, the captions end at 6330 and the boxes at 7710, within the strip
// of 1800 twips that ends at 7830. A box more than 120 twips taller needs a larger stripHeight
// too.
ExplanationForm::ExplanationForm(QWidget* client, int top)
    : m_englishCaption(explanationCaption(client, "Label12", twipsRect(120, top, 4560, 300)))
    , m_hungarianCaption(explanationCaption(client, "Label13", twipsRect(4935, top, 4560, 300)))
    , m_englishBox(explanationBox(client, "Text11", twipsRect(120, top + 300, 4560, 1380)))
    , m_hungarianBox(explanationBox(client, "Text12", twipsRect(4935, top + 300, 4560, 1380)))
{
}

void ExplanationForm::localize()
{
    m_englishCaption->setText(localized(englishCaption));
    m_hungarianCaption->setText(localized(hungarianCaption));
}

void ExplanationForm::show(const Explanation& explanation)
{
    m_englishBox->setPlainText(explanation.english);
    m_hungarianBox->setPlainText(explanation.hungarian);
}

Explanation ExplanationForm::read() const
{
    return {typedText(m_englishBox), typedText(m_hungarianBox)};
}

void ExplanationForm::setEditable(bool editable)
{
    // Read-only boxes still take text from show(), which the editor calls before it makes them
    // editable again.
    m_englishBox->setReadOnly(!editable);
    m_hungarianBox->setReadOnly(!editable);
}

QWidget* ExplanationForm::boxOf(const char* field) const
{
    // Names are compared by their characters, since equal literals may have different addresses.
    if (qstrcmp(field, "magyarazat_en") == 0)
        return m_englishBox;
    if (qstrcmp(field, "magyarazat_hu") == 0)
        return m_hungarianBox;
    return nullptr;
}

std::array<QWidget*, 4> ExplanationForm::controls() const
{
    return {m_englishCaption, m_hungarianCaption, m_englishBox, m_hungarianBox};
}

} // namespace zv
