#pragma once

namespace zv {

// The moves between windows that a window asks for (Window::moveRequested).
// Which windows each one opens, hides and unloads is the window flow's to say.
enum class Move {
    ShowBackdrop, // the language window's load
    ShowSplash, // the language window: a language is chosen
    CloseSplash, // the splash's timer: on to the main window
    CloseLanguageWindow, // the main window's load
    ToPractice, // the main window's OK, Tasks ▸ Practice
    ToTest, // the main window's OK, Tasks ▸ Test
    ToEditor, // the main window's OK, Tasks ▸ Database
    ToProgress, // the main window's Progress, Tasks ▸ Progress
    ToDuePractice, // the progress window's "Practise the due items"
    ToMainWindow, // the about box's OK, a task window's Close, Tasks ▸ Zelvano
    ShowHowTo, // Help ▸ How to...
    CloseHowTo, // the how-to window's OK
    ShowAbout, // Help ▸ About...
    ExitProgram, // the main window's EXIT; Esc or a close request in the language window
    OpenReview, // the test window's link to the failed items
    CloseReview, // the review's Close
};

} // namespace zv
