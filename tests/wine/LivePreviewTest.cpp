// The live previews of the glyph options and looks pages, through the real
// dialog: the rain moves in the sample's place, follows a control at once, and
// draws nothing while its page is hidden or the dialog minimised. The picture is read from
// the screen (the page paints it with GDI); the frames drawn are counted by
// the preview's hidden surface.
#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <vector>

#include "config/GlyphPreview.h"
#include "effect/ColorThemes.h"
#include "effect/GlowLook.h"
#include "effect/GlyphRainSettings.h"
#include "shell/DialogIds.h"
#include "base/ProductTexts.h"
#include "effect/CharacterSets.h"
#include "support/ConfigDialogDriver.h"
#include "support/ProgramResources.h"
#include "support/SaverProcess.h"
#include "support/SettingNumbers.h"

using namespace wine_test;

namespace {

class LivePreviewTest : public ::testing::Test {
 protected:
  void SetUp() override { deleteSettingsKey(); }
  void TearDown() override { deleteSettingsKey(); }
};

struct SurfaceSearch {
  HWND page;
  HWND found;
};

BOOL CALLBACK findSurface(HWND window, LPARAM context) {
  auto* search = reinterpret_cast<SurfaceSearch*>(context);
  char name[64] = {};
  GetClassNameA(window, name, sizeof name);
  if (std::string(name) != kPreviewSurfaceClass || GetPropA(window, kPreviewPageProperty) != search->page) return TRUE;
  search->found = window;
  return FALSE;
}

// The hidden surface of the page's preview among the dialog thread's windows;
// polled (a page's preview makes it when the page is first shown).
HWND previewSurface(HWND dialog, HWND page) {
  const DWORD thread = GetWindowThreadProcessId(dialog, nullptr);
  for (int i = 0; i < 100; ++i) {
    SurfaceSearch search{page, nullptr};
    EnumThreadWindows(thread, findSurface, reinterpret_cast<LPARAM>(&search));
    if (search.found) return search.found;
    Sleep(50);
  }
  return nullptr;
}

std::uintptr_t framesDrawn(HWND surface) {
  return reinterpret_cast<std::uintptr_t>(GetPropA(surface, kPreviewFramesProperty));
}

// The frames drawn over `ms` milliseconds.
std::uintptr_t framesDrawnOver(HWND surface, DWORD ms) {
  const std::uintptr_t before = framesDrawn(surface);
  Sleep(ms);
  return framesDrawn(surface) - before;
}

// The sample's place on the screen, inside its frame, as 0x00BBGGRR colours.
std::vector<COLORREF> previewPicture(HWND page) {
  RECT area{};
  GetWindowRect(GetDlgItem(page, IDC_GLYPH_SAMPLE), &area);
  InflateRect(&area, -1, -1);
  const int width = area.right - area.left, height = area.bottom - area.top;
  std::vector<COLORREF> pixels;
  HDC screen = GetDC(nullptr);
  HDC memory = CreateCompatibleDC(screen);
  HBITMAP bitmap = CreateCompatibleBitmap(screen, width, height);
  HGDIOBJ old = SelectObject(memory, bitmap);
  BitBlt(memory, 0, 0, width, height, screen, area.left, area.top, SRCCOPY);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) pixels.push_back(GetPixel(memory, x, y));
  SelectObject(memory, old);
  DeleteObject(bitmap);
  DeleteDC(memory);
  ReleaseDC(nullptr, screen);
  return pixels;
}

int differingPixels(const std::vector<COLORREF>& a, const std::vector<COLORREF>& b) {
  int differing = 0;
  for (std::size_t i = 0; i < std::min(a.size(), b.size()); ++i) differing += a[i] != b[i];
  return differing;
}

// The colour most of the picture shows: its background.
COLORREF mostCommon(const std::vector<COLORREF>& pixels) {
  std::map<COLORREF, int> counts;
  for (COLORREF p : pixels) ++counts[p];
  return std::max_element(counts.begin(), counts.end(), [](auto& a, auto& b) { return a.second < b.second; })->first;
}

COLORREF backgroundOnceItShows(HWND page, COLORREF expected, DWORD timeoutMs) {
  COLORREF seen = CLR_INVALID;
  for (DWORD waited = 0; waited <= timeoutMs; waited += 100) {
    seen = mostCommon(previewPicture(page));
    if (seen == expected) break;
    Sleep(100);
  }
  return seen;
}

