#pragma once

#include "data/database.h"
#include "data/startingpoints.h"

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

// The captions of the Starting point items, fixed in every language.
inline constexpr std::array<const char*, startingPointCount> startingPointCaptions {
    "&1", "51", "1&01", "151", "&201", "251", "&301"};

// The sentences of the question table that meet `filter`, in ascending order
// of their order key (a read-only snapshot, not yet moved to its first row).
RecordSet orderedSelection(const Database& database, const QString& filter);

// The sentences whose kulcs2 is "9", in the store's own order.
RecordSet specialSelection(const Database& database);

} // namespace zv
