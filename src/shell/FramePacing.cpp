#include "shell/FramePacing.h"

#include "base/ProductTexts.h"

namespace {
// Single-precision constants, as the frame periods are compared in float.
constexpr FrameRateEntry kFrameRates[] = {
    {kFrameRate10, texts::kFrameRate10Label.c_str(), 0, {0.1f}},
    {kFrameRate20, texts::kFrameRate20Label.c_str(), 1, {0.05f}},
    {kFrameRate30, texts::kFrameRate30Label.c_str(), 2, {1.0f / 30.0f}},
    {kFrameRate60, texts::kFrameRate60Label.c_str(), 3, {1.0f / 60.0f}},
    {kFrameRate100, texts::kFrameRate100Label.c_str(), 4, {0.01f}},
    {kUnpacedFrameRate, texts::kUnpacedFrameRateLabel.c_str(), 5, {0.0f}},
};
static_assert(isWellFormedList(kFrameRates));
}  // namespace

std::span<const FrameRateEntry> frameRateList() { return kFrameRates; }
const ChoiceTable kFrameRateChoices = choiceTableOf<kFrameRates>();

float framePeriodSeconds(int targetFrameRate) {
  const int fallback = targetFrameRate < 0 ? kFrameRate10 : kUnpacedFrameRate;
  return entryOr(frameRateList(), targetFrameRate, fallback).data.seconds;
}

unsigned pacingSleepMilliseconds(float periodSeconds, float elapsedSeconds) {
  const float remainingHalf = (periodSeconds * 1000.0f - elapsedSeconds * 1000.0f) / 2.0f;
  return remainingHalf > 0.0f ? static_cast<unsigned>(remainingHalf) : 0u;
}

void paceFrame(FrameClock& clock, int targetFrameRate, const PacingWaits& waits) {
  const float period = framePeriodSeconds(targetFrameRate);
  if (period == 0.0f) return;  // not paced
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
