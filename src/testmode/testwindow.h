#pragma once

#include "data/answerrecorder.h"
#include "data/randomdraw.h"
#include "data/records.h"
#include "data/startingpoints.h"
#include "shell/taskwindow.h"
#include "shell/windownames.h"

#include <array>
#include <memory>

class QAction;
class QFrame;
class QLabel;
class QMenu;
class QPushButton;
class QTimer;

namespace zv {

class ClickLabel;
class QuestionPanel;
class RecordSource;
class TimeLeftDisplay;
struct ParametersMenu;

// The counters and settings of the test window's runs; no other window reads them.
struct TestRun {
    int sentenceCount = 0; // 20, 30, 40 or 50; 0: the run ends only through Evaluation
    int delayMs = 0; // the time each item stays; 0: the learner moves on with Next
    int itemCount = 0; // the items of the run so far, the one on screen included
    int itemNumber = 0; // the item number an ordered or timed run shows
    int correctCount = 0;
    double scorePercent = 0; // of the last evaluation
};

// The test window: a run of sentences answered without feedback, in the
// presentation order from a starting point, drawn at random, or timed, and
// scored at the end. Every item answered wrongly or left unanswered is appended
// to the failed-items table, which the review window replays.
class TestWindow : public TaskWindow {
    Q_OBJECT

public:
    static constexpr const char* designName = windows::sptest;

    TestWindow();
    ~TestWindow() override;

    const TestRun& run() const { return m_run; }

protected:
    void load() override;
    void unloadHandling() override;
    void closeRequested() override { leaveFor(Move::ToMainWindow); }
    void previewKey(QKeyEvent* event) override;

private:
    enum class Phase {
        Ready, // Start and Close
        Ordered, // a run moved on by the ordered Next
        Random, // a run moved on by the random Next; the Starting point menu waits for its end
        Timed, // a run moved on by the timer alone
        Evaluated, // the score, and the link to the failed items when any were kept
        Reviewing, // Restart and Close beside the review window
    };
    // The controls of the phase; Evaluation during a run only when the run has no number of sentences.
    void showPhase(Phase phase);
    bool isRunning() const
    {
        return m_phase == Phase::Ordered || m_phase == Phase::Random || m_phase == Phase::Timed;
    }

    void buildButtons();
    void buildSettingsLabels();
    void buildScorePanel();
    void buildMenus();
    void orderTabStops();
    void connectControls();
    void localizeTestWindow();

    // Settings.
    void chooseSentenceCount(int item);
    void chooseDelay(int item);
    void chooseStartingPoint(int item);
    void findStartingPoint();

    // The run.
    void start();
    void focusNextButton();
    void nextInOrder();
    void nextAtRandom();
    void timerTick();
    void recordAnswer();
    void appendFailedItem(const FailedItemRecord& item);
    void recordInLearnersRecord(int sorszam, bool right);
    void reportUnkeptFailedItems(const StoreError& error);
    void advanceQuestion();
    // The last item of a run with a number of sentences has been answered.
    void endRunByNumber();

    // Evaluation.
    void evaluate();
    void evaluateRun();
    // The evaluated run goes into the learner's test history.
    void keepTestResult(Phase runPhase);
    void openReview();

    QPushButton* m_startButton; // Command3
    QPushButton* m_nextButton; // Command2: next in an ordered run
    QPushButton* m_randomNextButton; // Command4: next in a random run
    QPushButton* m_evaluationButton; // Command5
    QPushButton* m_closeButton; // Command6

    QuestionPanel* m_question; // sentence, options, answer panel
    QLabel* m_sentenceCountCaption; // Label19
    QLabel* m_chosenSentenceCount; // Label25
    QLabel* m_delayCaption; // Label20
    QLabel* m_chosenDelay; // Label23: in seconds
    QFrame* m_scorePanel; // Frame3D2
    QLabel* m_fraction; // Label18: right answers "/" items
    QLabel* m_percentage; // Label21
    ClickLabel* m_reviewLink; // Label17
    QTimer* m_itemTimer; // Timer1: the time each item of a timed run stays
    TimeLeftDisplay* m_timeLeft; // timeLeft, beside the item number; not in the design

    QMenu* m_settingsMenu; // mnuSettings
    std::unique_ptr<ParametersMenu> m_parameters; // mnuParameters: mnuNumber and mnuDelay
    QMenu* m_startMenu; // mnuStart
    std::array<QAction*, startingPointCount> m_startItems; // beg

    RecordSource* m_questions; // Data1: test1 in presentation order, read-only
    RecordSource* m_failedItems; // Data2: hiba1, failed items are appended
    Phase m_phase = Phase::Ready;
    TestRun m_run;
    RandomDraw m_randomDraw;
    QString m_startCriterion;
    bool m_orderedMode = false;

    // This run: how many failed items were appended, and whether hiba1 refused one.
    int m_failedItemsKept = 0;
    bool m_failedItemsUnwritable = false;
    AnswerRecorder m_answers;
};

} // namespace zv
