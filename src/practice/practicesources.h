#pragma once

#include "data/database.h"

#include <QString>

#include <array>

namespace zv {

// A Level menu item and the sentences it selects.
struct LevelChoice {
    const char* caption; // fixed in every language
    const char* filter;
    const char* shown; // the level text the window shows for the selection
};

inline constexpr std::array<LevelChoice, 4> levelChoices {{
    {"&1", "Szint = 1", "1"},
    {"&2", "Szint = 2", "2"},
    {"&3", "Szint = 3", "3"},
    {"&1-3", "szint >= 1", "1-3"},
}};

// Every level: the selection the practice window starts with.
inline constexpr char allLevelsFilter[] = "szint >= 1";

// A Starting point item: the jump goes to the next sentence whose order key
// exceeds the threshold, 430 for every 50 sentences of the caption.
struct StartingPoint {
    const char* caption; // fixed in every language
    int threshold;
};

inline constexpr std::array<StartingPoint, 7> startingPoints {{
    {"&1", 0},
    {"51", 430},
    {"1&01", 860},
    {"151", 1290},
    {"&201", 1720},
    {"251", 2150},
    {"&301", 2580},
}};

// "sorrend2 > " followed by the threshold.
QString startCriterion(const StartingPoint& point);

// The sentences of the question table that meet `filter`, in ascending order
// of their order key (a read-only snapshot, not yet moved to its first row).
RecordSet orderedSelection(const Database& database, const QString& filter);

// The sentences whose kulcs2 is "9", in the store's own order.
RecordSet specialSelection(const Database& database);

} // namespace zv
