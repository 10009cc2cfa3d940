#pragma once

// A coarse timer on the processor clock (clock()), kept in a 32-bit tick count.
void StartClockTimer(int* ticks);
void RestartClockTimer(int* ticks);

// True, and ticks restarted, once more than `seconds` of processor time have passed since ticks
// was set; false (ticks unchanged) before that.
bool ClockTimerElapsed(int* ticks, double seconds);
