/*
 * Works out a sentence's box after an answer and its next due time.
 */
#include "data/leitner.h"

#include <algorithm>

namespace zv {

int boxAfterAnswer(int box, bool right)
{
    return right ? std::min(box + 1, topBox) : 1;
}

int boxIntervalDays(int box)
{
    // Box 3 gives 1 << 2, so 4 days.
    return 1 << (std::clamp(box, 1, topBox) - 1);
}

QDateTime dueTime(const SentenceBox& sentence, const QDateTime& now)
{
    if (sentence.lastAnswer > now)
        return now;
    return sentence.lastAnswer.addDays(boxIntervalDays(sentence.box));
}

} // namespace zv
