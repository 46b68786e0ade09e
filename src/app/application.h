#pragma once

namespace zv {

// Starts the program: the language window first, then the event loop.
int runProgram(int argc, char* argv[]);

// Tells the window registry how to create each of the program's windows.
void registerProgramWindows();

} // namespace zv
