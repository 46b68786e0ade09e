#pragma once

#include <QString>

namespace zv {

// Values shared by the windows for the whole run; nothing is kept between runs.
// The counters and settings of a practice, test or review belong to that window.
inline constexpr int englishBase = 16;
inline constexpr int hungarianBase = 116;
inline constexpr int spanishBase = 216;
inline constexpr int frenchBase = 316;

inline int langBase = englishBase; // working-language base of the text table
inline QString dbPath; // the data file in use (dataFilePlace()), set when the main window loads
inline int splashDone = 0; // 0 while the about window is the start-up splash
// Started with --maintain: the main window and the Tasks menus lead to the database editor.
inline bool maintainerMode = false;

// Every value above back to its state at program start (between tests).
void resetRunValues();

} // namespace zv
