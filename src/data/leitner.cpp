#include "data/leitner.h"

#include <algorithm>

namespace zv {

int boxAfterAnswer(int box, bool right)
{
    return right ? std::min(box + 1, topBox) : 1;
}

int boxIntervalDays(int box)
{
    return 1 << (std::clamp(box, 1, topBox) - 1);
}

QDateTime dueTime(const SentenceBox& sentence, const QDateTime& now)
{
    const int days = boxIntervalDays(sentence.box);
    return std::min(sentence.lastAnswer.addDays(days), now.addDays(days));
}

bool isDue(const SentenceBox& sentence, const QDateTime& now)
{
    return dueTime(sentence, now) <= now;
}

} // namespace zv
