/*
 * Checks the scoring, filtering and picking of pixel formats. The tables build small trait records
 * with format(), and chooseFrom() hands them to the chooser through a callback that stands in for
 * a device context, so no window or driver is involved. The score and candidate tests pin the two
 * rules by themselves, and the choice tests then rely on both together. The last test passes a
 * ready list of multisampled formats, where the sample count decides before the score does. Both
 * choosers answer with a format's index, or 0 when nothing fits.
 */
#include "shell/PixelFormatChoice.h"

#include <gtest/gtest.h>

#include <vector>

using namespace pixel_format_flags;

namespace {
constexpr std::uint32_t kUsable = kDrawToWindow | kSupportOpenGl | kDoubleBuffer;
// Hardware is marked by the absence of kGenericFormat, so this needs no flag beyond the usable
// ones.
constexpr std::uint32_t kHardware = kUsable;
constexpr std::uint32_t kGenericAccel = kUsable | kGenericFormat | kGenericAccelerated;
constexpr std::uint32_t kSoftware = kUsable | kGenericFormat;

// The argument order differs from the member order: the pixel type comes last here so that it can
// default to RGBA, but second in the initializer.
PixelFormatTraits format(std::uint32_t flags, int colorBits, int depthBits, int pixelType = kPixelTypeRgba) {
  return {flags, pixelType, colorBits, depthBits};
}

// A device context whose formats are the list, index 1 first.
int chooseFrom(const std::vector<PixelFormatTraits>& formats) {
  return chooseBestPixelFormat([&](int index, PixelFormatTraits& out) {
    // Returning false past the end is what stops the chooser's walk. Indexes start at 1, hence the
    // shift by one into the vector.
    if (index < 1 || index > static_cast<int>(formats.size())) return false;
    out = formats[index - 1];
    return true;
  });
}
}  // namespace

// The score is colour bits plus twice the depth bits, with (16 - colour) / 2 added once colour
// exceeds 16, then 2000 for hardware or 1000 for generic-accelerated. For 32-bit colour and 24-bit
// depth that is 32 + 48 - 8 = 72, so 2072, 1072 or 72 by kind.
TEST(PixelFormatScore, ColourBeyondSixteenCountsHalfAndKindAddsItsBonus) {
  struct Case {
    PixelFormatTraits format;
    int expected;
  } cases[] = {
      {format(kHardware, 16, 24), 16 + 2 * 24 + 2000},
      {format(kHardware, 24, 24), 24 + 2 * 24 - 4 + 2000},
      {format(kHardware, 32, 24), 32 + 2 * 24 - 8 + 2000},
      {format(kHardware, 17, 0), 17 + 0 + 2000},  // (16 - 17) / 2 cuts toward zero
      {format(kHardware, 15, 16), 15 + 2 * 16 + 2000},
      {format(kGenericAccel, 32, 24), 32 + 2 * 24 - 8 + 1000},
      {format(kSoftware, 32, 24), 32 + 2 * 24 - 8},
      {format(kSoftware | kGenericAccelerated, 16, 16), 16 + 32 + 1000},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(pixelFormatScore(c.format), c.expected)
        << "flags " << c.format.flags << " colour " << c.format.colorBits << " depth " << c.format.depthBits;
  }
}

TEST(PixelFormatScore, OnlyDoubleBufferedRgbaWindowFormatsAreCandidates) {
  EXPECT_TRUE(isCandidatePixelFormat(format(kUsable, 32, 24)));
  // Each of the next three lines removes a single flag, so a failure names the requirement that
  // was dropped.
  EXPECT_FALSE(isCandidatePixelFormat(format(kUsable & ~kDrawToWindow, 32, 24)));
  EXPECT_FALSE(isCandidatePixelFormat(format(kUsable & ~kSupportOpenGl, 32, 24)));
  EXPECT_FALSE(isCandidatePixelFormat(format(kUsable & ~kDoubleBuffer, 32, 24)));
  EXPECT_FALSE(isCandidatePixelFormat(format(kUsable, 32, 24, /*colour index*/ 1)));
}

