/*
 * Checks the arithmetic that ties a float or int setting to the whole-number positions of a track
 * bar. A binding holds the range, the scale and a pointer to the setting; sliderRange,
 * sliderPosition and sliderReadOut read through it, and storeSliderPosition writes back through
 * it. Two tables of cases cover the two directions, and the single tests add step sizes, suffixes,
 * decimal signs, clamping and the round trip from thumb to setting and back. No window is needed,
 * since addSlider is given null where a window or text would go.
 */
#include "config/SliderBinding.h"

#include <gtest/gtest.h>

#include <cmath>

#include "effect/GlyphRainSettings.h"

namespace {

// The binding keeps the address of target, not its value, so the caller's variable must outlive
// the binding. Fields not set here keep their defaults.
SliderBinding floatSlider(float minimum, float maximum, float scale, float& target) {
  SliderBinding binding;
  binding.minimum = minimum;
  binding.maximum = maximum;
  binding.scale = scale;
  binding.floatTarget = &target;
  return binding;
}

// The minimum, maximum and value are in the setting's own units, while rangeLow, rangeHigh and
// thumb are in track bar steps.
struct FloatSliderCase {
  float minimum, maximum, scale;
  float value;
  int rangeLow, rangeHigh, thumb;
  const char* readOut;
};

class FloatSliderArithmetic : public ::testing::TestWithParam<FloatSliderCase> {};

TEST_P(FloatSliderArithmetic, RangeThumbAndReadOut) {
  const FloatSliderCase& c = GetParam();
  float target = c.value;
  const SliderBinding binding = floatSlider(c.minimum, c.maximum, c.scale, target);
  const SliderRange range = sliderRange(binding);
  EXPECT_EQ(range.low, c.rangeLow);
  EXPECT_EQ(range.high, c.rangeHigh);
  EXPECT_EQ(sliderPosition(binding), c.thumb);
  EXPECT_EQ(sliderReadOut(binding), c.readOut);
}

// A negative minimum shifts the scale so that the thumb starts at 0: for -100 to 100 at scale 1,
// the value 10 stands at 10 + 100 = 110. With -2.5 to 2.5 at scale 10 both ends are cut to whole
// numbers first, so the range is (2 + 2) * 10 = 40 steps and 0.0 stands at 20. A positive minimum
// is not shifted: 0.1 at scale 10 gives a low end of 1. The rows at scale 1 read out whole
// numbers, those at scale 10 two decimals.
INSTANTIATE_TEST_SUITE_P(
    Cases, FloatSliderArithmetic,
    ::testing::Values(FloatSliderCase{-100, 100, 1, 10.0f, 0, 200, 110, "10"},      // zoom speed default
                      FloatSliderCase{-100, 100, 1, -100.0f, 0, 200, 0, "-100"},   // zoom speed left end
                      FloatSliderCase{0, 10, 10, 1.0f, 0, 100, 10, "1.00"},        // fall speed default
                      FloatSliderCase{0, 10, 10, 0.25f, 0, 100, 2, "0.25"},        // thumb truncates
                      FloatSliderCase{0, 10, 10, 10.0f, 0, 100, 100, "10.00"},
                      FloatSliderCase{-2.5f, 2.5f, 10, 0.0f, 0, 40, 20, "0.00"},   // minimum truncated to -2
                      FloatSliderCase{0.1f, 10, 10, 0.1f, 1, 100, 1, "0.10"},      // the page's slowest fall
                      FloatSliderCase{0.1f, 10, 10, 0.0f, 1, 100, 1, "0.10"},      // a stopped fall shows the slowest
                      FloatSliderCase{0.1f, 10, 10, 1.0f, 1, 100, 10, "1.00"}));

struct StoreCase {
  float minimum, maximum, scale;
  int thumb;
  float stored;
  const char* readOut;
};

class StoreFloatPosition : public ::testing::TestWithParam<StoreCase> {};

TEST_P(StoreFloatPosition, ThumbBecomesValue) {
  const StoreCase& c = GetParam();
  // The starting value lies outside the ranges in the table, so a store that did nothing could not
  // pass.
  float target = 12345.0f;
  const SliderBinding binding = floatSlider(c.minimum, c.maximum, c.scale, target);
  storeSliderPosition(binding, c.thumb);
  EXPECT_FLOAT_EQ(target, c.stored);
  EXPECT_EQ(sliderReadOut(binding), c.readOut);
}

// The way back divides by the scale and adds a negative minimum: thumb 200 of -100 to 100 becomes
// 200 - 100 = 100, and thumb 37 at scale 10 becomes 3.7.
INSTANTIATE_TEST_SUITE_P(Cases, StoreFloatPosition,
                         ::testing::Values(StoreCase{-100, 100, 1, 0, -100.0f, "-100"},
                                           StoreCase{-100, 100, 1, 200, 100.0f, "100"},
                                           StoreCase{0, 10, 10, 37, 3.7f, "3.70"},
                                           StoreCase{0, 10, 10, 0, 0.0f, "0.00"},
                                           StoreCase{0, 10, 10, 2, 0.2f, "0.20"}));

// With intTarget set and floatTarget left alone, the same functions read and write the int.
TEST(SliderBinding, IntTargetShowsWithoutDecimalsAndTruncatesWhenStored) {
  int density = 10000;
  SliderBinding binding;
  binding.minimum = kDensityRange.minimum;
  binding.maximum = kDensityRange.maximum;
  binding.scale = kDensityRange.scale;
  binding.intTarget = &density;
  EXPECT_EQ(sliderRange(binding).high, 30000);
  EXPECT_EQ(sliderPosition(binding), 10000);
  EXPECT_EQ(sliderReadOut(binding), "10000");

  binding.scale = 2.0f;  // half units: thumb 7 is 3.5, stored as 3
  storeSliderPosition(binding, 7);
  EXPECT_EQ(density, 3);
}

// The page's sliders move by round amounts of what they show: Density 100 an
// arrow and 1,000 a page, Fall speed 0.10 and 1.00, Zoom speed 1 and 10.
TEST(SliderBinding, ArrowAndPageStepsOfThePageSliders) {
  const struct {
    SettingRange range;
    int arrowSteps, pageSteps;
  } cases[] = {{kDensityRange, 100, 1000}, {kFallSpeedRange, 1, 10}, {kZoomSpeedRange, 1, 10}};
  // A step given in the setting's units becomes track bar steps when multiplied by the scale: 0.10
  // of Fall speed at scale 10 is 1 step. The value itself plays no part and only gives the binding
  // a target.
  for (const auto& c : cases) {
    float value = 0.0f;
    const SliderBinding binding = floatSlider(c.range.minimum, c.range.maximum, c.range.scale, value);
    EXPECT_EQ(sliderSteps(binding, c.range.arrowStep), c.arrowSteps) << c.range.maximum;
    EXPECT_EQ(sliderSteps(binding, c.range.pageStep), c.pageSteps) << c.range.maximum;
  }
  float value = 0.0f;
  const SliderBinding binding = floatSlider(0, 10, 10, value);
  EXPECT_EQ(sliderSteps(binding, 0.0f), 0) << "no step given: the track bar keeps its own";
  EXPECT_EQ(sliderSteps(binding, std::nanf("")), 0);
  // 0.01 * 10 is a tenth of a step, which is raised to 1 so that the key still moves the thumb.
  // Zero and NaN are not raised, because 0 means that no step was given.
  EXPECT_EQ(sliderSteps(binding, 0.01f), 1) << "never less than one step";
}

// The suffix is appended as it stands, so the space before the percent sign has to be part of it.
TEST(SliderBinding, SuffixFollowsTheValue) {
  float value = 5.0f;
  SliderBinding binding = floatSlider(0, 10, 1, value);
  binding.suffix = " %";
  EXPECT_EQ(sliderReadOut(binding), "5 %");
}

// The read-out writes the user's decimal sign in place of the point; the value
// it shows, and what is stored, stay the same.
TEST(SliderBinding, ReadOutWritesTheGivenDecimalSign) {
  // The sign is passed as a string because it need not be a single byte: U+066B takes two in
  // UTF-8.
  const struct {
    float minimum, maximum, scale, value;
    const char* suffix;
    const char* sign;
    const char* readOut;
  } cases[] = {{0.1f, 10, 10, 0.1f, "", ",", "0,10"},       // fall speed, German
               {0.1f, 10, 10, 2.5f, "", "\u066B", "2\u066B50"},  // an Arabic decimal sign, in UTF-8
               {0.1f, 10, 10, 1.0f, "", ".", "1.00"},       // English
               {-100, 100, 1, -25.0f, "", ",", "-25"},     // whole numbers have no decimal sign
               {0, 10, 10, 3.7f, " s.", ",", "3,70 s."}};  // only the number's point changes
  for (const auto& c : cases) {
    float value = c.value;
    SliderBinding binding = floatSlider(c.minimum, c.maximum, c.scale, value);
    binding.suffix = c.suffix;
    EXPECT_EQ(sliderReadOut(binding, c.sign), c.readOut) << c.value;
    EXPECT_EQ(value, c.value) << "the read-out leaves the value alone";
  }
  // An int target reads out without decimals, so the comma passed here has nothing to replace.
  int density = 10000;
  SliderBinding binding;
  binding.minimum = kDensityRange.minimum;
  binding.maximum = kDensityRange.maximum;
  binding.scale = kDensityRange.scale;
  binding.intTarget = &density;
  EXPECT_EQ(sliderReadOut(binding, ","), "10000");
}

TEST(SliderBinding, RangeEndsAreKeptTo16Bits) {
  float value = 0.0f;
  const SliderBinding binding = floatSlider(0, 70000, 1, value);
  // 70000 - 65536 = 4464, so a range end above 65535 wraps round instead of stopping at the
  // largest 16-bit value.
  EXPECT_EQ(sliderRange(binding).high, 70000 & 0xFFFF);
}

// A moved thumb is read into the setting and then applied again; every thumb
// position of the page's sliders must survive that round trip unchanged.
TEST(SliderBinding, EveryThumbPositionOfThePageSlidersSurvivesReadAndApply) {
  for (const SettingRange& range : {kDensityRange, kFallSpeedRange, kZoomSpeedRange}) {
    float floatValue = 0.0f;
    SliderBinding binding = floatSlider(range.minimum, range.maximum, range.scale, floatValue);
    const SliderRange ends = sliderRange(binding);
    // Many stored values, such as 3 / 10, have no exact float, so a conversion back that cut off a
    // tiny shortfall would move the thumb down by one. ASSERT stops at the first such position,
    // which matters with a Density range that runs to 30000.
    for (int thumb = ends.low; thumb <= ends.high; ++thumb) {
      storeSliderPosition(binding, thumb);
      ASSERT_EQ(sliderPosition(binding), thumb) << "scale " << range.scale;
    }
  }
}

// Hand-edited settings far beyond int (3.4e38 for a speed) put the thumb at or
// past the end they lie beyond, never at the other end.
TEST(SliderBinding, StoredValuesBeyondIntPutTheThumbAtTheirEnd) {
  // Converting a float beyond int's range to int is undefined in C++, so the limiting must happen
  // before the conversion. 2.2e9 lies just above the largest 32-bit int, 2147483647, and 3.4e38 is
  // close to the largest float.
  const struct {
    SettingRange range;
    float value;
  } cases[] = {
      {kZoomSpeedRange, 3.4e38f},  {kZoomSpeedRange, -3.4e38f}, {kFallSpeedRange, 3.4e38f},
      {kFallSpeedRange, 2.2e9f},   {kDensityRange, -2.2e9f},     {kFallSpeedRange, -3.4e38f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value);
    float value = c.value;
    const SliderBinding binding = floatSlider(c.range.minimum, c.range.maximum, c.range.scale, value);
    const SliderRange ends = sliderRange(binding);
    if (c.value > 0)
      EXPECT_GE(sliderPosition(binding), ends.high);
    else
      EXPECT_LE(sliderPosition(binding), ends.low);
  }
}

// The first call leaves out the two steps, which then are 0, and passes a null suffix, which
// becomes an empty string. Each call gives one target and null for the other.
TEST(SliderBinding, AddSliderAppendsInOrderAndCopiesTheSuffix) {
  std::vector<SliderBinding> list;
  float speed = 1.0f;
  int count = 3;
  addSlider(list, nullptr, 1113, 1025, 0, 10, 10, &speed, nullptr, nullptr);
  addSlider(list, nullptr, 1114, 0, 0, 30000, 1, nullptr, &count, "x", 100, 1000);
  // Stops the test before list[0] and list[1] are read from a list that is too short. The
  // references are taken after both additions because a growing vector may move its elements.
  ASSERT_EQ(list.size(), 2u);
  const SliderBinding& first = list[0];
  const SliderBinding& second = list[1];
  EXPECT_EQ(first.trackBarId, 1113);
  EXPECT_EQ(first.floatTarget, &speed);
  EXPECT_TRUE(first.suffix.empty());
  EXPECT_EQ(second.intTarget, &count);
  EXPECT_EQ(second.suffix, "x");
  EXPECT_EQ(first.arrowStep, 0.0f);
  EXPECT_EQ(second.arrowStep, 100.0f);
  EXPECT_EQ(second.pageStep, 1000.0f);
}

}  // namespace

