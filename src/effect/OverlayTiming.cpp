/*
 * Turns clock readings, minutes and frame counts into the numbers the overlays draw with. The
 * fades and the row choice depend on their argument alone; the frame counter keeps state between
 * calls.
 */
#include "effect/OverlayTiming.h"

namespace {
constexpr float kMessageFadeStart = 6.0f;
constexpr float kMessageGone = 8.0f;
constexpr float kLogoFadeStart = 5.0f;
constexpr float kLogoGone = 6.5f;
}  // namespace

std::optional<float> introMessageOpacity(float elapsedSeconds) {
  // Written as a negation so that a NaN time gives nothing too.
  if (!(elapsedSeconds <= kMessageGone)) return std::nullopt;
  // At 7 s this gives 1 − 1/2 = 0.5.
  if (elapsedSeconds > kMessageFadeStart)
    return 1.0f - (elapsedSeconds - kMessageFadeStart) / (kMessageGone - kMessageFadeStart);
  return 1.0f;
}

std::optional<float> logoOpacity(float elapsedSeconds) {
  if (!(elapsedSeconds <= kLogoGone)) return std::nullopt;
  if (elapsedSeconds > kLogoFadeStart) return 1.0f - (elapsedSeconds - kLogoFadeStart) / (kLogoGone - kLogoFadeStart);
  return 1.0f;
}

DateTimeRows dateTimeRows(int minute) {
  constexpr float kUpperRow = 48.0f;
  constexpr float kLowerRow = 47.0f;
  if (minute % 2 == 0) return {kUpperRow, kLowerRow};
  return {kLowerRow, kUpperRow};
}

int FrameRateCounter::countFrame(const ClockSource& source) {
  if (!secondClock) secondClock.emplace(source);
  ++frames;
  // The frame that finds the second over still counts towards it.
  if (secondClock->hasElapsed(1.0f)) {
    shownRate = frames;
    frames = 0;
    secondClock->reset();
  }
  return shownRate;
}
