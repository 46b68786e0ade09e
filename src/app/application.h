#pragma once

namespace zv {

// Starts the program: the language window first, then the event loop.
int runProgram(int argc, char* argv[]);

class WindowFlow;

// Tells the window registry how to create each of the program's windows, and
// has the window flow carry out the moves each one asks for.
WindowFlow& registerProgramWindows();

} // namespace zv
