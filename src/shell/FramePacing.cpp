#include "shell/FramePacing.h"

namespace {
// Single-precision constants, as the frame periods are compared in float.
constexpr float kFramePeriods[kUnpacedFrameRate] = {0.1f, 0.05f, 1.0f / 30.0f, 1.0f / 60.0f, 0.01f};
}  // namespace

float framePeriodSeconds(int targetFrameRate) {
  if (targetFrameRate < 0) return kFramePeriods[0];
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
  while (clock.elapsedSeconds() < period) waits.yieldTimeSlice();
}