namespace {

// Stored values a thumb cannot show stand at the nearest end (a NaN at the
// minimum), and the read-out shows that end.
TEST(SliderBinding, ValuesOutsideTheRangeShowTheNearestEnd) {
  const struct {
    float minimum, maximum, scale, value;
    int thumb;
    const char* readOut;
  } cases[] = {
      {0, 10, 10, std::nanf(""), 0, "0.00"},      {0, 10, 10, 25.0f, 100, "10.00"},
      {0, 10, 10, -3.0f, 0, "0.00"},              {-100, 100, 1, 1e30f, 200, "100"},
      {-100, 100, 1, -INFINITY, 0, "-100"},       {-100, 100, 1, INFINITY, 200, "100"},
      {-100, 100, 1, std::nanf(""), 0, "-100"},   {0, 10, 10, 3.7f, 37, "3.70"},
  };
  for (const auto& c : cases) {
    float target = c.value;
    const SliderBinding binding = floatSlider(c.minimum, c.maximum, c.scale, target);
    EXPECT_EQ(sliderPosition(binding), c.thumb) << c.value;
    EXPECT_EQ(sliderReadOut(binding), c.readOut) << c.value;
    // NaN is not equal to itself, so a plain comparison would fail for an untouched NaN setting.
    EXPECT_TRUE(std::isnan(c.value) ? std::isnan(target) : target == c.value) << "showing changed the setting";
  }
  // The int path limits too, while density itself keeps 40000. The scale is left at its default,
  // and the expected thumb of 30000 shows that this is one step per unit.
  int density = 40000;
  SliderBinding binding;
  binding.minimum = 0;
  binding.maximum = 30000;
  binding.intTarget = &density;
  EXPECT_EQ(sliderPosition(binding), 30000);
  EXPECT_EQ(sliderReadOut(binding), "30000");
  density = -5;
  EXPECT_EQ(sliderPosition(binding), 0);
  EXPECT_EQ(sliderReadOut(binding), "0");
}

}  // namespace
