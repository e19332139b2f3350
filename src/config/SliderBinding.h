// Slider bindings: a track bar and an optional read-out text tied to one numeric
// setting. The arithmetic (range, thumb position, value read back, read-out text)
// is portable; applying and reading the track bars is in SliderBinding_win.cpp.
// The page that holds the sliders keeps their list, in the order they were
// added, for as long as it lives (the bindings refer to its window and to
// fields of the effect object, which outlives it).
#pragma once
#include <string>
#include <vector>

#include "base/PlatformTypes.h"

struct SliderBinding {
  WindowHandle window = nullptr;  // the page that holds both controls
  int trackBarId = 0;
  int readOutId = 0;              // 0: no read-out
  float minimum = 0.0f;
  float maximum = 0.0f;
  float scale = 1.0f;             // track bar steps per unit of value
  float* floatTarget = nullptr;   // exactly one of the two targets is given
  int* intTarget = nullptr;
  std::string suffix;             // appended to the read-out when not empty
  float arrowStep = 0.0f;         // how far an arrow key moves the value; 0: one track bar step
  float pageStep = 0.0f;          // how far Page Up or Down moves it; 0: the track bar's own
};

// The track bar's lower and upper ends, in steps.
struct SliderRange {
  int low = 0;
  int high = 0;
};

// Subtracted from the value before scaling: the minimum (truncated) when it is
// negative, so a range like -100..100 maps to thumb positions from 0.
int sliderOffset(const SliderBinding& binding);
// low = trunc(minimum), high = trunc(maximum), shifted to start at 0 when the
// minimum is negative; both times the scale, truncated and kept to 16 bits. A
// minimum that is not negative counts in steps: 0.1 at 10 steps a unit is step 1.
SliderRange sliderRange(const SliderBinding& binding);
// A move of `step` units in track bar steps, at least one; 0 when step is not
// above zero (the track bar keeps its own).
int sliderSteps(const SliderBinding& binding, float step);
// The target's value as a float.
float sliderValue(const SliderBinding& binding);
// The value the slider stands for: the target's value kept to minimum..maximum
// (a NaN stands at the minimum), so a stored value out of range shows the nearest end.
float shownSliderValue(const SliderBinding& binding);
// (shown value - offset) * scale, truncated towards zero.
int sliderPosition(const SliderBinding& binding);
// position / scale + offset into the float target, or truncated into the int target.
void storeSliderPosition(const SliderBinding& binding, int position);
// The shown value with "%.2f" for a float with a scale other than 1, "%.0f"
// with scale 1, "%d" for an int, its decimal point written as decimalSign (the
// user's, "," in German: only the text shown changes, the value never); then
// the suffix. At most 255 characters.
std::string sliderReadOut(const SliderBinding& binding, const std::string& decimalSign = ".");

// Appends a binding to `list`; suffix may be null.
void addSlider(std::vector<SliderBinding>& list, WindowHandle window, int trackBarId, int readOutId, float minimum, float maximum, float scale,
               float* floatTarget, int* intTarget, const char* suffix, float arrowStep = 0.0f, float pageStep = 0.0f);

// For every binding in list order: range, key steps and thumb from the target, then the read-out.
void applySliders(const std::vector<SliderBinding>& list);
// The thumb of this track bar (the one the user moved) into its binding's
// target, then its read-out; the other bindings keep their values, even ones
// their thumbs cannot show.
void readSlider(const std::vector<SliderBinding>& list, WindowHandle trackBar);
// Sets one binding's read-out text in the user's number format (nothing when it has no read-out).
void showSliderValue(const SliderBinding& binding);
