// Choosing what to practise (level, topic, starting point, the special selection) and Start.

#include "practice/practicewindow.h"

#include "data/runvalues.h"
#include "data/texttable.h"
#include "shell/dialogs.h"
#include "shell/look.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QPushButton>

namespace zv {

void PracticeWindow::chooseLevel(int item)
{
    m_orderedMode = true;
    Label18->hide();
    Label19->hide();
    clearChoice();
    Label27->show();
    Label28->show();
    Label21->hide();
    Label29->hide();
    Command10->hide();
    Command2->show();
    for (int i = 0; i < int(mnuNivelItem.size()); ++i)
        mnuNivelItem[i]->setChecked(i == item);
    const LevelChoice& level = levelChoices[item];
    try {
        m_practiceSet = orderedSelection(database(), level.filter);
        m_practiceSet->moveFirst();
        Label27->setText(level.shown);
        // The chosen level stays in Label27 rather than the sentence's own.
        showRecord(*m_practiceSet, LevelCopy::None);
        countSelection();
    } catch (const StoreError& error) {
        reportSelectionFailure(error);
    }
}

void PracticeWindow::chooseTopic(int item)
{
    m_orderedMode = true;
    Label18->hide();
    Label19->hide();
    clearChoice();
    Label27->hide();
    Label28->hide();
    Label21->show();
    Label29->show();
    Command10->hide();
    Command2->show();
    showFirstToLastRow(true);
    for (int i = 0; i < topicCount; ++i)
        mnuTopicItem[i]->setChecked(i == item);
    const TopicEntry& topic = topicCatalogue()[item];
    try {
        m_practiceSet = orderedSelection(database(), topic.filter);
        m_practiceSet->moveFirst();
        setAccessKeyCaption(Label21, uiText(topic.captionOffset));
        showRecord(*m_practiceSet, LevelCopy::First);
        countSelection();
    } catch (const StoreError& error) {
        reportSelectionFailure(error);
    }
}

// A selection without sentences keeps its empty set and its tick; the learner is told to choose again.
void PracticeWindow::reportSelectionFailure(const StoreError& error)
{
    if (!reportUnreadableFile(error))
        dialogs().message(this, uiText(82), m_windowTitle, MessageIcon::Exclamation);
    Label19->hide();
    Label20->hide();
}

// The ticks of the Starting point menu never change.
void PracticeWindow::chooseStartingPoint(int item)
{
    m_startCriterion = startCriterion(item);
    Command10->hide();
    showFirstToLastRow(true);
    findStartingPoint();
    m_orderedMode = true;
    // After a jump the counter no longer names the position.
    for (QLabel* label : {Label30, Label32, Label31})
        label->hide();
}

// The search begins after the current sentence. Finding none, the labels keep what they showed.
void PracticeWindow::findStartingPoint()
{
    try {
        RecordSet& set = selection();
        set.findNext(m_startCriterion);
        if (!set.noMatch())
            showRecord(set, LevelCopy::Last);
    } catch (const StoreError&) {
    }
}

// The click on "Level:": every sentence whose kulcs2 is "9", in the store's order. No counter,
// mode or tick changes.
void PracticeWindow::selectSpecial()
{
    try {
        m_practiceDb = Database::open(dbPath);
        m_practiceSet = specialSelection(*m_practiceDb);
        m_practiceSet->moveFirst();
        showRecord(*m_practiceSet, LevelCopy::First);
    } catch (const StoreError& error) {
        reportSelectionFailure(error);
    }
}

// Start comes once per window life: it hides itself.
void PracticeWindow::start()
{
    itemCount = 1;
    showItemCount();
    Command1->show();
    Frame3D1->show();
    Command3->hide();
    Command2->setVisible(m_orderedMode);
    Command10->setVisible(!m_orderedMode);
    showFirstToLastRow(m_orderedMode);
    if (!m_orderedMode)
        mnustart->menuAction()->setEnabled(false);
    for (QLabel* label : std::initializer_list<QLabel*> {Label13, Label14, Label12, Label15, Label16, Label1,
             Label2, Label3, Label4, Label22, Label11, Label24})
        label->show();
    try {
        showRecord(selection(), LevelCopy::Last);
    } catch (const StoreError&) {
        return;
    }
    if (m_orderedMode) {
        Command2->setFocus();
        Command2->setDefault(true);
    }
}

// The First…Last row with its caption "Record:", which random practice hides with the row.
void PracticeWindow::showFirstToLastRow(bool visible)
{
    for (QWidget* control : std::initializer_list<QWidget*> {Command5, Command7, Command8, Command9, Label23})
        control->setVisible(visible);
}

} // namespace zv
