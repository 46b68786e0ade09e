#pragma once

#include <QDateTime>

namespace zv {

// The time the learner's record goes by: the system clock, or in tests a fixed one.
QDateTime currentTime();

// Fixes the time currentTime() reads; an invalid time gives the system clock back.
void setCurrentTimeForTests(const QDateTime& time);

} // namespace zv
