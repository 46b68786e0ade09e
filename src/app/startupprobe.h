#pragma once

namespace zv {

// For the start-up benchmark (bench/startup): when the environment variable
// ZV_STARTUP_PROBE is set at start, the first map and the first painted frame
// of the top-level window named `windowName` are printed to standard error as
// wall-clock times ("mapped <s> painted <s> vmhwm <kB>", seconds since the
// epoch), and the program ends right after that frame. Without the variable
// this does nothing.
void installStartupProbe(const char* windowName);

} // namespace zv
