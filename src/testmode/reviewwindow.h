#pragma once

#include "data/answerrecorder.h"
#include "data/explanations.h"
#include "data/faileditems.h"
#include "data/shownitem.h"
#include "shell/recordbrowser.h"
#include "shell/taskwindow.h"
#include "shell/windownames.h"

#include <optional>

class QLabel;
class QPushButton;

namespace zv {

class ExplanationDisplay;
class ListenButton;
class PositionDisplay;
class QuestionPanel;
class RecordSet;
class RecordSource;
class SolutionDisplay;

// A pass over the failed items.
struct ReviewPass {
    FailedItemRows failedItems; // as Start read them, and where they begin among the rows of hiba1
    int itemNumber = 0; // counted by Next, not by the browsing bar
};

// The review of the failed items that test runs appended to hiba1. A pass
// shows each failed item with the letter the learner chose in the test; the
// learner may answer again (green or red bar, nothing stored), reveal the
// solution and browse the items. Closing the window deletes the failed items
// Start read, or every failed item when no Start read them; the first row of
// hiba1, when it is a placeholder, is never shown, counted or deleted.
class ReviewWindow : public TaskWindow {
    Q_OBJECT

public:
    static constexpr const char* designName = windows::hibatst;

    ReviewWindow();

protected:
    void load() override;
    void unloadHandling() override;
    void closeRequested() override { closeReview(); }
    void previewKey(QKeyEvent* event) override;

private:
    enum class Phase {
        Ready, // Start ("Re&start" after a pass) and Close
        Reviewing, // a failed item with the browsing bar, Next, Solution and the answer panel
    };
    void showPhase(Phase phase);

    void buildButtons();
    void buildLabels();
    void orderTabStops();
    void connectControls();
    void localizeReviewWindow();

    void showFailedItem(const RecordSet& row);
    std::optional<Explanation> explanationOf(const ShownItem& item);

    // A pass over the failed items.
    void start();
    void nextItem();
    void showVerdict();
    void recordAnswer();
    void showSolution();
    void focusNextButton();
    void endPass();
    void showReviewPosition();
    void hideSolutionAndVerdict();

    void moveToFirstItem(RecordSet& rows) const;
    // The browsing bar: steps within the failed items, never onto the placeholder or past the last.
    bool stepWithinFailedItems(RecordBrowser::Step step, RecordSet& rows) const;
    void followBrowsing();

    // Close: the test window back on top, this window unloaded, the failed items deleted.
    void closeReview();
    void clearFailedItems();

    QPushButton* m_startButton; // Command1
    // The browsing bar: Command2, Command3, Command5 (the next row, without counting the item), Command7
    RecordBrowser* m_browser;
    QPushButton* m_nextButton; // Command4: the next item of the pass
    QPushButton* m_solutionButton; // Command8
    QPushButton* m_closeButton; // Command6

    QuestionPanel* m_question; // sentence, options, answer panel, verdict (Label17 green, Label18 red)
    QLabel* m_guessCaption; // Label21
    QLabel* m_guess; // Label23: the letter chosen in the test
    SolutionDisplay* m_solution; // Label19, Label20
    ExplanationDisplay* m_explanation; // Command9 "Why?", Label24: below the design, after an answer
    ListenButton* m_listen; // Command10: says the solved sentence, below "Why?", after an answer
    PositionDisplay* m_position; // Label30 / Label31: the row's position over the failed items
    RecordSource* m_failedItems; // Data1, over hiba1

    Phase m_phase = Phase::Ready;
    std::optional<ReviewPass> m_pass; // from the first Start on
    AnswerRecorder m_answers;
};

} // namespace zv
