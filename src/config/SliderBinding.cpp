/*
 * Converts between a setting's value and the whole steps of a track bar. A binding points at its
 * float or int field, so storing a position changes the setting at once. Showing goes from the
 * field through the clamp to a position or a read-out, and never writes the clamped value back.
 * Position and storing use the same offset and scale, which keeps them inverse to each other apart
 * from truncation.
 */
#include "config/SliderBinding.h"

#include <cassert>
#include <climits>
#include <cmath>
#include <cstdio>

namespace {
// C++ conversion truncates towards zero, but a float beyond int's ends (a
// hand-edited setting) has no defined conversion: it stops at the nearer end,
// and a value that is not a number gives 0.
int truncated(float value) {
  if (value != value) return 0;
  // INT_MAX has no exact float, so the test uses the next power of two, which has one; INT_MIN is
  // exact and converts normally.
  if (value >= 2147483648.0f) return INT_MAX;
  if (value < -2147483648.0f) return INT_MIN;
  return static_cast<int>(value);
}
int keptTo16Bits(int value) { return value & 0xFFFF; }           // TBM_SETRANGE packs both ends in 16 bits
}  // namespace

int sliderOffset(const SliderBinding& binding) {
  return binding.minimum < 0.0f ? truncated(binding.minimum) : 0;
}

SliderRange sliderRange(const SliderBinding& binding) {
  if (binding.minimum >= 0.0f)
    return {keptTo16Bits(truncated(binding.minimum * binding.scale)),
            keptTo16Bits(truncated(static_cast<float>(truncated(binding.maximum)) * binding.scale))};
  // For -100..100 at scale 10, high becomes 200 and the range 0..2000.
  int low = truncated(binding.minimum);
  int high = truncated(binding.maximum);
  high -= low;
  return {0, keptTo16Bits(truncated(static_cast<float>(high) * binding.scale))};
}

int sliderSteps(const SliderBinding& binding, float step) {
  // Written as a negation so that a NaN step gives 0 too.
  if (!(step > 0.0f)) return 0;
  // At 10 steps a unit, 0.25 gives 2.5 and rounds to 3, while 0.04 rounds to 0 and is raised to 1
  // so the key still moves the thumb.
  const int steps = truncated(std::round(step * binding.scale));
  return steps > 1 ? steps : 1;
}

float sliderValue(const SliderBinding& binding) {
  if (binding.floatTarget) return *binding.floatTarget;
  if (binding.intTarget) return static_cast<float>(*binding.intTarget);
  return 0.0f;
}

float shownSliderValue(const SliderBinding& binding) {
  const float value = sliderValue(binding);
  // NaN needs its own test, as both comparisons would be false and let it through.
  if (std::isnan(value) || value < binding.minimum) return binding.minimum;
  if (value > binding.maximum) return binding.maximum;
  return value;
}

int sliderPosition(const SliderBinding& binding) {
  // In -100..100 at scale 1 the value 25 stands at 125, and storeSliderPosition turns 125 back
  // into 25.
  return truncated((shownSliderValue(binding) - static_cast<float>(sliderOffset(binding))) * binding.scale);
}

void storeSliderPosition(const SliderBinding& binding, int position) {
  const float value = static_cast<float>(position) / binding.scale + static_cast<float>(sliderOffset(binding));
  if (binding.floatTarget)
    *binding.floatTarget = value;
  else if (binding.intTarget)
    *binding.intTarget = truncated(value);
}

std::string sliderReadOut(const SliderBinding& binding, const std::string& decimalSign) {
  char text[256] = {};
  if (binding.floatTarget)
    std::snprintf(text, sizeof text, binding.scale != 1.0f ? "%.2f" : "%.0f",
                  static_cast<double>(shownSliderValue(binding)));
  else if (binding.intTarget)
    std::snprintf(text, sizeof text, "%d", truncated(shownSliderValue(binding)));
  std::string readOut = text;
  // Replaced before the suffix is added, so a point in the suffix stays as it is.
  if (const std::size_t point = readOut.find('.'); point != std::string::npos) readOut.replace(point, 1, decimalSign);
  readOut += binding.suffix;
  return readOut.substr(0, sizeof text - 1);
}

void addSlider(std::vector<SliderBinding>& list, WindowHandle window, int trackBarId, int readOutId, float minimum, float maximum, float scale,
               float* floatTarget, int* intTarget, const char* suffix, float arrowStep, float pageStep) {
  // Where asserts are compiled out and both targets are given, the float one wins throughout.
  // Scale must not be zero because storeSliderPosition divides by it.
  assert((floatTarget != nullptr) != (intTarget != nullptr) && "a slider binds exactly one setting");
  assert(scale != 0.0f && "a slider needs steps per unit");
  SliderBinding binding;
  binding.window = window;
  binding.trackBarId = trackBarId;
  binding.readOutId = readOutId;
  binding.minimum = minimum;
  binding.maximum = maximum;
  binding.scale = scale;
  binding.floatTarget = floatTarget;
  binding.intTarget = intTarget;
  if (suffix) binding.suffix = suffix;
  binding.arrowStep = arrowStep;
  binding.pageStep = pageStep;
  list.push_back(binding);
}
