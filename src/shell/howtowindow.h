#pragma once

#include "shell/window.h"
#include "shell/windownames.h"

class QLabel;
class QPushButton;

namespace zv {

// Two fixed Hungarian help texts and an OK button. It is independent of the
// main window, which stays usable while it is open.
class HowToWindow : public Window {
    Q_OBJECT

public:
    static constexpr const char* designName = windows::form3;

    HowToWindow();

protected:
    void load() override;
    void closeRequested() override { dismiss(); }

private:
    void dismiss();

    QLabel* m_practiceHelp; // Label1: the two forms, answering, and the practice's settings
    QLabel* m_testHelp; // Label2: the practice's random order, then the test's settings
    QPushButton* m_okButton; // Command1
};

} // namespace zv