TEST_F(LivePreviewTest, TheRainMovesAndTakesAChangedControlAtOnce) {
  ConfigDialog dialog;
  ASSERT_TRUE(dialog.ready());
  const GlyphRainSettings defaults;
  // The glyph options page, shown first, then the looks page, whose theme both follow.
  for (int tab : {0, 1}) {
    SCOPED_TRACE(tab);
    dialog.selectTab(tab);
    HWND page = tab == 0 ? dialog.glyphPage() : dialog.looksPage();
    HWND surface = previewSurface(dialog.dialog(), page);
    ASSERT_NE(surface, nullptr);
    EXPECT_GE(framesDrawnOver(surface, 2000), 10u) << "about 15 frames a second";
    EXPECT_EQ(backgroundOnceItShows(page, defaults.backgroundColor, 5000), defaults.backgroundColor);
    const std::vector<COLORREF> first = previewPicture(page);
    Sleep(500);
    const std::vector<COLORREF> later = previewPicture(page);
    EXPECT_GT(differingPixels(first, later), 50) << "the rain moved";
  }
  chooseListEntry(dialog.looksPage(), IDC_COLOR_THEME, kCrimsonTheme, CBN_SELENDOK);
  EXPECT_EQ(backgroundOnceItShows(dialog.looksPage(), themeColors(kCrimsonTheme)->background, 1000),
            themeColors(kCrimsonTheme)->background);
  dialog.selectTab(0);
  EXPECT_EQ(backgroundOnceItShows(dialog.glyphPage(), themeColors(kCrimsonTheme)->background, 1000),
            themeColors(kCrimsonTheme)->background);
  EXPECT_EQ(dialog.pressCancel(), 0u);
}

// Only the shown page's preview draws: none while a page without one is
// shown or the dialog is minimised.
TEST_F(LivePreviewTest, ItDrawsNothingWhileItsPageIsHiddenOrTheDialogMinimised) {
  ConfigDialog dialog;
  ASSERT_TRUE(dialog.ready());
  HWND glyphSurface = previewSurface(dialog.dialog(), dialog.glyphPage());
  ASSERT_NE(glyphSurface, nullptr);
  ASSERT_GT(framesDrawnOver(glyphSurface, 1000), 0u);

  dialog.selectTab(1);
  HWND looksSurface = previewSurface(dialog.dialog(), dialog.looksPage());
  ASSERT_NE(looksSurface, nullptr);
  Sleep(300);  // a frame due may still come
  EXPECT_EQ(framesDrawnOver(glyphSurface, 1500), 0u) << "the looks page is shown";
  EXPECT_GT(framesDrawnOver(looksSurface, 1000), 5u) << "the looks page's own preview runs";
  dialog.selectTab(2);
  Sleep(300);
  EXPECT_EQ(framesDrawnOver(glyphSurface, 1000) + framesDrawnOver(looksSurface, 500), 0u) << "the music page is shown";
  dialog.selectTab(0);
  EXPECT_GT(framesDrawnOver(glyphSurface, 1000), 5u) << "its page is shown again";
  EXPECT_EQ(framesDrawnOver(looksSurface, 1000), 0u) << "the looks page is hidden";

  PostMessageA(dialog.dialog(), WM_SYSCOMMAND, SC_MINIMIZE, 0);
  Sleep(500);
  ASSERT_TRUE(IsIconic(dialog.dialog()));
  EXPECT_EQ(framesDrawnOver(glyphSurface, 1500), 0u) << "the dialog is minimised";
  PostMessageA(dialog.dialog(), WM_SYSCOMMAND, SC_RESTORE, 0);
  Sleep(300);
  EXPECT_GT(framesDrawnOver(glyphSurface, 1000), 5u) << "the dialog is restored";
  EXPECT_EQ(dialog.pressCancel(), 0u);
}

// The share of the picture that shows exactly the background colour, over a few frames.
double backgroundShare(HWND page, COLORREF background) {
  double share = 0.0;
  constexpr int kPictures = 4;
  for (int i = 0; i < kPictures; ++i) {
    const std::vector<COLORREF> pixels = previewPicture(page);
    share += static_cast<double>(std::count(pixels.begin(), pixels.end(), background)) /
             static_cast<double>(pixels.size()) / kPictures;
    Sleep(250);
  }
  return share;
}

