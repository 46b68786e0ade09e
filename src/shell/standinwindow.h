#pragma once

#include "shell/taskwindow.h"
#include "shell/windowregistry.h"

class QPushButton;

namespace zv {

// A task window not built yet: its only control is a Close that returns to the main window.
class StandInWindow : public TaskWindow {
    Q_OBJECT

public:
    explicit StandInWindow(const char* designName);

protected:
    void load() override;
    void closeRequested() override { leaveFor(windows::mainform); }

private:
    QPushButton* m_closeButton; // Command6
};

} // namespace zv
