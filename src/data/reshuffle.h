#pragma once

#include "data/storeerror.h"

#include <QString>

#include <optional>

namespace zv {

class RecordSource;

// The order keys (sorrend2) the reshuffle gives out.
inline constexpr int lowestOrderKey = 1;
inline constexpr int highestOrderKey = 3000;

enum class ReshuffleResult {
    Changed, // every sentence has a new, distinct order key
    NoSentences, // the question table is empty
    CannotOpen, // the data file is missing or unreadable
    NotADataFile, // the file lacks a table, field or index of a data file
    CannotWrite, // a write failed (read-only or locked file); the old order stands
    TooManySentences, // more sentences than keys from 1 to 3000
};

struct ReshuffleOutcome {
    ReshuffleResult result;
    std::optional<StoreError> error; // why the file could not be opened, checked or written
};

// Gives every row of the question table test1 behind `source` a new random
// order key from 1 to 3000, distinct from all others. A drawn key that another
// row holds moves one step at a time, up when the draw was below 1500 and down
// otherwise, wrapping around at the ends of the range.
//
// The run reads the rows afresh inside its own transaction, in the order the
// record source returns them, and writes nothing but sorrend2, by the row's
// key: what another program changed since the source was read stays. After a
// failure the table keeps its old order. The source is opened if it is not open
// yet; it lends its connection to the data file, and its rows are neither used
// nor re-read, since every run reads what it needs afresh.
ReshuffleOutcome reshuffleOrder(RecordSource& source);

// The working language's message for a reshuffle that did not change the order.
QString reshuffleFailureText(const ReshuffleOutcome& outcome);

} // namespace zv
