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

    QLabel* Label1;
    QLabel* Label2;
    QPushButton* Command1; // OK
};

} // namespace zv
