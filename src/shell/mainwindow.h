#pragma once

#include "shell/window.h"
#include "shell/windownames.h"

#include <array>

class QAction;
class QFrame;
class QLabel;
class QMenu;
class QPushButton;
class QRadioButton;

namespace zv {

class ClickLabel;
class RecordSource;

// The task chooser: Practice or Test and OK, the exit button, the Help menu
// with the working language, and the label that gives the sentences a new order.
class MainWindow : public Window {
    Q_OBJECT

public:
    static constexpr const char* designName = windows::mainform;

    MainWindow();

protected:
    void load() override;
    void closeRequested() override { exitProgram(); }
    // A data file that cannot be opened is reported when the learner uses it.
    void recordSourceFailed(const StoreError&) override { }

private:
    void localizeMainWindow();
    void checkWorkingLanguage(int index);
    void setReorderCaption(const QString& caption);
    void openTask();
    void exitProgram();
    void chooseWorkingLanguage(int index);
    void showHowTo();
    void showAbout();
    void changeOrder();

    QFrame* m_taskFrame; // Frame3D1: the raised panel around the task options
    QLabel* m_tasksCaption; // activities
    QRadioButton* m_practiceOption; // practice
    QRadioButton* m_testOption; // test
    QRadioButton* m_databaseOption; // database: visible only for a maintainer (--maintain)
    QPushButton* m_okButton; // ok: opens the chosen task
    QPushButton* m_exitButton; // Exi
    ClickLabel* m_reorderLabel; // change: a click gives the sentences a new order
    QMenu* m_helpMenu; // mnuhelp
    QMenu* m_languageMenu; // mnuworklang
    std::array<QAction*, 4> m_languageItems; // worklang: English, Magyar, and two that are never enabled
    QAction* m_howToItem; // mnuhow
    QAction* m_aboutItem; // mnuabout
    QAction*
        m_progressItem; // mnuprogress: the progress window, straight from the menu bar; not in the design
    RecordSource* m_questions; // Data1: test1, walked by the reshuffle
};

} // namespace zv
