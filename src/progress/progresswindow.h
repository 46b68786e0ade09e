#pragma once

#include "data/learnerrecord.h"
#include "shell/taskwindow.h"
#include "shell/windownames.h"

class QLabel;
class QPushButton;
class QTableWidget;

namespace zv {

class ProgressChart;

// The progress window: what the learner's record says. For each topic and level the
// sentences in the bank, those answered, those mastered and the share of right answers
// of the last 30 days; a chart of the answers of those days and one of mastery per topic;
// the tests taken; and the ways on: practising the items due now, exporting the record
// and forgetting it. It says so when the answers cannot be kept.
class ProgressWindow : public TaskWindow {
    Q_OBJECT

public:
    static constexpr const char* designName = windows::progress;

    ProgressWindow();

protected:
    void load() override;
    void closeRequested() override { leaveFor(Move::ToMainWindow); }

private:
    void buildControls();
    void connectControls();
    void localizeProgressWindow();

    // Reads the record and shows it; a record that cannot be read is named in the note.
    void showRecord();
    void showTopics(const Progress& progress);
    void showCharts(const Progress& progress);
    void showTests(const std::vector<TestResult>& tests);
    void showDueCount(int count);

    void exportRecord();
    void forgetRecord();

    QLabel* m_note; // recordNote: why the answers are not kept, or the record cannot be read
    QLabel* m_topicsCaption; // topicsCaption
    QTableWidget* m_topics; // topicTable: a row for each topic and level with sentences
    ProgressChart* m_dayChart; // dayChart: right and wrong answers of the last 30 days
    ProgressChart* m_masteryChart; // masteryChart: the share mastered of each topic
    QLabel* m_testsCaption; // testsCaption
    QTableWidget* m_tests; // testTable: newest first
    QPushButton* m_dueButton; // dueButton: "Practise the due items (N)"
    QPushButton* m_exportButton; // exportButton
    QPushButton* m_forgetButton; // forgetButton
    QPushButton* m_closeButton; // closeButton

    std::optional<LearnerRecord> m_record;
};

} // namespace zv
