/*
 * Builds two labels on a client widget, fills them separately and shows or hides them as a pair.
 * Showing them also announces both as one phrase, so the letter and the text must be set before
 * setVisible(true).
 */
#include "shell/solutiondisplay.h"

#include "data/texttable.h"
#include "shell/accessibility.h"
#include "shell/appearance.h"
#include "shell/designlabels.h"
#include "shell/geometry.h"

namespace zv {

namespace {

constexpr LocalizedText solutionSaid {
    u"Solution: %1, %2", u"Megoldás: %1, %2", u"Solución: %1, %2", u"Solution : %1, %2"};

} // namespace

SolutionDisplay::SolutionDisplay(
    QWidget* client, const char* letterName, const char* textName, const QColor& letterColour)
    : QObject(client)
{
    m_letter = valueLabel(client, letterName, twipsRect(1800, 4320, 495, 375), letterColour, 13.5);
    m_text = textLabel(client, textName, twipsRect(120, 4800, 4695, 375));
    paintLabel(m_text, QColor(255, 255, 192), Qt::black, true);
    m_text->setWordWrap(false);
    m_text->setAlignment(Qt::AlignCenter);
}

void SolutionDisplay::setLetter(const QString& letter)
{
    m_letter->setText(letter);
}

void SolutionDisplay::setText(const QString& text)
{
    m_text->setText(text);
}

void SolutionDisplay::setVisible(bool visible)
{
    m_letter->setVisible(visible);
    m_text->setVisible(visible);
    // Read back from the labels as they now stand: letter "B" and text " ház " are announced in
    // English as "Solution: B, ház". Hiding announces nothing.
    if (visible)
        announce(m_letter, Topic::Solution,
            localized(solutionSaid).arg(m_letter->text().trimmed(), m_text->text().trimmed()));
}

} // namespace zv
