#pragma once

#include "shell/window.h"
#include "shell/windownames.h"

#include <QPointer>

namespace zv {

// The maximized backdrop behind every other window for the whole run. It is
// never topmost, never hidden and never unloaded.
class BackdropWindow : public Window {
    Q_OBJECT

public:
    static constexpr const char* designName = windows::hatter;

    BackdropWindow();

protected:
    QPaintEngine* paintEngine() const override;
    bool event(QEvent* event) override;

private:
    void noteActiveWindow();

    bool m_paintedBySystem = false; // the window system fills it with its colour; Qt draws nothing
    QPointer<QWidget> m_lastActive; // the program's window that had the keyboard last
};

} // namespace zv
