// Putting a sentence on screen, judging the learner's answer, the solution and the record number.

#include "practice/practicewindow.h"

#include "data/sentencemessages.h"
#include "data/texttable.h"
#include "shell/clicklabel.h"
#include "shell/explanationdisplay.h"
#include "shell/focus.h"
#include "shell/listenbutton.h"
#include "shell/questionpanel.h"
#include "shell/solutiondisplay.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

namespace zv {

namespace {

// The solution, number and level are shown as they are, which an empty field cannot be.
QString filledText(const QString& text, const char* field)
{
    if (text.isNull())
        throw emptyFieldError(field);
    return text;
}

QString filledText(const std::optional<int>& number, const char* field)
{
    if (!number)
        throw emptyFieldError(field);
    return QString::number(*number);
}

} // namespace

// The sentence goes on show whole; the window's own labels follow field by field, so a
// failing field leaves the later labels as they were.
void PracticeWindow::showRecord(const RecordSet& row, LevelCopy level)
{
    const ShownItem item = ShownItem::ofQuestion(row);
    if (level == LevelCopy::First)
        m_level->setText(filledText(item.level, "szint"));
    m_question->showItem(item, QuestionPanel::Texts::AfterBlank);
    m_answers.itemShown();
    m_explanation->setExplanation(explanationOf(item));
    m_listen->setSentence(item.solvedSentence());
    m_solution->setLetter(filledText(item.solutionLetter, "felelet2"));
    m_solution->setText(filledText(item.solutionText, "felelet1"));
    m_recordNumber->setText(filledText(item.number, "sorszam"));
    if (level == LevelCopy::Last)
        m_level->setText(filledText(item.level, "szint"));
}

// An explanation that cannot be read is not offered; the sentence is practised all the same.
std::optional<Explanation> PracticeWindow::explanationOf(const ShownItem& item) const
{
    if (!item.number || !m_practiceDb)
        return std::nullopt;
    try {
        return readExplanation(m_practiceDb->connection(), *item.number);
    } catch (const StoreError&) {
        return std::nullopt;
    }
}

void PracticeWindow::previewKey(QKeyEvent* event)
{
    m_question->previewKey(event);
}

// Choosing the marked option again shows its verdict again.
void PracticeWindow::showVerdict()
{
    m_question->showVerdict();
    // The keys a to d answer also before Start, while no sentence is on show.
    if (isStarted()) {
        m_explanation->offer();
        m_listen->offer();
        recordAnswer();
    }
    focusNextButton();
}

void PracticeWindow::recordAnswer()
{
    const std::optional<ShownItem> item = m_question->itemAsShown();
    if (item && item->number && m_practiceDb)
        m_answers.recordFirstAnswer(m_practiceDb->connection(), *item->number, AnswerMode::Practice,
            m_question->chosenLetter(), m_question->answerIsRight());
}

void PracticeWindow::showSolution()
{
    m_solution->setVisible(true);
    m_explanation->offer();
    m_listen->offer();
    // Solution is visible only with the Next button of the mode.
    focusNextButton();
}

void PracticeWindow::focusNextButton()
{
    if (m_phase == Phase::Random)
        showFocus(m_randomNextButton);
    else if (m_phase != Phase::Loaded)
        showFocus(m_nextButton);
}

void PracticeWindow::focusNextButtonOnceStarted()
{
    if (isStarted())
        focusNextButton();
}

void PracticeWindow::showRecordNumber()
{
    m_recordNumberHint->hide();
    m_recordNumberCaption->setText(uiText(81));
    // The caption sizes itself to its text and grows to the left, ending where the number begins.
    const int right = m_recordNumberCaption->geometry().right();
    const int width = m_recordNumberCaption->sizeHint().width();
    m_recordNumberCaption->setGeometry(
        right - width + 1, m_recordNumberCaption->y(), width, m_recordNumberCaption->height());
    m_recordNumberCaption->show();
    m_recordNumber->show();
    // The hint that had the focus is gone; Enter moves on.
    focusNextButton();
}

void PracticeWindow::hideSolutionAndVerdict()
{
    m_solution->setVisible(false);
    m_question->hideVerdict();
}

void PracticeWindow::clearAnswer()
{
    m_question->clearChoice();
    hideSolutionAndVerdict();
}

} // namespace zv
