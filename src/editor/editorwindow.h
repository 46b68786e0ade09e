#pragma once

#include "data/recordset.h"
#include "data/topics.h"
#include "shell/taskwindow.h"
#include "shell/windownames.h"

#include <array>
#include <optional>

class QAction;
class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QPushButton;

namespace zv {

class RecordSource;

// The database editor: one sentence of test1 at a time in boxes bound to its
// fields, so that typing edits the sentence, which is saved when the cursor
// moves on. The maintainer browses the table, adds and deletes sentences,
// searches by a criteria text, files a sentence under a topic and changes the
// font of a box. Reached only in a maintainer's program (--maintain).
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
    void buildBoxes();
    void buildLabels();
    void buildButtons();
    void buildMenus();
    void bindBoxes();
    void connectControls();
    void localizeEditorWindow();

    // Start, browsing and the topic label.
    void start();
    void openTableHandle();
    // Saves what was typed, then takes the step unless the cursor stands beyond that end.
    void moveCursor(bool (RecordSet::*beyondEnd)() const, void (RecordSet::*step)());
    void showRecordTopic();
    void followCurrentRow();

    // Saving what was typed, and leaving.
    struct TypedValueProblem {
        QWidget* box;
        QString message;
    };
    bool saveTypedChanges();
    std::optional<QString> saveProblem();
    std::optional<TypedValueProblem> findTypedValueProblem();
    bool numberTakenByAnother(int number);
    void dropUnsavedChanges();
    void restoreTableIndex();

    // New, Delete and topic filing.
    void newSentence();
    int highestSentenceNumber();
    std::optional<int> freeOrderKey();
    bool saveAndStandOnNewSentence();
    void deleteSentence();
    void fileSentenceUnder(int item);

    // Searching and fonts.
    void findFirst();
    void findNext();
    bool find(bool fromFirst);
    void chooseFont();

    RecordSet& rows();
    std::array<QLineEdit*, 8> lineBoxes() const; // every box but the sentence box

    RecordSource* m_source; // Data1, over test1

    QLineEdit* m_numberBox; // Text1: sorszam
    QLineEdit* m_levelBox; // Text2: szint
    QPlainTextEdit* m_sentenceBox; // Text3: mondat
    std::array<QLineEdit*, 4> m_optionBoxes; // Text4 to Text7: a to d
    QLineEdit* m_solutionTextBox; // Text8: felelet1
    QLineEdit* m_solutionLetterBox; // Text10: felelet2

    QLabel* m_numberDot; // Label7
    QLabel* m_levelCaption; // Label6
    QLabel* m_topicCaption; // Label11
    QLabel* m_topic; // Label10: the topic of the sentence on show
    std::array<QLabel*, 4> m_optionTags; // Label1 to Label4
    QLabel* m_solutionCaption; // Label5

    QPushButton* m_startButton; // Command10
    QPushButton* m_firstButton; // Command6
    QPushButton* m_previousButton; // Command3
    QPushButton* m_nextButton; // Command7
    QPushButton* m_lastButton; // Command8
    QPushButton* m_newButton; // Command1
    QPushButton* m_findFirstButton; // Command5
    QPushButton* m_findNextButton; // Command11
    QPushButton* m_deleteButton; // Command4
    QPushButton* m_closeButton; // Command2

    QMenu* m_optionsMenu; // mnuOptions
    QAction* m_fontsItem; // mnuFonts
    QMenu* m_topicMenu; // mnutopic
    std::array<QAction*, topicCount> m_topicItems; // mnutopicItem

    // test1 by sentence number, opened by Start; New finds the highest number with it.
    std::optional<RecordSet> m_tableHandle;
    int m_editFlag = 0; // 1 from New until the new sentence is saved
    QString m_searchCriteria; // the last text entered for Find first
};

} // namespace zv