// The looks page's preview is large enough for the glow to show: the light
// around the heads covers more and more of the plain background with Soft and
// Strong (the rain itself is random, so only a large difference counts).
TEST_F(LivePreviewTest, TheLooksPagesPreviewGlowsWithSoftAndStrong) {
  stored::putInteger(numberOf(&GlyphRainSettings::backgroundNoise), 0);
  stored::putInteger(numberOf(&GlyphRainSettings::backgroundLines), 0);
  stored::putInteger(numberOf(&GlyphRainSettings::glow), kGlowOff);
  ConfigDialog dialog;
  ASSERT_TRUE(dialog.ready());
  dialog.selectTab(1);
  HWND looks = dialog.looksPage();
  ASSERT_NE(previewSurface(dialog.dialog(), looks), nullptr);
  const GlyphRainSettings defaults;
  ASSERT_EQ(backgroundOnceItShows(looks, defaults.backgroundColor, 5000), defaults.backgroundColor);
  std::map<int, double> plain;
  for (int glow : {kGlowOff, kGlowSoft, kGlowStrong}) {
    chooseListEntry(looks, IDC_GLOW, placeOfNumber(kGlowChoices, glow), CBN_SELENDOK);
    Sleep(1500);  // the scene made again with this glow
    plain[glow] = backgroundShare(looks, defaults.backgroundColor);
  }
  std::printf("background share of the looks page's preview: Off %.3f, Soft %.3f, Strong %.3f\n", plain[kGlowOff],
              plain[kGlowSoft], plain[kGlowStrong]);
  EXPECT_GT(plain[kGlowOff], 0.3) << "without glow most of the preview is background";
  EXPECT_LT(plain[kGlowSoft], plain[kGlowOff] * 0.8) << "Soft lights the heads' surroundings";
  EXPECT_LT(plain[kGlowStrong], plain[kGlowSoft]) << "Strong lights more of them";
  EXPECT_EQ(dialog.pressCancel(), 0u);
}

// A set whose scene cannot be made (its glyph meshes damaged) shows the still
// sample, and the rain runs again for a set that can.
TEST_F(LivePreviewTest, ASetWhoseSceneCannotBeMadeShowsTheStillSampleAndAnotherSetRuns) {
  char temp[MAX_PATH] = {};
  GetTempPathA(MAX_PATH, temp);
  const std::string folder = std::string(temp) + "glyphrain-preview-damaged\\";
  CreateDirectoryA(folder.c_str(), nullptr);
  const std::string program = folder + "glyphrain.scr";
  ASSERT_TRUE(CopyFileA(besideTestProgram("glyphrain.scr").c_str(), program.c_str(), FALSE));
  ASSERT_TRUE(replaceResource(program, plainText(texts::kRain1MeshesResource), std::string(40, '\x7F')));
  {
    ConfigDialog dialog(program);
    ASSERT_TRUE(dialog.ready());
    HWND glyph = dialog.glyphPage();
    HWND surface = previewSurface(dialog.dialog(), glyph);
    ASSERT_NE(surface, nullptr);
    EXPECT_EQ(framesDrawnOver(surface, 1000), 0u) << "the default set, Rain1, has no scene";
    const GlyphRainSettings defaults;
    EXPECT_EQ(backgroundOnceItShows(glyph, defaults.backgroundColor, 5000), defaults.backgroundColor);
    const std::vector<COLORREF> still = previewPicture(glyph);
    int lit = 0;
    for (COLORREF p : still) lit += GetGValue(p) > 120;
    EXPECT_GT(lit, 40) << "the still sample's signs";

    ASSERT_EQ(listTextOf(glyph, IDC_CHARACTER_SET, kRain2), "Rain2");
    chooseListEntry(glyph, IDC_CHARACTER_SET, kRain2, CBN_SELENDOK);
    EXPECT_GT(framesDrawnOver(surface, 1500), 5u) << "Rain2's scene runs";
    EXPECT_GT(differingPixels(still, previewPicture(glyph)), 50);
    EXPECT_EQ(dialog.pressCancel(), 0u);
  }
  DeleteFileA(program.c_str());
  RemoveDirectoryA(folder.c_str());
}

}  // namespace
