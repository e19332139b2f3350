// Pacing the frame loop to the target frame rate. Half of the time left in the
// frame period is slept; the rest is spent yielding the time slice and reading
// the clock again, which lands close to the period without a precise timer.
#pragma once
#include "shell/FrameClock.h"

// targetFrameRate index from which frames are not paced ("Infinite").
inline constexpr int kUnpacedFrameRate = 5;

// Seconds per frame for targetFrameRate 0..4 (10, 20, 30, 60, 100 frames a
// second); values below 0 use the slowest period. Meaningless when unpaced.
float framePeriodSeconds(int targetFrameRate);

// Milliseconds the first stage sleeps: half of what remains of the period, cut to whole milliseconds.
unsigned pacingSleepMilliseconds(float periodSeconds, float elapsedSeconds);

// The waits pacing uses; the platform's are Sleep(ms) and Sleep(0).
struct PacingWaits {
  void (*sleepMilliseconds)(unsigned milliseconds);
  void (*yieldTimeSlice)();
};
const PacingWaits& platformPacingWaits();  // Windows (FramePacing_win.cpp)

// Waits until `clock` shows the period of targetFrameRate has passed since its
// last reset; returns at once when unpaced or when the period is already over.
void paceFrame(FrameClock& clock, int targetFrameRate, const PacingWaits& waits);
