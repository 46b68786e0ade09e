// A run: Start, answering, recording each answer, and moving on in order, at random or on the timer.

#include "testmode/testwindow.h"

#include "data/datafilecheck.h"
#include "data/recordsource.h"
#include "data/sentencemessages.h"
#include "data/texttable.h"
#include "shell/accesskeys.h"
#include "shell/clicklabel.h"
#include "shell/focus.h"
#include "shell/questionpanel.h"
#include "testmode/timeleft.h"

#include <QAction>
#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTimer>

namespace zv {

namespace {

constexpr LocalizedText failedItemsNotKept {
    u"The data file %1 cannot be written, so the items you fail from now on in this test cannot be "
    u"kept for the review. The test goes on, and every answer still counts in the score.",
    u"A(z) %1 adatfájlba nem lehet írni, ezért a teszt további rossz válaszait nem lehet megőrizni "
    u"az ismétléshez. A teszt folytatódik, és minden válasz beleszámít az eredménybe.",
    u"No se puede escribir en el archivo de datos %1: los errores que cometa a partir de ahora en "
    u"esta prueba no se podrán repasar. La prueba continúa y todas las respuestas cuentan en la "
    u"puntuación.",
    u"Le fichier de données %1 ne peut pas être écrit : les erreurs que vous ferez désormais dans ce "
    u"test ne pourront pas être revues. Le test continue et toutes les réponses comptent dans le "
    u"score.",
};

// A failed item keeps its texts as the learner saw them, so that the review shows them alike.
FailedItemRecord failedItem(const ShownItem& shown, const std::optional<QChar>& chosenLetter)
{
    FailedItemRecord item;
    item.hiba = failedItemLetter(chosenLetter);
    item.mondat = shown.sentence;
    item.a = shown.options[0];
    item.b = shown.options[1];
    item.c = shown.options[2];
    item.d = shown.options[3];
    item.felelet1 = shown.solutionText;
    item.felelet2 = shown.solutionLetter;
    return item;
}

void appendRow(RecordSet& rows, const FailedItemRecord& item)
{
    rows.addNew();
    rows.setValue("hiba", item.hiba);
    rows.setValue("mondat", item.mondat);
    rows.setValue("a", item.a);
    rows.setValue("b", item.b);
    rows.setValue("c", item.c);
    rows.setValue("d", item.d);
    rows.setValue("felelet1", item.felelet1);
    rows.setValue("felelet2", item.felelet2);
    rows.update();
}

} // namespace

// Every kind of run begins on the item on screen; Start fetches nothing. A data file that
// could not be opened is tried again, and without it, or without sentences, nothing starts.
void TestWindow::start()
{
    if (!reopenRecordSources())
        return;
    if (m_questions->recordset().recordCount() == 0) {
        showMessage(noSentencesText(m_questions->databaseName()), MessageIcon::Exclamation);
        return;
    }
    m_run.itemCount = 1;
    m_run.correctCount = 0;
    m_run.itemNumber = 1;
    m_failedItemsKept = 0;
    m_failedItemsUnwritable = false;
    m_question->setItemTotal(m_run.sentenceCount > 0 ? std::optional(m_run.sentenceCount) : std::nullopt);
    m_question->setItemNumber(m_run.itemNumber);
    m_startButton->setText(uiText(3));
    giveMenusTheirAccessKeys(this);
    // Without a delay the learner moves on; a timed run goes through Data1 in order.
    showPhase(m_run.delayMs > 0 ? Phase::Timed : m_orderedMode ? Phase::Ordered : Phase::Random);
    m_question->clearChoice();
    if (m_phase == Phase::Timed) {
        m_itemTimer->setInterval(m_run.delayMs);
        m_itemTimer->start();
        m_timeLeft->start();
    } else {
        m_timeLeft->stop();
    }
    // Enter must never fall through to Close: it means Next, and nothing in a timed run.
    focusNextButton();
}

// A timed run has no Next: the keyboard rests on the answer, where its frame shows, and Enter
// does nothing.
void TestWindow::focusNextButton()
{
    if (m_phase == Phase::Ordered)
        showFocus(m_nextButton);
    else if (m_phase == Phase::Random)
        showFocus(m_randomNextButton);
    else if (m_phase == Phase::Timed)
        m_question->showFocusOnAnswer();
}

// Ordered Next; the timer's tick does the same. A failure ends it quietly where it happens.
void TestWindow::nextInOrder()
{
    try {
        recordAnswer();
        if (m_run.sentenceCount != m_run.itemCount) {
            advanceQuestion();
            ++m_run.itemNumber;
            m_question->setItemNumber(m_run.itemNumber);
            ++m_run.itemCount;
        } else {
            endRunByNumber();
        }
    } catch (const StoreError&) {
    }
}

// The new item starts without a choice, and so does the keyboard: on A.
void TestWindow::timerTick()
{
    QApplication::beep();
    nextInOrder();
    focusNextButton();
}

// The draw comes before the answer is recorded: a click that cannot draw leaves the item
// and its answer on screen for the next click, which then records it once.
void TestWindow::nextAtRandom()
{
    try {
        if (m_run.sentenceCount == m_run.itemCount) {
            recordAnswer();
            endRunByNumber();
            return;
        }
        std::optional<RecordSet> drawn;
        if (!m_randomDraw.drawInto(drawn, m_questions->database())) {
            showMessage(nothingToDrawText(), MessageIcon::Exclamation);
            return;
        }
        recordAnswer();
        ++m_run.itemCount;
        m_question->setItemNumber(m_run.itemCount);
        // A drawn item shows its texts after one blank, as they are then also recorded.
        m_question->showItem(ShownItem::ofQuestion(*drawn), QuestionPanel::Texts::AfterBlank);
    } catch (const StoreError&) {
    }
}

// A right answer counts; any other, or none, becomes a failed item. The choice is taken
// with it: the next item starts without one. With no item on show (a question table
// without sentences) there is nothing to keep.
void TestWindow::recordAnswer()
{
    const std::optional<ShownItem> shown = m_question->itemAsShown();
    const bool right = m_question->answerIsRight();
    if (right)
        ++m_run.correctCount;
    else if (shown)
        appendFailedItem(failedItem(*shown, m_question->chosenLetter()));
    if (shown && shown->number)
        recordInLearnersRecord(*shown->number, right);
    m_question->clearChoice();
}

void TestWindow::recordInLearnersRecord(int sorszam, bool right)
{
    try {
        m_answers.record(m_questions->database().connection(), sorszam, AnswerMode::Test,
            m_question->chosenLetter(), right);
    } catch (const StoreError&) {
        // The run goes on without the record, as it goes on without its failed items.
    }
}

// A table that refused a row is not asked again in this run: the learner is told once and
// goes on, with the rows kept before standing.
void TestWindow::appendFailedItem(const FailedItemRecord& item)
{
    if (m_failedItemsUnwritable)
        return;
    try {
        RecordSet& rows = m_failedItems->recordset();
        // The review never shows the table's first row, so an empty table gets its placeholder back first.
        if (rows.recordCount() == 0)
            appendRow(rows, placeholderFailedItem());
        appendRow(rows, item);
        rows.moveLast();
        ++m_failedItemsKept;
    } catch (const StoreError& error) {
        if (m_failedItems->isOpen())
            m_failedItems->recordset().cancelUpdate();
        m_failedItemsUnwritable = true;
        reportUnkeptFailedItems(error);
    }
}

void TestWindow::reportUnkeptFailedItems(const StoreError& error)
{
    showMessage(withEngineWords(localized(failedItemsNotKept).arg(m_failedItems->databaseName()), error),
        MessageIcon::Exclamation);
}

// The next record of test1, or after the last one the first again.
void TestWindow::advanceQuestion()
{
    RecordSet& rows = m_questions->recordset();
    rows.moveNext();
    if (rows.eof())
        rows.moveFirst();
}

// The run is over, as after Evaluation; Evaluation goes with the run, since it would record
// the last item a second time.
void TestWindow::endRunByNumber()
{
    QApplication::beep();
    m_itemTimer->stop();
    evaluateRun();
}

} // namespace zv
