#pragma once

#include <QString>

namespace zv {

// The starting points of practice and test. Item i jumps to the next sentence
// whose order key exceeds 430 × i: with keys spread over 1 to 3000, a seventh
// of the sentences further for every item. The captions belong to each window.
inline constexpr int startingPointCount = 7;
inline constexpr int startingPointStep = 430;

// "sorrend2 > " followed by the item's threshold.
inline QString startCriterion(int item)
{
    return QStringLiteral("sorrend2 > %1").arg(item * startingPointStep);
}

} // namespace zv
