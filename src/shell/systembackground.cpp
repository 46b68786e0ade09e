/*
 * Declines every request, leaving the caller to paint its own background.
 */
#include "shell/systembackground.h"

namespace zv {

bool paintBackgroundBySystem(QWidget*, const QColor&)
{
    return false;
}

} // namespace zv
