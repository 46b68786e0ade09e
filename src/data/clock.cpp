/*
 * Gives the time in UTC: the fixed time while a valid one is set, otherwise the system clock.
 */
#include "data/clock.h"

namespace zv {

namespace {

QDateTime& fixedTime()
{
    static QDateTime time;
    return time;
}

} // namespace

QDateTime currentTime()
{
    return fixedTime().isValid() ? fixedTime() : QDateTime::currentDateTimeUtc();
}

void setCurrentTimeForTests(const QDateTime& time)
{
    fixedTime() = time.toUTC();
}

} // namespace zv
