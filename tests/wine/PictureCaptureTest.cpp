// The glyph rain in a preview window, seen through OpenGL read-back (a child
// window's frames do not reach X screenshots under Wine): the picture capture
// driver runs the real saver run with the real effect inside its own host
// window and writes two frames.
#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "base/ProductTexts.h"
#include "effect/ColorThemes.h"
#include "shell/DialogIds.h"
#include "shell/SmoothEdges.h"
#include "support/CapturedPicture.h"
#include "support/CapturedProcess.h"
#include "support/ConfigDialogDriver.h"
#include "support/SaverProcess.h"
#include "support/SettingNumbers.h"
#include "base/WideText.h"

using namespace wine_test;

namespace {
using Frame = CapturedPicture;

Frame readPpm(const std::string& path) {
  Frame frame;
  readCapturedPicture(path, frame);
  return frame;
}

}  // namespace

TEST(PictureCapture, PreviewShowsAMovingRain) {
  const std::string folder = captureFolder("glyphrain-capture");
  const CapturedRun run = runPictureCapture("preview \"" + folder + "\" 1 3");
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
  const std::string folder = captureFolder("glyphrain-capture");
  const CapturedRun run = runPictureCapture("preview-resized \"" + folder + "\" 1 3");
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

// A look of one's own, end to end: chosen in the real dialog, stored by OK, and
// drawn by a full-screen run of the real rain (the run /s makes, read back
// from OpenGL by the capture driver). The frames are taken at 9 s, once the
// start-up message and the logo (in colours of their own) have faded.
namespace {

struct LookCount {
  std::size_t pixels = 0;
  std::size_t background = 0;   // within 3 of the theme's background in every channel
  std::size_t pictureOnly = 0;  // green well above red: the picture's cyan signs tinted amber, which white signs cannot give
  std::size_t tailHue = 0;      // of those, blue a small share of green (the base colour's hue)
  std::size_t headHue = 0;      // and blue a large share of green (the highlight's hue)
};

LookCount countLook(const Frame& frame, COLORREF background) {
  LookCount count;
  for (std::size_t i = 0; i + 2 < frame.rgb.size(); i += 3) {
    const int r = frame.rgb[i], g = frame.rgb[i + 1], b = frame.rgb[i + 2];
    ++count.pixels;
    if (std::abs(r - GetRValue(background)) <= 3 && std::abs(g - GetGValue(background)) <= 3 &&
        std::abs(b - GetBValue(background)) <= 3)
      ++count.background;
    if (g > r + 40) {
      ++count.pictureOnly;
      if (g > 60 && b * 10 < g * 3) ++count.tailHue;
      if (g > 60 && b * 10 > g * 6) ++count.headHue;
    }
  }
  return count;
}

std::wstring widened(const std::string& text) { return std::wstring(text.begin(), text.end()); }

std::string childTexts(HWND window) {
  std::string texts;
  for (HWND child = GetWindow(window, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
    texts += windowText(child) + "\n";
  return texts;
}

class OwnLookRun : public ::testing::Test {
 protected:
  void SetUp() override { deleteSettingsKey(); }
  void TearDown() override { deleteSettingsKey(); }
};

TEST_F(OwnLookRun, AThemeAndAPictureChosenInTheDialogShowInAFullScreenRun) {
  const std::string picture = besideTestProgram("glyph-picture.png");
  {
    ConfigDialog dialog;
    ASSERT_TRUE(dialog.ready());
    HWND glyph = dialog.glyphPage();
    EXPECT_FALSE(IsWindowEnabled(GetDlgItem(glyph, IDC_CHOOSE_PICTURE)));
    dialog.selectTab(1);  // the theme is on the looks page
    chooseListEntry(dialog.looksPage(), IDC_COLOR_THEME, kAmberTheme, CBN_SELENDOK);
    dialog.selectTab(0);
    // Choosing the set enables its button, which opens the chooser.
    postListEntry(glyph, IDC_CHARACTER_SET, kOwnPicture, CBN_SELENDOK);
    const DWORD start = GetTickCount();
    while (!IsWindowEnabled(GetDlgItem(glyph, IDC_CHOOSE_PICTURE)) && GetTickCount() - start < 5000) Sleep(20);
    ASSERT_TRUE(IsWindowEnabled(GetDlgItem(glyph, IDC_CHOOSE_PICTURE)));
    postClick(glyph, IDC_CHOOSE_PICTURE);
    ASSERT_EQ(pickInFileChooser(dialog, plainText(texts::kPictureChooserTitle), widened(picture)), "");
    ASSERT_EQ(dialog.pressOk(), 0u);
  }
  EXPECT_EQ(stored::integer(numberOf(&GlyphRainSettings::characterSet)), static_cast<DWORD>(kOwnPicture));
  EXPECT_EQ(stored::text(numberOf(&GlyphRainSettings::picturePath)), picture);
  EXPECT_EQ(stored::integer(numberOf(&GlyphRainSettings::colorTheme)), static_cast<DWORD>(kAmberTheme));

  const std::string folder = captureFolder("glyphrain-capture");
  const CapturedRun run =
      runPictureCapture("fullscreen \"" + folder + "\" 9");
  ASSERT_TRUE(run.started);
  ASSERT_EQ(run.exitCode, 0u) << run.output;
  const Frame frame = readPpm(folder + "\\fullscreen-9s.ppm");
  ASSERT_FALSE(frame.rgb.empty());
  const LookCount look = countLook(frame, themeColors(kAmberTheme)->background);
  EXPECT_GT(look.background, look.pixels / 5) << "the amber theme's background";
  EXPECT_GT(look.pictureOnly, 500u) << "signs only the picture has";
  EXPECT_GT(look.tailHue, 100u) << "tails in the theme's base colour";
  EXPECT_GT(look.headHue, 20u) << "heads in the theme's highlight colour";
  DeleteFileA((folder + "\\fullscreen-9s.ppm").c_str());

  // The system's small preview shows the same look.
  const CapturedRun preview =
      runPictureCapture("preview \"" + folder + "\" 9");
  ASSERT_EQ(preview.exitCode, 0u) << preview.output;
  const Frame small = readPpm(folder + "\\preview-9s.ppm");
  ASSERT_FALSE(small.rgb.empty());
  const LookCount smallLook = countLook(small, themeColors(kAmberTheme)->background);
  EXPECT_GT(smallLook.background, smallLook.pixels / 5);
  EXPECT_GT(smallLook.pictureOnly, 100u) << "signs only the picture has";
  DeleteFileA((folder + "\\preview-9s.ppm").c_str());
}

// A picture whose name the code page cannot hold ("a picture of rain" in
// Japanese): chosen in the dialog, stored by its long name, and drawn by a run.
TEST_F(OwnLookRun, APictureWithAJapaneseNameIsStoredByItsLongNameAndDrawnByARun) {
  wchar_t folder[MAX_PATH] = {};
  GetTempPathW(MAX_PATH, folder);
  const std::wstring picture = std::wstring(folder) + L"\x96e8\x306e\x7d75.png";
  ASSERT_TRUE(CopyFileW(wideOf(besideTestProgram("glyph-picture.png")).c_str(), picture.c_str(), FALSE));
  {
    ConfigDialog dialog;
    ASSERT_TRUE(dialog.ready());
    HWND glyph = dialog.glyphPage();
    chooseListEntry(dialog.looksPage(), IDC_COLOR_THEME, kAmberTheme, CBN_SELENDOK);
    postListEntry(glyph, IDC_CHARACTER_SET, kOwnPicture, CBN_SELENDOK);
    const DWORD start = GetTickCount();
    while (!IsWindowEnabled(GetDlgItem(glyph, IDC_CHOOSE_PICTURE)) && GetTickCount() - start < 5000) Sleep(20);
    postClick(glyph, IDC_CHOOSE_PICTURE);
    ASSERT_EQ(pickInFileChooser(dialog, plainText(texts::kPictureChooserTitle), picture), "");
    ASSERT_EQ(dialog.pressOk(), 0u);
  }
  EXPECT_EQ(stored::utf8Text(numberOf(&GlyphRainSettings::picturePath)), utf8OfWide(picture));

  const std::string captures = captureFolder("glyphrain-capture");
  const CapturedRun run = runPictureCapture("fullscreen \"" + captures + "\" 9");
  ASSERT_TRUE(run.started);
  ASSERT_EQ(run.exitCode, 0u) << run.output;
  const Frame frame = readPpm(captures + "\\fullscreen-9s.ppm");
  ASSERT_FALSE(frame.rgb.empty());
  EXPECT_GT(countLook(frame, themeColors(kAmberTheme)->background).pictureOnly, 500u) << "signs only the picture has";
  DeleteFileA((captures + "\\fullscreen-9s.ppm").c_str());
  DeleteFileW(picture.c_str());
}

// "Keep the picture's colors": offered only for the picture's set, stored by
// OK, and the run then shows the picture's cyan signs in their own colour on
// the amber theme, which tints them otherwise.
TEST_F(OwnLookRun, ThePicturesOwnColoursAreKeptWhenAsked) {
  const std::string picture = besideTestProgram("glyph-picture.png");
  stored::putText(numberOf(&GlyphRainSettings::picturePath), picture);
  {
    ConfigDialog dialog;
    ASSERT_TRUE(dialog.ready());
    HWND glyph = dialog.glyphPage();
    EXPECT_FALSE(IsWindowEnabled(GetDlgItem(glyph, IDC_KEEP_PICTURE_COLOURS))) << "only with the picture's set";
    chooseListEntry(glyph, IDC_CHARACTER_SET, kOwnPicture, CBN_SELENDOK);
    EXPECT_TRUE(IsWindowEnabled(GetDlgItem(glyph, IDC_KEEP_PICTURE_COLOURS)));
    EXPECT_EQ(checkOf(glyph, IDC_KEEP_PICTURE_COLOURS), BST_UNCHECKED) << "off by default";
    click(glyph, IDC_KEEP_PICTURE_COLOURS);
    ASSERT_EQ(dialog.pressOk(), 0u);
  }
  EXPECT_EQ(stored::integer(numberOf(&GlyphRainSettings::keepPictureColours)), 1u);
  EXPECT_EQ(stored::integer(numberOf(&GlyphRainSettings::characterSet)), static_cast<DWORD>(kOwnPicture));

  const ThemeColors& amber = *themeColors(kAmberTheme);
  stored::putInteger(numberOf(&GlyphRainSettings::backgroundColor), amber.background);
  stored::putInteger(numberOf(&GlyphRainSettings::baseColor), amber.base);
  stored::putInteger(numberOf(&GlyphRainSettings::highlightColor), amber.highlight);
  const std::string folder = captureFolder("glyphrain-capture");
  std::size_t cyan[2] = {};  // pixels of the picture's cyan
  for (const DWORD kept : {0u, 1u}) {
    stored::putInteger(numberOf(&GlyphRainSettings::keepPictureColours), kept);
    const CapturedRun run = runPictureCapture("fullscreen \"" + folder + "\" 9");
    ASSERT_EQ(run.exitCode, 0u) << run.output;
    const Frame frame = readPpm(folder + "\\fullscreen-9s.ppm");
    DeleteFileA((folder + "\\fullscreen-9s.ppm").c_str());
    ASSERT_FALSE(frame.rgb.empty());
    for (std::size_t i = 0; i + 2 < frame.rgb.size(); i += 3)
      cyan[kept] += frame.rgb[i + 1] > 60 && std::abs(frame.rgb[i + 1] - frame.rgb[i + 2]) <= 12;  // as blue as green
  }
  EXPECT_LT(cyan[0], 100u) << "amber tints the signs: green tails, heads bluer but less blue than green";
  EXPECT_GT(cyan[1], 500u) << "the picture's own cyan";
}

// A file of `bytes` zero bytes (sparse where the file system allows) named `path`.
bool writeLongFile(const std::string& path, LONGLONG bytes) {
  HANDLE file = CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  LARGE_INTEGER end;
  end.QuadPart = bytes;
  const bool written = SetFilePointerEx(file, end, nullptr, FILE_BEGIN) && SetEndOfFile(file);
  CloseHandle(file);
  return written;
}

// Choosing a picture that cannot serve is refused at once, naming it and the
// true reason; the picture chosen before stays.
TEST_F(OwnLookRun, ChoosingAPictureThatCannotServeInTheDialogKeepsTheEarlierOne) {
  const std::string picture = besideTestProgram("glyph-picture.png");
  const std::string oversized = besideTestProgram("glyph-picture-oversized.png");
  ASSERT_TRUE(writeLongFile(oversized, LONGLONG{70} << 20));
  const struct {
    std::string chosen;
    std::vector<std::string> said;
  } cases[] = {
      {besideTestProgram("glyph-picture-damaged.png"), {"cannot be used: it is damaged"}},
      {oversized, {"is too large", "holds 70 MB", "at most 65 MB"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.chosen);
    stored::putInteger(numberOf(&GlyphRainSettings::characterSet), kOwnPicture);
    stored::putText(numberOf(&GlyphRainSettings::picturePath), picture);
    ConfigDialog dialog;
    ASSERT_TRUE(dialog.ready());
    HWND glyph = dialog.glyphPage();
    ASSERT_TRUE(IsWindowEnabled(GetDlgItem(glyph, IDC_CHOOSE_PICTURE)));
    postClick(glyph, IDC_CHOOSE_PICTURE);
    ASSERT_EQ(pickInFileChooser(dialog, plainText(texts::kPictureChooserTitle), widened(c.chosen)), "");
    HWND message = dialog.waitForOtherDialog(IDOK, 10000);
    ASSERT_NE(message, nullptr) << "no message about the picture";
    EXPECT_EQ(textOf(message), plainText(texts::kPictureRefusedCaption));
    const std::string text = childTexts(message);
    EXPECT_NE(text.find("\"" + c.chosen + "\""), std::string::npos) << text;
    for (const std::string& part : c.said) EXPECT_NE(text.find(part), std::string::npos) << text;
    EXPECT_NE(text.find("chosen before is kept"), std::string::npos) << text;
    PostMessageA(message, WM_COMMAND, IDOK, 0);
    const DWORD start = GetTickCount();
    while (IsWindow(message) && GetTickCount() - start < 10000) Sleep(20);
    ASSERT_EQ(dialog.pressOk(), 0u);
    EXPECT_EQ(stored::text(numberOf(&GlyphRainSettings::picturePath)), picture);
    EXPECT_EQ(stored::integer(numberOf(&GlyphRainSettings::characterSet)), static_cast<DWORD>(kOwnPicture));
  }
  DeleteFileA(oversized.c_str());
}

// A still frame of the full-screen run at 1 s (the notice shown) and at 9 s
// (faded), with what the run put up in between besides its own window.
struct NoticeRun {
  Frame early, late;
  bool boxShown = false;
  DWORD exitCode = STILL_ACTIVE;
};

NoticeRun runStillForNotice(const std::string& folder) {
  NoticeRun result;
  SaverProcess run(besideTestProgram("picture_capture.exe"), "--still=2027 fullscreen \"" + folder + "\" 1 9");
  if (!run.started()) return result;
  result.boxShown = waitForVisibleWindow(run.processId(), "#32770", 4000) != nullptr;
  result.exitCode = run.waitForExit(60000);
  result.early = readPpm(folder + "\\fullscreen-1s.ppm");
  result.late = readPpm(folder + "\\fullscreen-9s.ppm");
  DeleteFileA((folder + "\\fullscreen-1s.ppm").c_str());
  DeleteFileA((folder + "\\fullscreen-9s.ppm").c_str());
  return result;
}

// A picture that is missing or damaged: the run never waits for anyone. It
// shows Rain1 at once, the same still rain that Rain1 chosen gives, with one
// line at the foot of the screen for its first seconds, and the stored choice
// stays.
TEST_F(OwnLookRun, AMissingOrDamagedPictureIsToldOverTheRainWhichShowsRain1) {
  const ThemeColors& amber = *themeColors(kAmberTheme);
  const auto storeLook = [&amber](int characterSet, const std::string& path) {
    deleteSettingsKey();
    stored::putInteger(numberOf(&GlyphRainSettings::characterSet), characterSet);
    if (!path.empty()) stored::putText(numberOf(&GlyphRainSettings::picturePath), path);
    stored::putInteger(numberOf(&GlyphRainSettings::backgroundColor), amber.background);
    stored::putInteger(numberOf(&GlyphRainSettings::baseColor), amber.base);
    stored::putInteger(numberOf(&GlyphRainSettings::highlightColor), amber.highlight);
    // The noise and the lines draw from the randomness every frame: left out, so the frames compare.
    stored::putInteger(numberOf(&GlyphRainSettings::backgroundNoise), 0);
    stored::putInteger(numberOf(&GlyphRainSettings::backgroundLines), 0);
  };
  const std::string folder = captureFolder("glyphrain-capture");
  storeLook(kRain1, "");
  const NoticeRun rain1 = runStillForNotice(folder);
  ASSERT_EQ(rain1.exitCode, 0u);
  ASSERT_FALSE(rain1.early.rgb.empty());

  for (const std::string& path : {besideTestProgram("glyph-picture-damaged.png"), std::string("Q:\\gone\\glyphs.png")}) {
    SCOPED_TRACE(path);
    storeLook(kOwnPicture, path);
    const NoticeRun run = runStillForNotice(folder);
    EXPECT_FALSE(run.boxShown) << "a box that waits for a click";
    ASSERT_EQ(run.exitCode, 0u);
    ASSERT_EQ(run.early.rgb.size(), rain1.early.rgb.size());
    ASSERT_EQ(run.late.rgb.size(), rain1.late.rgb.size());
    // The notice: pixels changed at the foot of the screen only.
    std::size_t atFoot = 0, elsewhere = 0;
    for (std::size_t i = 0; i + 2 < run.early.rgb.size(); i += 3) {
      if (std::equal(&run.early.rgb[i], &run.early.rgb[i] + 3, &rain1.early.rgb[i])) continue;
      const std::size_t row = i / 3 / static_cast<std::size_t>(run.early.width);
      (row * 10 >= static_cast<std::size_t>(run.early.height) * 9 ? atFoot : elsewhere) += 1;
    }
    EXPECT_GT(atFoot, 300u) << "a line of text at the foot";
    EXPECT_EQ(elsewhere, 0u) << "the same Rain1 rain above it";
    EXPECT_TRUE(run.late.rgb == rain1.late.rgb) << "the notice fades with the message";
    const LookCount look = countLook(run.late, amber.background);
    EXPECT_GT(look.background, look.pixels / 5);
    EXPECT_EQ(look.pictureOnly, 0u) << "none of the picture's signs";
    EXPECT_EQ(stored::integer(numberOf(&GlyphRainSettings::characterSet)), static_cast<DWORD>(kOwnPicture));
    EXPECT_EQ(stored::text(numberOf(&GlyphRainSettings::picturePath)), path);
  }
}

}  // namespace

// The same still rain (picture_capture --still) full screen with "Smooth
// edges" off and on: on, the driver's multisampling softens the solid glyphs'
// edges and, on this software renderer, the flat glyphs are filtered from
// their texture's smaller levels too; the background stays as it is, and the
// picture's colour as a whole stays what it was.
TEST(PictureCapture, SmoothEdgesOnSoftensTheGlyphsOfTheSameStillRainAndKeepsItsColour) {
  deleteSettingsKey();
  // The noise and the lines draw from the randomness every frame: left out, so the frames compare.
  stored::putInteger(numberOf(&GlyphRainSettings::backgroundNoise), 0);
  stored::putInteger(numberOf(&GlyphRainSettings::backgroundLines), 0);
  const std::string folder = captureFolder("glyphrain-capture");
  Frame frames[2];
  for (const int smoothEdges : {kSmoothEdgesOff, kSmoothEdgesOn}) {
    stored::putInteger(numberOf(&SaverFramework::smoothEdges), smoothEdges);
    const CapturedRun run = runPictureCapture("--still=2027 fullscreen \"" + folder + "\" 2");
    ASSERT_TRUE(run.started);
    ASSERT_EQ(run.exitCode, 0u) << run.output;
    frames[smoothEdges] = readPpm(folder + "\\fullscreen-2s.ppm");
    DeleteFileA((folder + "\\fullscreen-2s.ppm").c_str());
    ASSERT_FALSE(frames[smoothEdges].rgb.empty());
  }
  deleteSettingsKey();
  const Frame& off = frames[kSmoothEdgesOff];
  const Frame& on = frames[kSmoothEdgesOn];
  ASSERT_EQ(off.rgb.size(), on.rgb.size());
  std::size_t changed = 0;
  double offSum = 0.0, onSum = 0.0;
  for (std::size_t i = 0; i < off.rgb.size(); i += 3) {
    changed += off.rgb[i] != on.rgb[i] || off.rgb[i + 1] != on.rgb[i + 1] || off.rgb[i + 2] != on.rgb[i + 2];
    offSum += off.rgb[i] + off.rgb[i + 1] + off.rgb[i + 2];
    onSum += on.rgb[i] + on.rgb[i + 1] + on.rgb[i + 2];
  }
  const std::size_t pixels = off.rgb.size() / 3;
  EXPECT_GT(changed, pixels / 1000) << "some edges are softened";
  EXPECT_LT(changed, pixels / 3) << "only the glyphs change, not the background between them";
  EXPECT_NEAR(onSum / offSum, 1.0, 0.01) << "the picture keeps its colour";
}
