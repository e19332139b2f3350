// The timing and placement arithmetic of the overlays over the rain: how the
// start-up message and the logo fade, where the date and the time sit, where
// the logo goes, and the frame-rate read-out's once-a-second count. Needs no
// OpenGL; the drawing is in Overlays.cpp.
#pragma once
#include <optional>

#include "shell/FrameClock.h"

// Opacity of the start-up message at `elapsedSeconds` on the intro clock: 1 up
// to 6 s, then linearly down to 0 at 8 s; nothing after 8 s.
std::optional<float> introMessageOpacity(float elapsedSeconds);

// Opacity of the start-up logo at `elapsedSeconds` on the logo clock: 1 up to
// 5 s, then linearly down to 0 at 6.5 s; nothing after 6.5 s.
std::optional<float> logoOpacity(float elapsedSeconds);

// Rows (in units of a 100 × 50 overlay) of the date and the time in the top
// right corner: the date on top in even minutes, the time on top in odd ones.
struct DateTimeRows {
  float dateY;
  float timeY;
};
DateTimeRows dateTimeRows(int minute);

// The logo's fixed rectangle on an 80 × 60 overlay, whatever the texture's size:
// the shipped 256 × 64 logo at 0.08 units per pixel, centred at (40, 48).
struct OverlayRect {
  float left, bottom, right, top;
};
inline constexpr float kLogoUnitsPerPixel = 0.08f;
inline constexpr OverlayRect kLogoRect = {40.0f - 128.0f * kLogoUnitsPerPixel, 48.0f - 32.0f * kLogoUnitsPerPixel,
                                          40.0f + 128.0f * kLogoUnitsPerPixel, 48.0f + 32.0f * kLogoUnitsPerPixel};

// Counts drawn frames and shows how many were drawn in the last full second.
// The clock starts with the first counted frame.
class FrameRateCounter {
 public:
  // Counts one frame and returns the rate to show: 0 until more than one
  // second has passed, then the frames counted in the last such second. The
  // first frame starts the counter's clock on `source`.
  int countFrame(const ClockSource& source);

 private:
  std::optional<FrameClock> secondClock;
  int frames = 0;
  int shownRate = 0;
};

// The overlay state that lives as long as the process's effect object,
// whichever scene draws: the frame-rate count, and the logo clock, started by
// the first logo drawn and never restarted, so the logo shows once per process.
struct ProcessOverlays {
  FrameRateCounter frameRate;
  std::optional<FrameClock> logoClock;
};
