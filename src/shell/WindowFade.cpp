#include "shell/WindowFade.h"

#include <algorithm>

// The arithmetic stays in float until it is clamped, so a very long fade
// cannot overflow the integer conversion.
int openingFadeAlpha(float elapsedSeconds) {
  const float steps = elapsedSeconds * kOpeningFadeStepsPerSecond;
  return std::clamp(static_cast<int>(std::clamp(steps, -1.0f, 1000.0f)) + kOpacityAtCreation, 0, kOpaque);
}

int closingFadeAlpha(float elapsedSeconds) {
  const float faded = elapsedSeconds * kOpaque / kClosingFadeSeconds;
  return std::clamp(kOpaque - static_cast<int>(std::clamp(faded, -1.0f, 1000.0f)), 0, kOpaque);
}
