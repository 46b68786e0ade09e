#pragma once

namespace zv {

class RecordSource;

// The order keys (sorrend2) the reshuffle gives out.
inline constexpr int lowestOrderKey = 1;
inline constexpr int highestOrderKey = 3000;

enum class ReshuffleResult {
    Changed, // every sentence has a new, distinct order key
    NoSentences, // the question table is empty
    CannotOpen, // the data file is missing or unreadable
    CannotWrite, // a write failed (read-only or locked file); the old order stands
    TooManySentences, // more sentences than keys from 1 to 3000
};

// Gives every row of `source` (a record source over test1) a new random order
// key from 1 to 3000, distinct from all others. A drawn key that another row
// holds moves one step at a time, up when the draw was below 1500 and down
// otherwise, wrapping around at the ends of the range. All writes land in one
// transaction: after a failure the table keeps its old order. The source is
// opened if it is not open yet, and re-read at its first row afterwards.
ReshuffleResult reshuffleOrder(RecordSource& source);

} // namespace zv
