#include "shell/FramePacing.h"

namespace {
// Indexed by TargetFrameRate. Single-precision constants, as the frame periods are compared in float.
constexpr float kFramePeriods[kUnpacedFrameRate] = {
    0.1f,          // kFrameRate10
    0.05f,         // kFrameRate20
    1.0f / 30.0f,  // kFrameRate30
    1.0f / 60.0f,  // kFrameRate60
    0.01f,         // kFrameRate100
};
}  // namespace

float framePeriodSeconds(int targetFrameRate) {
  if (targetFrameRate < kFrameRate10) return kFramePeriods[kFrameRate10];
  if (targetFrameRate >= kUnpacedFrameRate) return 0.0f;
  return kFramePeriods[targetFrameRate];
}

unsigned pacingSleepMilliseconds(float periodSeconds, float elapsedSeconds) {
  const float remainingHalf = (periodSeconds * 1000.0f - elapsedSeconds * 1000.0f) / 2.0f;
  return remainingHalf > 0.0f ? static_cast<unsigned>(remainingHalf) : 0u;
}

void paceFrame(FrameClock& clock, int targetFrameRate, const PacingWaits& waits) {
  if (targetFrameRate >= kUnpacedFrameRate) return;
  const float period = framePeriodSeconds(targetFrameRate);
  const float elapsed = clock.elapsedSeconds();
  if (elapsed >= period) return;
  waits.sleepMilliseconds(pacingSleepMilliseconds(period, elapsed));
  // The timer waits all but the last stretch of the period and yielding
  // finishes it, so a timer that wakes a little late does not make the frame
  // late; the clock alone decides when the period is over.
  for (float now = clock.elapsedSeconds(); now < period; now = clock.elapsedSeconds()) {
    const float left = period - now;
    if (left > kTimerSlackSeconds && waits.waitPrecisely && waits.waitPrecisely(left - kTimerSlackSeconds)) continue;
    waits.yieldTimeSlice();
  }
}
