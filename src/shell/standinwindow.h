#pragma once

#include "shell/window.h"

class QPushButton;

namespace zv {

// A task window not built yet: its only control is a Close that returns to the main window.
class StandInWindow : public Window {
    Q_OBJECT

public:
    explicit StandInWindow(const char* designName);

protected:
    void load() override;
    void closeRequested() override { returnToMainWindow(); }

private:
    void returnToMainWindow();

    QPushButton* Command6; // Close
};

} // namespace zv
