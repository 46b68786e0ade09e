// Choosing what to practise (level, topic, starting point, the special selection) and Start.

#include "practice/practicewindow.h"

#include "data/clock.h"
#include "data/datafilecheck.h"
#include "data/learnerrecord.h"
#include "data/runvalues.h"
#include "data/sentencemessages.h"
#include "data/texttable.h"
#include "shell/accesskeys.h"
#include "shell/clicklabel.h"
#include "shell/dialogs.h"
#include "shell/menus.h"
#include "shell/positiondisplay.h"
#include "shell/questionpanel.h"
#include "shell/recordbrowser.h"
#include "shell/solutiondisplay.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QPushButton>

namespace zv {

namespace {

constexpr LocalizedText dueItemsName {
    u"Due items (%1)", u"Esedékes mondatok (%1)", u"Frases pendientes (%1)", u"Phrases à revoir (%1)"};
constexpr LocalizedText nothingDueText {u"No sentence is due yet.", u"Még nincs esedékes mondat.",
    u"Todavía no hay ninguna frase pendiente.", u"Aucune phrase n'est encore à revoir."};

} // namespace

void PracticeWindow::chooseLevel(int item)
{
    beginSelectionChoice(SelectionBy::Level);
    tickOnly(m_levelItems, std::size_t(item));
    const LevelChoice& level = levelChoices[item];
    // The chosen level stays in m_level rather than the sentence's own.
    selectInOrder(
        level.filter, [&] { m_level->setText(level.shown); }, LevelCopy::None);
}

void PracticeWindow::chooseTopic(int item)
{
    beginSelectionChoice(SelectionBy::Topic);
    showFirstToLastRow(true);
    tickOnly(m_topicItems, std::size_t(item));
    const TopicEntry& topic = topicCatalogue()[item];
    selectInOrder(
        topic.filter, [&] { showWithoutAccessKeys(m_topic, uiText(topic.captionOffset)); }, LevelCopy::First);
}

// What a level and a topic choice do first: practice is ordered from now on, the answer
// goes with the choice, the caption of the choice takes the other's place, and the ordered
// Next stands ready.
void PracticeWindow::beginSelectionChoice(SelectionBy choice)
{
    m_orderedMode = true;
    clearAnswer();
    const bool byLevel = choice == SelectionBy::Level;
    m_level->setVisible(byLevel);
    m_levelCaption->setVisible(byLevel);
    m_topic->setVisible(!byLevel);
    m_topicCaption->setVisible(!byLevel);
    showPhase(isStarted() ? Phase::Ordered : Phase::Chosen);
    focusNextButtonOnceStarted();
}

// The sentences that meet `filter` in order become the selection, `nameChoice` names it
// once it has a first sentence, and that sentence goes on show.
void PracticeWindow::selectInOrder(
    const char* filter, const std::function<void()>& nameChoice, LevelCopy level)
{
    showSelection([&] { return orderedSelection(database(), filter); }, nameChoice, level);
}

void PracticeWindow::showSelection(
    const std::function<RecordSet()>& select, const std::function<void()>& nameChoice, LevelCopy level)
{
    try {
        m_practiceSet = select();
        m_practiceSet->moveFirst();
        nameChoice();
        showRecord(*m_practiceSet, level);
        countSelection();
    } catch (const StoreError& error) {
        reportSelectionFailure(error);
    }
}

// A selection without sentences keeps its empty set and its tick; the learner is told to choose again.
void PracticeWindow::reportSelectionFailure(const StoreError& error)
{
    if (!reportUnreadableFile(error))
        showMessage(selectionFailureText(error), MessageIcon::Exclamation);
    m_question->hideVerdict();
}

// Shown under the topic caption, as a topic choice is. Finding nothing due (the record may
// have changed since the menu was shown), the window stays as it was.
void PracticeWindow::chooseDueItems()
{
    std::optional<RecordSet> due;
    try {
        due = orderedSelection(database(), allLevelsFilter).inOrderOf("sorszam", dueSentences());
    } catch (const StoreError& error) {
        reportSelectionFailure(error);
        return;
    }
    if (due->recordCount() == 0) {
        showMessage(localized(nothingDueText), MessageIcon::Information);
        return;
    }
    beginSelectionChoice(SelectionBy::Topic);
    showFirstToLastRow(true);
    const int count = due->recordCount();
    showSelection([&] { return *std::move(due); },
        [&] { m_topic->setText(localized(dueItemsName).arg(count)); }, LevelCopy::First);
}

// The count as it is when the Settings menu opens; with nothing due the item is greyed.
void PracticeWindow::showDueCount()
{
    int count = 0;
    try {
        count = LearnerRecord(database().connection()).dueCount(currentTime());
    } catch (const StoreError&) {
        // A record that cannot be read has nothing due.
    }
    m_dueItem->setText(practiseDueItemsCaption(count));
    m_dueItem->setEnabled(count > 0);
}

std::vector<int> PracticeWindow::dueSentences()
{
    return LearnerRecord(database().connection()).dueSentences(currentTime());
}

// The ticks of the Starting point menu never change.
void PracticeWindow::chooseStartingPoint(int item)
{
    m_startCriterion = startCriterion(item);
    // The random Next is never on show here: random practice has this menu disabled.
    showFirstToLastRow(true);
    findStartingPoint();
    focusNextButtonOnceStarted();
    m_orderedMode = true;
    // After a jump the counter no longer names the position.
    m_position->setVisible(false);
}

// The search begins after the current sentence. Finding none, the labels keep what they showed.
void PracticeWindow::findStartingPoint()
{
    try {
        RecordSet& set = selection();
        set.findNext(m_startCriterion);
        if (set.noMatch())
            return;
        showRecord(set, LevelCopy::Last);
        clearAnswer();
    } catch (const StoreError&) {
    }
}

// The click on "Level:": every sentence whose kulcs2 is "9", in the store's order. The position
// display counts the new selection, as after a level choice; the item number, the mode and
// the ticks stay.
void PracticeWindow::selectSpecial()
{
    try {
        m_practiceDb = Database::open(dbPath);
        m_practiceSet = specialSelection(*m_practiceDb);
        m_practiceSet->moveFirst();
        showRecord(*m_practiceSet, LevelCopy::First);
        countSelection();
        clearAnswer();
    } catch (const StoreError& error) {
        reportSelectionFailure(error);
    }
    focusNextButtonOnceStarted();
}

// Start comes once per window life: it hides itself. It needs the data file with its
// sentences, tried again when the load could not read it; without them nothing starts.
void PracticeWindow::start()
{
    if (!haveSentences())
        return;
    m_run.itemCount = 1;
    showItemCount();
    showPhase(m_orderedMode ? Phase::Ordered : Phase::Random);
    showFirstToLastRow(m_orderedMode);
    if (!m_orderedMode)
        m_startMenu->menuAction()->setEnabled(false);
    m_recordNumberHint->show();
    // Start hid itself: the focus goes on to Next in either mode, never to Solution, which
    // would give the answer away at the next Enter.
    focusNextButton();
    try {
        showRecord(selection(), LevelCopy::Last);
    } catch (const StoreError&) {
        return;
    }
    if (m_orderedMode)
        m_nextButton->setDefault(true);
}

bool PracticeWindow::haveSentences()
{
    try {
        if (!m_practiceSet) {
            m_practiceSet = orderedSelection(database(), allLevelsFilter);
            if (m_practiceSet->recordCount() > 0)
                m_practiceSet->moveFirst();
        }
        if (database().openSnapshot("test1").recordCount() > 0)
            return true;
        showMessage(noSentencesText(dbPath), MessageIcon::Exclamation);
    } catch (const StoreError& error) {
        showMessage(dataFileErrorText(error), MessageIcon::Critical);
    }
    return false;
}

// The First…Last row with its caption "Record:", which random practice hides with the row.
void PracticeWindow::showFirstToLastRow(bool visible)
{
    m_browser->setVisible(visible);
    m_rowCaption->setVisible(visible);
}

} // namespace zv
