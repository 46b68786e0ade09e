#pragma once

#include "data/recordset.h"

#include <QString>

#include <optional>

namespace zv {

// Values shared by the windows for the whole run; nothing is kept between runs.
inline constexpr int englishBase = 16;
inline constexpr int hungarianBase = 116;
inline constexpr int spanishBase = 216;
inline constexpr int frenchBase = 316;

inline int langBase = englishBase; // working-language base of the text table
inline QString dbPath; // the data file in use (dataFilePlace()), set when the main window loads
inline int splashDone = 0; // 0 while the about window is the start-up splash
// Started with --maintain: the main window and the Tasks menus lead to the database editor.
inline bool maintainerMode = false;

// Counters and settings of the practice and test runs.
inline int sentenceCount = 0;
inline int delayMs = 0;
inline int itemCount = 0;
inline int itemNumber = 0;
inline int correctCount = 0;
inline double scorePercent = 0;
inline float randomRecordNo = 0;
// The question table by sentence number, standing on the sentence that random
// practice drew last; it stays open for the rest of the run.
inline std::optional<RecordSet> randomTable;

// Every value above back to its state at program start (between tests).
void resetRunValues();

} // namespace zv
