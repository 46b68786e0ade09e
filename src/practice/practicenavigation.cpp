// Moving through the practice: the counting Next, the First…Last row and the random draw.

#include "practice/practicewindow.h"

#include "data/runvalues.h"
#include "data/sentencemessages.h"
#include "data/texttable.h"
#include "shell/positiondisplay.h"
#include "shell/questionpanel.h"

#include <QLabel>
#include <QPushButton>

namespace zv {

// Back on the first sentence, with the position display at 1 of the selection's size.
void PracticeWindow::countSelection()
{
    RecordSet& set = selection();
    set.moveLast();
    m_selectionSize = set.recordCount();
    set.moveFirst();
    m_positionCounter = 1;
    m_position->setPosition(1);
    m_position->setSize(m_selectionSize);
    m_position->setVisible(true);
}

// The exercise's own step: counts the item and, after the last sentence, starts the
// selection again from its first one. Any failure ends it quietly where it happens.
void PracticeWindow::nextInOrder()
{
    m_question->clearChoice();
    ++m_run.itemCount;
    showItemCount();
    hideSolutionAndVerdict();
    try {
        RecordSet& set = selection();
        // From before the first sentence the step lands on the one already on screen.
        const bool stoodBeforeFirst = set.bof();
        if (!set.eof())
            set.moveNext();
        if (set.hasCurrentRow()) {
            if (!stoodBeforeFirst)
                ++m_positionCounter;
        } else {
            showMessage(uiText(80), MessageIcon::Critical);
            --m_run.itemCount;
            showItemCount();
            countSelection();
        }
        showRecord(set, LevelCopy::First);
        showPositionCounter();
        focusNextButton();
    } catch (const StoreError&) {
    }
}

// The First…Last row browses without counting items and stops at either end. A step off
// an end leaves the sentence on screen, so the step back lands on it again without
// changing the position: Previous and Next step it only from sentence to sentence.
void PracticeWindow::followRowMove(RecordBrowser::Step step, bool fromRecord)
{
    using Step = RecordBrowser::Step;
    showAfterMove();
    if ((step == Step::Previous || step == Step::Next) && fromRecord && m_practiceSet->hasCurrentRow())
        m_positionCounter += step == Step::Next ? 1 : -1;
}

// First and Last set the position also when the row could not move, as on an empty selection.
void PracticeWindow::showRowPosition(RecordBrowser::Step step)
{
    if (step == RecordBrowser::Step::First)
        m_positionCounter = 1;
    else if (step == RecordBrowser::Step::Last)
        m_positionCounter = m_selectionSize;
    showPositionCounter();
}

// A move that ran off an end fails at the first field, so the sentence, the solution and
// the verdict stay as they were and the learner hears which end was reached.
void PracticeWindow::showAfterMove()
{
    try {
        showRecord(*m_practiceSet, LevelCopy::Last);
    } catch (const StoreError&) {
        if (m_practiceSet->eof())
            showMessage(uiText(77), MessageIcon::Information);
        else if (m_practiceSet->bof())
            showMessage(uiText(78), MessageIcon::Information);
        return;
    }
    hideSolutionAndVerdict();
    // Before Start the Next button may still be hidden and cannot take the focus.
    focusNextButton();
}

void PracticeWindow::showPositionCounter()
{
    m_position->setPosition(m_positionCounter);
}

void PracticeWindow::showItemCount()
{
    m_question->setItemNumber(m_run.itemCount);
}

// Each click opens the data file afresh and draws from the whole question table,
// whatever the selection holds. A failure ends the click with the previous sentence
// standing; a file that cannot be opened is named.
void PracticeWindow::drawRandomSentence()
{
    try {
        m_practiceDb = Database::open(dbPath);
        const std::optional<int> drawn = m_randomDraw.drawInto(m_run.randomTable, *m_practiceDb);
        if (!drawn) {
            showMessage(nothingToDrawText(), MessageIcon::Exclamation);
            return;
        }
        m_question->clearChoice();
        ++m_run.itemCount;
        showItemCount();
        showRecord(*m_run.randomTable, LevelCopy::Last);
        hideSolutionAndVerdict();
        focusNextButton();
    } catch (const StoreError& error) {
        reportUnreadableFile(error);
    }
}

} // namespace zv
