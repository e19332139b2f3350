// The glow in the real saver, read back from OpenGL: the same still rain
// (picture_capture --still) with "Glow" Off, Automatic, Soft and Strong, full
// screen and in the preview. On this software renderer Automatic draws the
// very frame Off draws; Soft and Strong brighten the surroundings of the heads
// and leave most of the background as it is.
#include <gtest/gtest.h>
#include <windows.h>

#include <map>
#include <string>

#include "effect/GlowLook.h"
#include "support/CapturedPicture.h"
#include "support/ConfigDialogDriver.h"
#include "support/SaverProcess.h"
#include "support/SettingNumbers.h"

using namespace wine_test;

namespace {
struct Comparison {
  std::size_t changed = 0;  // pixels that differ
  double brightness = 0.0;  // the sum of every sample, against the first frame's
};

Comparison compare(const CapturedPicture& reference, const CapturedPicture& other) {
  Comparison result;
  double referenceSum = 0.0, otherSum = 0.0;
  for (std::size_t i = 0; i + 2 < reference.rgb.size(); i += 3) {
    result.changed += reference.rgb[i] != other.rgb[i] || reference.rgb[i + 1] != other.rgb[i + 1] ||
                      reference.rgb[i + 2] != other.rgb[i + 2];
    referenceSum += reference.rgb[i] + reference.rgb[i + 1] + reference.rgb[i + 2];
    otherSum += other.rgb[i] + other.rgb[i + 1] + other.rgb[i + 2];
  }
  result.brightness = referenceSum > 0.0 ? otherSum / referenceSum : 0.0;
  return result;
}

// The still rain's frame at two seconds with each glow, in `mode` (fullscreen or preview).
std::map<int, CapturedPicture> framesWithEachGlow(const std::string& mode) {
  deleteSettingsKey();
  // The noise and the lines draw from the randomness every frame: left out, so the frames compare.
  stored::putInteger(numberOf(&GlyphRainSettings::backgroundNoise), 0);
  stored::putInteger(numberOf(&GlyphRainSettings::backgroundLines), 0);
  const std::string folder = captureFolder("glyphrain-glow");
  std::map<int, CapturedPicture> frames;
  for (const int glow : {kGlowOff, kGlowAutomatic, kGlowSoft, kGlowStrong}) {
    stored::putInteger(numberOf(&GlyphRainSettings::glow), glow);
    const CapturedRun run = runPictureCapture("--still=2027 " + mode + " \"" + folder + "\" 2");
    EXPECT_TRUE(run.started);
    EXPECT_EQ(run.exitCode, 0u) << run.output;
    const std::string file = folder + "\\" + mode + "-2s.ppm";
    EXPECT_TRUE(readCapturedPicture(file, frames[glow])) << file;
    DeleteFileA(file.c_str());
  }
  deleteSettingsKey();
  return frames;
}

void expectGlowOnlyWhereAsked(std::map<int, CapturedPicture>& frames) {
  const CapturedPicture& off = frames[kGlowOff];
  ASSERT_FALSE(off.rgb.empty());
  for (int glow : {kGlowAutomatic, kGlowSoft, kGlowStrong}) ASSERT_EQ(frames[glow].rgb.size(), off.rgb.size()) << glow;
  EXPECT_EQ(compare(off, frames[kGlowAutomatic]).changed, 0u) << "Automatic does not glow on a software renderer";
  const Comparison soft = compare(off, frames[kGlowSoft]);
  const Comparison strong = compare(off, frames[kGlowStrong]);
  const std::size_t pixels = off.rgb.size() / 3;
  EXPECT_GT(soft.changed, pixels / 200) << "light around the heads";
  EXPECT_LT(strong.changed, pixels * 3 / 4) << "the background far from every head stays as it is";
  EXPECT_GT(soft.brightness, 1.002);
  EXPECT_GT(strong.brightness, soft.brightness) << "Strong gives more light than Soft";
}
}  // namespace

TEST(GlowCapture, FullScreenTheHeadsGlowOnlyWithSoftOrStrong) {
  std::map<int, CapturedPicture> frames = framesWithEachGlow("fullscreen");
  expectGlowOnlyWhereAsked(frames);
}

TEST(GlowCapture, ThePreviewGlowsToo) {
  std::map<int, CapturedPicture> frames = framesWithEachGlow("preview");
  expectGlowOnlyWhereAsked(frames);
}
