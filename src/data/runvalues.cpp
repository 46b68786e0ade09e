#include "data/runvalues.h"

namespace zv {

void resetRunValues()
{
    langBase = englishBase;
    dbPath.clear();
    splashDone = 0;
    maintainerMode = false;
    sentenceCount = 0;
    delayMs = 0;
    itemCount = 0;
    itemNumber = 0;
    correctCount = 0;
    scorePercent = 0;
    randomRecordNo = 0;
    randomTable.reset();
}

} // namespace zv
