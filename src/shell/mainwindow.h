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
    void setChangeCaption(const QString& caption);
    void openTask();
    void exitProgram();
    void chooseWorkingLanguage(int index);
    void showHowTo();
    void showAbout();
    void changeOrder();

    QFrame* Frame3D1;
    QLabel* activities;
    QRadioButton* practice;
    QRadioButton* test;
    QRadioButton* database; // visible only for a maintainer (--maintain)
    QPushButton* ok;
    QPushButton* Exi;
    ClickLabel* change;
    QMenu* mnuhelp;
    QMenu* mnuworklang;
    std::array<QAction*, 4> worklang; // English, Magyar, and two that are never enabled
    QAction* mnuhow;
    QAction* mnuabout;
    RecordSource* Data1; // test1, walked by the reshuffle
};

} // namespace zv
