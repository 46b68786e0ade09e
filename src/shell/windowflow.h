#pragma once

#include "shell/moves.h"

namespace zv {

class Window;
class WindowRegistry;

// Every move between the program's windows, in one place. A window asks for a
// move by its moveRequested signal and knows no other window; the flow decides
// which windows are shown, hidden and unloaded, and in which order, through
// the registry.
class WindowFlow {
public:
    explicit WindowFlow(WindowRegistry& registry);

    // The program's first move: the language window opens.
    Window* start();
    // From now on the flow carries out the moves `window` asks for.
    void follow(Window& window);

private:
    void carryOut(Window& from, Move move);
    void belongToBackdrop(Window& window);
    // Shows `next`, then unloads the window that asked; gives the window shown.
    Window* handOver(Window& from, const char* next);

    WindowRegistry& m_registry;
};

} // namespace zv
