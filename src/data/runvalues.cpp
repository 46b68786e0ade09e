/*
 * Resets the windows' shared values; these must match the header's initializers.
 */
#include "data/runvalues.h"

namespace zv {

void resetRunValues()
{
    langBase = englishBase;
    dbPath.clear();
    splashDone = 0;
    maintainerMode = false;
}

} // namespace zv
