#pragma once

#include "shell/window.h"
#include "shell/windownames.h"

namespace zv {

class KeyboardHandBack;

// The maximized backdrop behind every other window for the whole run. It is
// never topmost, never hidden and never unloaded.
class BackdropWindow : public Window {
    Q_OBJECT

public:
    static constexpr const char* designName = windows::hatter;

    BackdropWindow();

protected:
    QPaintEngine* paintEngine() const override;

private:
    void noteActiveWindow();

    bool m_paintedBySystem = false; // the window system fills it with its colour; Qt draws nothing
    // A click on the backdrop leaves the keyboard with the window the learner was using.
    KeyboardHandBack* m_handBack;
};

} // namespace zv