// The expected values are indexes starting at 1. In the depth case the first format scores 32 + 32
// - 8 + 2000 = 2056 and the second 16 + 48 + 2000 = 2064, so 2 wins. A score must exceed 0 to be
// chosen at all, which is why the all-zero software format gives 0.
TEST(PixelFormatChoice, PicksTheHighestScore) {
  struct Case {
    const char* what;
    std::vector<PixelFormatTraits> formats;
    int expectedIndex;
  } cases[] = {
      {"32-bit colour beats 16-bit at the same depth",
       {format(kHardware, 16, 24), format(kHardware, 32, 24)}, 2},
      {"a deeper depth buffer outweighs colour depth",
       {format(kHardware, 32, 16), format(kHardware, 16, 24)}, 2},
      {"generic-accelerated loses to hardware",
       {format(kGenericAccel, 32, 32), format(kHardware, 16, 16)}, 2},
      {"generic-accelerated beats plain software",
       {format(kSoftware, 32, 32), format(kGenericAccel, 16, 16)}, 2},
      {"non-candidates are skipped however they score",
       {format(kHardware & ~kDoubleBuffer, 32, 32), format(kSoftware, 16, 16)}, 2},
      {"equal scores keep the lower index",
       {format(kSoftware, 16, 16), format(kHardware, 32, 24), format(kHardware, 32, 24)}, 2},
      {"no candidate gives 0",
       {format(kHardware & ~kSupportOpenGl, 32, 24), format(kHardware, 32, 24, 1)}, 0},
      {"a candidate scoring 0 is not chosen", {format(kSoftware, 0, 0)}, 0},
      {"no formats at all", {}, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(chooseFrom(c.formats), c.expectedIndex) << c.what;
}

TEST(PixelFormatChoice, AsksForEveryIndexFromOneUntilThereAreNoMore) {
  std::vector<int> asked;
  chooseBestPixelFormat([&](int index, PixelFormatTraits& out) {
    asked.push_back(index);
    out = format(kHardware, 32, 24);
    // Index 4 is the first refusal, so it must be asked for, and nothing after it.
    return index <= 3;
  });
  EXPECT_EQ(asked, (std::vector<int>{1, 2, 3, 4}));
}

namespace {
// Colour stays at 32 bits, so scores differ only through flags and depth. The index is given
// freely because the expected result is this number, not the position in the list.
SampledPixelFormat sampled(int index, std::uint32_t flags, int samples, int depthBits = 24, int sampleBuffers = 1) {
  SampledPixelFormat f;
  f.index = index;
  f.traits = format(flags, 32, depthBits);
  f.sampleBuffers = sampleBuffers;
  f.samples = samples;
  return f;
}
}  // namespace

// Counts above four or below two are rejected, and a format must also have a sample buffer and
// pass the candidate flags. The score only separates formats of equal sample count:
// generic-accelerated with four samples (1072) still beats hardware with two (2072).
TEST(MultisampledPixelFormat, FourSamplesWinThenFewerNeverMoreThenTheBestScore) {
  struct Case {
    const char* name;
    std::vector<SampledPixelFormat> formats;
    int expected;
  } cases[] = {
      {"none listed", {}, 0},
      {"four among two and eight", {sampled(3, kHardware, 2), sampled(7, kHardware, 8), sampled(9, kHardware, 4)}, 9},
      {"only two", {sampled(5, kHardware, 2)}, 5},
      {"only more than four", {sampled(5, kHardware, 8), sampled(6, kHardware, 16)}, 0},
      {"one sample is no smoothing", {sampled(5, kHardware, 1)}, 0},
      {"no sample buffer", {sampled(5, kHardware, 4, 24, 0)}, 0},
      {"not double-buffered", {sampled(5, kDrawToWindow | kSupportOpenGl, 4)}, 0},
      {"the deeper depth among fours", {sampled(2, kHardware, 4, 16), sampled(4, kHardware, 4, 24)}, 4},
      {"hardware over software at four", {sampled(2, kSoftware, 4), sampled(4, kHardware, 4)}, 4},
      {"the first of equals", {sampled(2, kHardware, 4), sampled(4, kHardware, 4)}, 2},
      {"more samples before a better score", {sampled(2, kHardware, 2), sampled(4, kGenericAccel, 4)}, 4},
  };
  for (const Case& c : cases) EXPECT_EQ(chooseMultisampledPixelFormat(c.formats), c.expected) << c.name;
}
