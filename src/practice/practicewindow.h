#pragma once

#include "data/database.h"
#include "data/randomdraw.h"
#include "data/topics.h"
#include "practice/practicesources.h"
#include "shell/clicklabel.h"
#include "shell/window.h"
#include "shell/windowregistry.h"

#include <array>
#include <optional>

class QAction;
class QButtonGroup;
class QFrame;
class QLabel;
class QMenu;
class QPushButton;
class QRadioButton;

namespace zv {

// The practice window: one sentence at a time with an instant green or red
// verdict. The learner browses a selection of sentences in order (by level,
// topic or starting point) or, when nothing was chosen before Start, gets
// sentences drawn at random from the whole table. The window reads the data
// file through its own handle and writes nothing.
class PracticeWindow : public Window {
    Q_OBJECT

public:
    static constexpr const char* designName = windows::spgyak;

    PracticeWindow();

protected:
    void load() override;
    void closeRequested() override { returnToMainWindow(); }
    void previewKey(QKeyEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    // Whether showRecord copies the level into Label27, and at which end of the copy.
    enum class LevelCopy { None, First, Last };

    void buildButtons();
    void buildAnswerFrame();
    void buildSentenceLabels();
    void buildStatusLabels();
    void buildMenus();
    void connectControls();
    void localizePracticeWindow();

    void returnToMainWindow();
    void switchToTest();
    void switchToDatabase();

    // Presenting and answering.
    void showRecord(const RecordSet& row, LevelCopy level);
    void chooseAnswer(int option);
    void showVerdict();
    void showSolution();
    void showRecordNumber();
    void clearChoice();
    void hideSolutionAndVerdict();

    // Choosing what to practise, and Start.
    void chooseLevel(int item);
    void chooseTopic(int item);
    void chooseStartingPoint(int item);
    void findStartingPoint();
    void selectSpecial();
    void reportSelectionFailure(const StoreError& error);
    void start();

    // Moving through the selection.
    void countSelection();
    void nextInOrder();
    void moveToFirst();
    void moveToPrevious();
    void moveToNext();
    void moveToLast();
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

    QPushButton* Command1; // Solution
    QPushButton* Command2; // Next in the selection's order, counting the item
    QPushButton* Command3; // Start
    QPushButton* Command5; // First
    QPushButton* Command6; // Close
    QPushButton* Command7; // Previous
    QPushButton* Command8; // Next within the selection, without counting
    QPushButton* Command9; // Last
    QPushButton* Command10; // Next in random order

    QFrame* Frame3D1; // the answer options
    QButtonGroup* answerGroup;
    QRadioButton* Option3D1; // never visible: selecting it clears the choice
    std::array<QRadioButton*, 4> answerOptions; // Option3D2 to Option3D5: A to D
    QLabel* Label5; // the letters beside the options
    QLabel* Label6;
    QLabel* Label7;
    QLabel* Label8;

    QLabel* Label22; // item number
    QLabel* Label11; // "." after it
    QLabel* Label13; // the sentence
    QLabel* Label1; // letters A to D beside the option texts
    QLabel* Label2;
    QLabel* Label3;
    QLabel* Label4;
    QLabel* Label14; // option texts a to d
    QLabel* Label12;
    QLabel* Label15;
    QLabel* Label16;
    QLabel* Label19; // green: right answer
    QLabel* Label20; // red: wrong answer
    QLabel* Label18; // solution letter shown
    QLabel* Label17; // solution text
    QLabel* Label9; // the chosen letter, never visible
    QLabel* Label10; // the solution letter compared with it, never visible
    ClickLabel* Label24; // hint: click to see the record number
    QLabel* Label25; // "The record number is:"
    QLabel* Label26; // record number
    QLabel* Label23; // "Record:" before the First…Last row
    ClickLabel* Label28; // "Level:", a click makes the special selection
    QLabel* Label27; // level
    QLabel* Label29; // "Topic:"
    QLabel* Label21; // topic name
    QLabel* Label30; // position in the selection
    QLabel* Label32; // "/"
    QLabel* Label31; // size of the selection

    QMenu* mnuTasks;
    QAction* mnuZelvano;
    QAction* mnuDatabase;
    QAction* mnuPractice;
    QAction* mnuTest;
    QMenu* mnuSettings;
    QMenu* mnuParameters;
    QMenu* mnuNumber;
    std::array<QAction*, 4> mnuNumeroItem; // design name mnuNúmeroItem
    QMenu* mnuDelay;
    std::array<QAction*, 3> mnuTiempoItem;
    QMenu* mnuLevel;
    std::array<QAction*, levelChoices.size()> mnuNivelItem;
    QMenu* mnuTopic;
    std::array<QAction*, topicCount> mnuTopicItem;
    QMenu* mnustart;
    std::array<QAction*, startingPointCount> beg;

    std::optional<Database> m_practiceDb;
    std::optional<RecordSet> m_practiceSet; // the sentences being practised
    QString m_startCriterion;
    bool m_orderedMode = false; // set by any level, topic or starting-point choice, never cleared
    int m_selectionSize = 0;
    int m_positionCounter = 0;
    QString m_windowTitle; // the window's name in the working language; title of its messages
    RandomDraw m_randomDraw;
};

} // namespace zv
