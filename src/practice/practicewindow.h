#pragma once

#include "data/answerrecorder.h"
#include "data/database.h"
#include "data/explanations.h"
#include "data/randomdraw.h"
#include "data/shownitem.h"
#include "data/startingpoints.h"
#include "data/topics.h"
#include "practice/practicesources.h"
#include "shell/recordbrowser.h"
#include "shell/taskwindow.h"
#include "shell/windownames.h"

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QAction;
class QLabel;
class QMenu;
class QPushButton;

namespace zv {

class ClickLabel;
class ExplanationDisplay;
class ListenButton;
class PositionDisplay;
class QuestionPanel;
class SolutionDisplay;
struct ParametersMenu;

// The counters of the practice window's run.
struct PracticeRun {
    int itemCount = 0; // the item number: 1 at Start, one more for each Next
    // The question table by sentence number, standing on the sentence drawn last.
    std::optional<RecordSet> randomTable;
};

// The practice window: one sentence at a time with an instant green or red
// verdict. The learner browses a selection of sentences in order (by level,
// topic or starting point) or, when nothing was chosen before Start, gets
// sentences drawn at random from the whole table. The window reads the data
// file through its own handle and writes only the learner's record of the answers.
class PracticeWindow : public TaskWindow {
    Q_OBJECT

public:
    static constexpr const char* designName = windows::spgyak;

    PracticeWindow();
    ~PracticeWindow() override;

protected:
    void load() override;
    void closeRequested() override { leaveFor(Move::ToMainWindow); }
    void previewKey(QKeyEvent* event) override;

private:
    // How far the learner has come, and so which Next button moves on.
    enum class Phase {
        Loaded, // Start and Close; a starting point may already be chosen
        Chosen, // not started, but a level or topic is chosen: the ordered Next stands ready
        Ordered, // started: through the selection in order, also after a random start
        Random, // started: sentences drawn from the whole table
    };
    // Whether showRecord copies the level into the level label, and at which end of the copy.
    enum class LevelCopy { None, First, Last };

    // Start, or the sentence with its answer panel and Solution; and the Next button of the phase.
    void showPhase(Phase phase);
    bool isStarted() const { return m_phase == Phase::Ordered || m_phase == Phase::Random; }

    void buildButtons();
    void buildStatusLabels();
    void buildMenus();
    void orderTabStops();
    void connectControls();
    void localizePracticeWindow();

    // Presenting and answering.
    void showRecord(const RecordSet& row, LevelCopy level);
    std::optional<Explanation> explanationOf(const ShownItem& item) const;
    void showVerdict();
    // The first answer on the sentence on show goes into the learner's record.
    void recordAnswer();
    void showSolution();
    void showRecordNumber();
    void hideSolutionAndVerdict();
    // A sentence not yet answered shows no choice, verdict or solution.
    void clearAnswer();
    // The focus, with its frame, on the Next button of the phase, if it has one.
    void focusNextButton();
    // A choice that puts another sentence on screen after Start leaves the focus on Next.
    void focusNextButtonOnceStarted();

    // Choosing what to practise, and Start.
    enum class SelectionBy { Level, Topic };
    void chooseLevel(int item);
    void chooseTopic(int item);
    void beginSelectionChoice(SelectionBy choice);
    void selectInOrder(const char* filter, const std::function<void()>& nameChoice, LevelCopy level);
    void chooseStartingPoint(int item);
    // The sentences due again in the learner's record, in the order they fell due.
    void chooseDueItems();
    void showDueCount();
    std::vector<int> dueSentences();
    void showSelection(
        const std::function<RecordSet()>& select, const std::function<void()>& nameChoice, LevelCopy level);
    void findStartingPoint();
    void selectSpecial();
    void reportSelectionFailure(const StoreError& error);
    void start();
    bool haveSentences();

    // Moving through the selection.
    void countSelection();
    void nextInOrder();
    void followRowMove(RecordBrowser::Step step, bool fromRecord);
    void showRowPosition(RecordBrowser::Step step);
    void showAfterMove();
    void showPositionCounter();
    void showItemCount();
    void showFirstToLastRow(bool visible);

    void drawRandomSentence();

    // Names the data file when it is the file that cannot be opened; true if it did.
    bool reportUnreadableFile(const StoreError& error);
    // The window's handle, opened again when the load could not open the file.
    const Database& database();
    // The sentences being practised; throws NoCurrentRow when the load could not select any.
    RecordSet& selection();

    QPushButton* m_startButton; // Command3
    QPushButton* m_solutionButton; // Command1
    QPushButton* m_nextButton; // Command2: next in the selection's order, counting the item
    QPushButton* m_randomNextButton; // Command10
    // The First…Last row: Command5, Command7, Command8 (next within the selection, without
    // counting), Command9
    RecordBrowser* m_browser;
    QPushButton* m_closeButton; // Command6

    QuestionPanel* m_question; // sentence, options, answer panel, verdict (Label19 green, Label20 red)
    SolutionDisplay* m_solution; // Label18, Label17
    ExplanationDisplay* m_explanation; // Command11 "Why?", Label33: below the design, after an answer
    ListenButton* m_listen; // Command12: says the solved sentence, below "Why?", after an answer
    ClickLabel* m_recordNumberHint; // Label24: a click shows the record number
    QLabel* m_recordNumberCaption; // Label25
    QLabel* m_recordNumber; // Label26
    QLabel* m_rowCaption; // Label23: "Record:" before the First…Last row
    ClickLabel* m_levelCaption; // Label28: "Level:", a click makes the special selection
    QLabel* m_level; // Label27
    QLabel* m_topicCaption; // Label29
    QLabel* m_topic; // Label21
    PositionDisplay* m_position; // Label30 / Label31

    QMenu* m_settingsMenu; // mnuSettings
    // mnuParameters, disabled here: the number of sentences and the delay belong to the test window
    std::unique_ptr<ParametersMenu> m_parameters;
    QMenu* m_levelMenu; // mnuLevel
    std::array<QAction*, levelChoices.size()> m_levelItems; // mnuNivelItem
    QMenu* m_topicMenu; // mnuTopic
    std::array<QAction*, topicCount> m_topicItems; // mnuTopicItem
    QMenu* m_startMenu; // mnustart
    std::array<QAction*, startingPointCount> m_startItems; // beg
    QAction* m_dueItem; // mnuDue: the sentences due again, not in the design

    Phase m_phase = Phase::Loaded;
    PracticeRun m_run;
    std::optional<Database> m_practiceDb;
    std::optional<RecordSet> m_practiceSet; // the sentences being practised
    QString m_startCriterion;
    bool m_orderedMode = false; // set by any level, topic or starting-point choice, never cleared
    int m_selectionSize = 0;
    int m_positionCounter = 0;
    RandomDraw m_randomDraw;
    AnswerRecorder m_answers;
};

} // namespace zv
