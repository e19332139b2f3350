// Pacing the frame loop to the target frame rate. Half of the time left in the
// frame period is slept; the rest is waited on a precise timer where the
// platform has one, and otherwise spent yielding the time slice and reading
// the clock again, which lands close to the period but keeps a core busy.
#pragma once
#include "shell/ChoiceTable.h"
#include "shell/FrameClock.h"

// The stored targetFrameRate: the number of an entry of the frame rates'
// list (frameRateList()).
enum TargetFrameRate : int {
  kFrameRate10 = 0,
  kFrameRate20 = 1,
  kFrameRate30 = 2,
  kFrameRate60 = 3,
  kFrameRate100 = 4,
  kUnpacedFrameRate = 5,  // "Infinite"
};

struct FramePeriod {
  float seconds;  // 0: frames are not paced
};
using FrameRateEntry = ListEntry<FramePeriod>;

// The target frame rates, "10 fps" to "Infinite".
std::span<const FrameRateEntry> frameRateList();
extern const ChoiceTable kFrameRateChoices;

// Seconds per frame of the entry that stores targetFrameRate; 0 for
// "Infinite". A number no entry has: below 0 the slowest period ("10 fps"),
// otherwise not paced, as "Infinite".
float framePeriodSeconds(int targetFrameRate);

// Milliseconds the first stage sleeps: half of what remains of the period, cut to whole milliseconds.
unsigned pacingSleepMilliseconds(float periodSeconds, float elapsedSeconds);

// The waits pacing uses; the platform's are Sleep(ms), Sleep(0) and a
// high-resolution waitable timer.
struct PacingWaits {
  void (*sleepMilliseconds)(unsigned milliseconds);
  void (*yieldTimeSlice)();
  // Blocks for about `seconds` on a timer precise to well under a millisecond;
  // false, at once, when there is no such timer. May be null: no timer.
  bool (*waitPrecisely)(float seconds) = nullptr;
};
const PacingWaits& platformPacingWaits();  // Windows (FramePacing_win.cpp)

// The end of the period that is yielded even with a timer: a high-resolution
// timer wakes up to about a millisecond late (measured under Wine: 0.7 ms on
// average over a 12 ms wait).
inline constexpr float kTimerSlackSeconds = 0.001f;

// Waits until `clock` shows the period of targetFrameRate has passed since its
// last reset; returns at once when unpaced or when the period is already over.
void paceFrame(FrameClock& clock, int targetFrameRate, const PacingWaits& waits);
