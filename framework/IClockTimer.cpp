/*
 * Records std::clock as an int tick count; starting and restarting both just store the current
 * count.
 */
#include "framework/IClockTimer.h"

#include <ctime>

namespace {
int ClockNow() { return static_cast<int>(static_cast<unsigned long>(std::clock())); }
}  // namespace

void StartClockTimer(int* ticks) { *ticks = ClockNow(); }

void RestartClockTimer(int* ticks) { *ticks = ClockNow(); }

bool ClockTimerElapsed(int* ticks, double seconds) {
  const int now = ClockNow();
  // Unsigned difference so that the 32-bit tick count may wrap.
  const double elapsed = static_cast<double>(static_cast<unsigned>(now) - static_cast<unsigned>(*ticks));
  // Ticks are counted as microseconds: 0.5 seconds means more than 500000 ticks.
  if (elapsed > seconds * 1000000.0) {
    *ticks = now;
    return true;
  }
  return false;
}
