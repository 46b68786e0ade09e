#pragma once

#include "data/records.h"
#include "data/recordset.h"
#include "data/topics.h"
#include "editor/explanationform.h"
#include "editor/sentenceform.h"
#include "shell/recordbrowser.h"
#include "shell/taskwindow.h"
#include "shell/windownames.h"

#include <array>
#include <functional>
#include <optional>
#include <vector>

class QAction;
class QLabel;
class QMenu;
class QPushButton;

namespace zv {

class RecordSource;

// The database editor: one sentence of test1 at a time in boxes. What is typed
// is saved in one step before anything else acts on the table: the boxes are
// read as one sentence, held to the field rules and stored. The maintainer
// browses the table, adds and deletes sentences, searches by a criteria text,
// files a sentence under a topic and changes the font of a box. Reached only
// in a maintainer's program (--maintain).
class EditorWindow : public TaskWindow {
    Q_OBJECT

public:
    static constexpr const char* designName = windows::form1;

    EditorWindow();
    ~EditorWindow() override;

protected:
    void load() override;
    void closeRequested() override { leaveFor(Move::ToMainWindow); }
    bool readyToLeave() override;

private:
    enum class Phase {
        Loaded, // before Start: Start alone shows
        Browsing, // the boxes show the current sentence of Data1, or past either end the last one shown
        AddingNew, // the boxes show a new sentence, not in the table until the next step saves it
    };
    // Enters the phase and shows the controls it has.
    void showPhase(Phase phase);

    void buildLabels();
    void buildButtons();
    void buildMenus();
    void connectControls();
    void localizeEditorWindow();

    // Start, browsing and the topic label.
    void start();
    void openTableHandle();
    void showRecordTopic();
    void sayWhichEndIsReached();
    void followCurrentRow();
    void showSentence(const QuestionRecord& sentence);
    QuestionRecord currentSentence();

    // Saving what was typed, and leaving. A change is a step's own change to the
    // sentence on top of what was typed (topic filing).
    using Change = std::function<void(QuestionRecord&)>;
    struct SaveProblem {
        QString message;
        QWidget* box = nullptr; // the box to correct, which has the focus
    };
    bool saveTypedChanges(const Change& change = {});
    std::optional<SaveProblem> saveProblem(const Change& change = {});
    std::optional<SaveProblem> ruleProblem(const QuestionRecord& sentence, const Explanation& explanation);
    SaveProblem boxProblem(const char* field, const QString& message);
    bool numberTaken(const QuestionRecord& sentence);
    std::optional<SaveProblem> store(const QuestionRecord& sentence, const Explanation& explanation);
    void storeExplanation(const QuestionRecord& sentence, const Explanation& explanation);
    // False when a new sentence's order key was taken and no other is free.
    bool updateWithFreeOrderKey(RecordSet& table, bool adding);
    void showStoredSentence();
    void restoreTableIndex();

    // New, Delete and topic filing.
    void newSentence();
    int highestNumberInFile();
    std::optional<int> freeOrderKey();
    bool saveAndStandOnNewSentence(const Change& change = {});
    void deleteSentence();
    // Asks whether the sentence on show is to be deleted.
    bool deletionConfirmed();
    void fileSentenceUnder(int item);

    // Searching and fonts.
    void findFirst();
    void findNext();
    bool find(bool fromFirst);
    void chooseFont();

    RecordSet& rows();
    // Every control that Start shows.
    std::vector<QWidget*> startedControls() const;

    RecordSource* m_source; // Data1, over test1
    SentenceForm m_form; // Text1 to Text8 and Text10
    ExplanationForm m_explanationForm; // Label12, Label13, Text11, Text12: below the design

    QLabel* m_numberDot; // Label7
    QLabel* m_levelCaption; // Label6
    QLabel* m_topicCaption; // Label11
    QLabel* m_topic; // Label10: the topic of the sentence on show
    std::array<QLabel*, 4> m_optionTags; // Label1 to Label4
    QLabel* m_solutionCaption; // Label5

    QPushButton* m_startButton; // Command10
    RecordBrowser* m_browser; // Command6, Command3, Command7, Command8: First, Previous, Next, Last
    QPushButton* m_newButton; // Command1
    QPushButton* m_findFirstButton; // Command5
    QPushButton* m_findNextButton; // Command11
    QPushButton* m_deleteButton; // Command4
    QPushButton* m_closeButton; // Command2

    QMenu* m_optionsMenu; // mnuOptions
    QAction* m_fontsItem; // mnuFonts
    QMenu* m_topicMenu; // mnutopic
    std::array<QAction*, topicCount> m_topicItems; // mnutopicItem

    Phase m_phase = Phase::Loaded;
    // The sentence on show as the table holds it, or as New began it; the boxes are compared with it.
    QuestionRecord m_shown;
    Explanation m_shownExplanation; // of m_shown, as the file holds it
    // test1 by sentence number, opened by Start; the leaving step sets its index back to sorrend.
    std::optional<RecordSet> m_tableHandle;
    QString m_searchCriteria; // the last text entered for Find first
};

} // namespace zv
