// The glyph rain in a preview window, seen through OpenGL read-back (a child
// window's frames do not reach X screenshots under Wine): the picture capture
// driver runs the real saver run with the real effect inside its own host
// window and writes two frames.
#include <gtest/gtest.h>
#include <windows.h>

#include <set>
#include <string>
#include <vector>

#include "support/CapturedPicture.h"
#include "support/CapturedProcess.h"
#include "support/SaverProcess.h"

using namespace wine_test;

namespace {
using Frame = CapturedPicture;

Frame readPpm(const std::string& path) {
  Frame frame;
  readCapturedPicture(path, frame);
  return frame;
}

std::string temporaryFolder() {
  char path[MAX_PATH] = {};
  GetTempPathA(MAX_PATH, path);
  std::string folder = std::string(path) + "glyphrain-capture";
  CreateDirectoryA(folder.c_str(), nullptr);
  return folder;
}
}  // namespace

TEST(PictureCapture, PreviewShowsAMovingRain) {
  const std::string folder = temporaryFolder();
  const std::string command = "\"" + besideTestProgram("picture_capture.exe") + "\" preview \"" + folder + "\" 1 3";
  const CapturedRun run = runCaptured(command, 60000);
  ASSERT_TRUE(run.started);
  ASSERT_EQ(run.exitCode, 0u) << run.output;

  const Frame early = readPpm(folder + "\\preview-1s.ppm");
  const Frame later = readPpm(folder + "\\preview-3s.ppm");
  ASSERT_FALSE(early.rgb.empty());
  ASSERT_FALSE(later.rgb.empty());
  EXPECT_EQ(early.width, 320) << "the host window's client area";
  EXPECT_EQ(early.height, 240);

  // Glyphs in many shades over the background, not an empty or flat frame.
  std::set<unsigned> colours;
  for (std::size_t i = 0; i + 2 < early.rgb.size(); i += 3)
    colours.insert(early.rgb[i] << 16 | early.rgb[i + 1] << 8 | early.rgb[i + 2]);
  EXPECT_GT(colours.size(), 100u);

  // Two seconds later the rain has moved on: a good share of the pixels changed.
  ASSERT_EQ(later.rgb.size(), early.rgb.size());
  std::size_t changed = 0;
  for (std::size_t i = 0; i < early.rgb.size(); i += 3)
    if (early.rgb[i + 1] != later.rgb[i + 1]) ++changed;
  EXPECT_GT(changed, early.rgb.size() / 3 / 10);
  DeleteFileA((folder + "\\preview-1s.ppm").c_str());
  DeleteFileA((folder + "\\preview-3s.ppm").c_str());
}

TEST(PictureCapture, PreviewFollowsItsHostWhenTheHostIsResized) {
  const std::string folder = temporaryFolder();
  const std::string command =
      "\"" + besideTestProgram("picture_capture.exe") + "\" preview-resized \"" + folder + "\" 1 3";
  const CapturedRun run = runCaptured(command, 60000);
  ASSERT_TRUE(run.started);
  ASSERT_EQ(run.exitCode, 0u) << run.output;

  const Frame before = readPpm(folder + "\\preview-resized-1s.ppm");
  const Frame after = readPpm(folder + "\\preview-resized-3s.ppm");
  ASSERT_FALSE(before.rgb.empty());
  ASSERT_FALSE(after.rgb.empty());
  EXPECT_EQ(before.width, 320);
  EXPECT_EQ(before.height, 240);
  EXPECT_EQ(after.width, 480) << "the preview covers the host's new client area";
  EXPECT_EQ(after.height, 360);

  // The rain fills the new area too: the strip right of the old width holds
  // glyphs in many shades, not only the clear colour an old viewport leaves.
  std::set<unsigned> colours;
  for (int y = 0; y < after.height; ++y)
    for (int x = 320; x < after.width; ++x) {
      const std::size_t i = (static_cast<std::size_t>(y) * after.width + x) * 3;
      if (i + 2 < after.rgb.size()) colours.insert(after.rgb[i] << 16 | after.rgb[i + 1] << 8 | after.rgb[i + 2]);
    }
  EXPECT_GT(colours.size(), 30u);
  DeleteFileA((folder + "\\preview-resized-1s.ppm").c_str());
  DeleteFileA((folder + "\\preview-resized-3s.ppm").c_str());
}
