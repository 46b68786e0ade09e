#pragma once

#include <QDateTime>

namespace zv {

// Where a sentence stands in the Leitner boxes 1 to 5 after its answers, and when it is
// due again. A sentence never answered has no box: it is new, not due.
struct SentenceBox {
    int sorszam = 0;
    int box = 1;
    QDateTime lastAnswer;
};

inline constexpr int topBox = 5;
// Boxes 4 and 5.
inline constexpr int firstMasteredBox = 4;

// The box after an answer: a right one moves up one box (a new sentence counts as in box 1),
// a wrong or missing one goes back to box 1.
int boxAfterAnswer(int box, bool right);

// 1, 2, 4, 8 or 16 days for boxes 1 to 5.
int boxIntervalDays(int box);

// The interval after the last answer; a last answer ahead of `now` (a clock set back) makes the
// sentence due at once, so that it never waits longer than its interval from now.
QDateTime dueTime(const SentenceBox& sentence, const QDateTime& now);

} // namespace zv
