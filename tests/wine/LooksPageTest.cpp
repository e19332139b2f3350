// The looks page of the real configuration dialog, worked from outside like a
// user would: a look sets the controls of both pages, changing any option a
// look sets makes the look "Custom", "Reset to Defaults" gives Classic, and
// what OK stores.
#include <gtest/gtest.h>
#include <windows.h>
#include <commctrl.h>

#include <string>

#include "effect/ColorThemes.h"
#include "effect/GlowLook.h"
#include "effect/GlyphLooks.h"
#include "effect/GlyphRainSettings.h"
#include "shell/DialogIds.h"
#include "support/ConfigDialogDriver.h"
#include "support/SettingNumbers.h"

using namespace wine_test;

namespace {

class LooksPageTest : public ::testing::Test {
 protected:
  void SetUp() override { deleteSettingsKey(); }
  void TearDown() override { deleteSettingsKey(); }
};

constexpr int kArcadeLook = 5;
constexpr int kDrizzleLook = 2;

// The look stored as `number` and its place in the list.
const GlyphLookEntry& lookEntry(int number) { return *findEntry(glyphLookList(), number); }

// Picks the look in the list, on the looks page shown.
void chooseLook(ConfigDialog& dialog, int number) {
  dialog.selectTab(1);
  chooseListEntry(dialog.looksPage(), IDC_LOOK, lookEntry(number).place, CBN_SELENDOK);
}

// Both pages show every option of the look: the lists, boxes and sliders, and the theme.
void expectShown(ConfigDialog& dialog, const GlyphLook& look) {
  HWND glyph = dialog.glyphPage();
  HWND looks = dialog.looksPage();
  EXPECT_EQ(selectionOf(glyph, IDC_CHARACTER_SET), look.characterSet);
  EXPECT_EQ(selectionOf(glyph, IDC_GLYPH_MODE_3D), look.glyphMode3D);
  EXPECT_EQ(sliderPositionOf(glyph, IDC_DENSITY_SLIDER), look.density);
  EXPECT_EQ(itemTextOf(glyph, IDC_DENSITY_READ_OUT), std::to_string(look.density));
  EXPECT_EQ(sliderPositionOf(glyph, IDC_FALL_SPEED_SLIDER), static_cast<int>(look.fallSpeed * 10.0f + 0.5f));
  EXPECT_EQ(checkOf(glyph, IDC_SPARKS), look.sparks);
  EXPECT_EQ(checkOf(glyph, IDC_BACKGROUND_NOISE), look.backgroundNoise);
  EXPECT_EQ(checkOf(glyph, IDC_BACKGROUND_LINES), look.backgroundLines);
  EXPECT_EQ(checkOf(glyph, IDC_HALLUCINOGENIC), look.hallucinogenic);
  EXPECT_EQ(checkOf(glyph, IDC_GLYPH_ROTATION), look.glyphRotation);
  EXPECT_EQ(selectionOf(looks, IDC_COLOR_THEME), placeOfNumber(kColorThemeChoices, look.colorTheme));
  EXPECT_EQ(selectionOf(looks, IDC_GLOW), placeOfNumber(kGlowChoices, look.glow));
}

TEST_F(LooksPageTest, ALookSetsTheControlsOfBothPagesAndOkStoresItsOptions) {
  const GlyphLook& arcade = *glyphLookOf(kArcadeLook);
  {
    ConfigDialog dialog;
    ASSERT_TRUE(dialog.ready());
    chooseLook(dialog, kArcadeLook);
    EXPECT_EQ(listTextOf(dialog.looksPage(), IDC_LOOK, selectionOf(dialog.looksPage(), IDC_LOOK)), "Arcade");
    expectShown(dialog, arcade);
    ASSERT_EQ(dialog.pressOk(), 0u);
  }
  EXPECT_EQ(stored::integer(numberOf(&GlyphRainSettings::look)), static_cast<DWORD>(kArcadeLook));
  EXPECT_EQ(stored::integer(numberOf(&GlyphRainSettings::characterSet)), static_cast<DWORD>(arcade.characterSet));
  EXPECT_EQ(stored::integer(numberOf(&GlyphRainSettings::density)), static_cast<DWORD>(arcade.density));
  EXPECT_EQ(stored::integer(numberOf(&GlyphRainSettings::glow)), static_cast<DWORD>(arcade.glow));
  EXPECT_EQ(stored::integer(numberOf(&GlyphRainSettings::colorTheme)), static_cast<DWORD>(arcade.colorTheme));
  EXPECT_EQ(stored::integer(numberOf(&GlyphRainSettings::baseColor)), themeColors(arcade.colorTheme)->base);
  EXPECT_EQ(stored::real(numberOf(&GlyphRainSettings::zoomSpeed)), arcade.zoomSpeed);

  // The next opening shows the look and its options again; "Custom" then changes nothing.
  ConfigDialog again;
  ASSERT_TRUE(again.ready());
  EXPECT_EQ(selectionOf(again.looksPage(), IDC_LOOK), lookEntry(kArcadeLook).place);
  expectShown(again, arcade);
  chooseLook(again, kCustomLook);
  expectShown(again, arcade);
  EXPECT_EQ(again.pressCancel(), 0u);
}

// Each change, from the look Drizzle: the page it is made on and how.
struct ChangeCase {
  const char* name;
  int page;  // the tab it is made on, shown first
  void (*change)(ConfigDialog& dialog);
  bool makesCustom;
};

const ChangeCase kChanges[] = {
    {"CharacterSet", 0, [](ConfigDialog& d) { chooseListEntry(d.glyphPage(), IDC_CHARACTER_SET, kNumeric, CBN_SELENDOK); }, true},
    {"GlyphMode", 0, [](ConfigDialog& d) { chooseListEntry(d.glyphPage(), IDC_GLYPH_MODE_3D, kGlyphMode3DMirrory, CBN_SELENDOK); }, true},
    {"Density", 0, [](ConfigDialog& d) { moveSlider(d.glyphPage(), IDC_DENSITY_SLIDER, 4321); }, true},
    {"FallSpeed", 0, [](ConfigDialog& d) { moveSlider(d.glyphPage(), IDC_FALL_SPEED_SLIDER, 33); }, true},
    {"ZoomSpeed", 0, [](ConfigDialog& d) { moveSlider(d.glyphPage(), IDC_ZOOM_SPEED_SLIDER, 150); }, true},
    {"Sparks", 0, [](ConfigDialog& d) { click(d.glyphPage(), IDC_SPARKS); }, true},
    {"Rotation", 0, [](ConfigDialog& d) { click(d.glyphPage(), IDC_GLYPH_ROTATION); }, true},
    {"Message", 0, [](ConfigDialog& d) { typeText(d.glyphPage(), IDC_MESSAGE_LINE_1, "Still Drizzle"); }, false},
    {"Glow", 1, [](ConfigDialog& d) { chooseListEntry(d.looksPage(), IDC_GLOW, kGlowStrong, CBN_SELENDOK); }, true},
    {"Theme", 1, [](ConfigDialog& d) { chooseListEntry(d.looksPage(), IDC_COLOR_THEME, kAmberTheme, CBN_SELENDOK); }, true},
    {"EachRun", 1, [](ConfigDialog& d) { click(d.looksPage(), IDC_LOOK_EACH_RUN); }, false},
};

TEST_F(LooksPageTest, ChangingAnyOptionALookSetsMakesTheLookCustom) {
  ConfigDialog dialog;
  ASSERT_TRUE(dialog.ready());
  HWND looks = dialog.looksPage();
  for (const ChangeCase& c : kChanges) {
    SCOPED_TRACE(c.name);
    chooseLook(dialog, kDrizzleLook);
    ASSERT_EQ(selectionOf(looks, IDC_LOOK), lookEntry(kDrizzleLook).place);
    dialog.selectTab(c.page);
    c.change(dialog);
    EXPECT_EQ(selectionOf(looks, IDC_LOOK), c.makesCustom ? lookEntry(kCustomLook).place : lookEntry(kDrizzleLook).place);
  }
  // A swatch's colour too, through its chooser.
  chooseLook(dialog, kDrizzleLook);
  clickOver(looks, IDC_HIGHLIGHT_COLOR_SWATCH);
  constexpr int kRedEdit = 706;  // the colour chooser's red box
  HWND chooser = dialog.waitForOtherDialog(kRedEdit, 10000);
  ASSERT_NE(chooser, nullptr) << "the colour chooser did not open";
  typeText(chooser, kRedEdit, "3");
  PostMessageA(GetDlgItem(chooser, IDOK), BM_CLICK, 0, 0);
  const DWORD start = GetTickCount();
  while (IsWindow(chooser) && GetTickCount() - start < 10000) Sleep(20);
  EXPECT_EQ(selectionOf(looks, IDC_COLOR_THEME), kCustomTheme);
  EXPECT_EQ(selectionOf(looks, IDC_LOOK), lookEntry(kCustomLook).place);
  ASSERT_EQ(dialog.pressOk(), 0u);
  EXPECT_EQ(stored::integer(numberOf(&GlyphRainSettings::look)), static_cast<DWORD>(kCustomLook));
}

// From either page, with a look, its glow changed and a look each run stored.
TEST_F(LooksPageTest, ResetToDefaultsOnEitherPageGivesClassicWithAutomaticGlow) {
  const GlyphRainSettings defaults;
  for (int page : {0, 1}) {
    SCOPED_TRACE(page);
    stored::putInteger(numberOf(&GlyphRainSettings::look), kArcadeLook);
    stored::putInteger(numberOf(&GlyphRainSettings::glow), kGlowOff);
    stored::putInteger(numberOf(&GlyphRainSettings::lookEachRun), 1);
    stored::putInteger(numberOf(&GlyphRainSettings::density), 777);
    ConfigDialog dialog;
    ASSERT_TRUE(dialog.ready());
    HWND looks = dialog.looksPage();
    EXPECT_EQ(selectionOf(looks, IDC_LOOK), lookEntry(kCustomLook).place) << "a look its options do not hold";
    EXPECT_EQ(checkOf(looks, IDC_LOOK_EACH_RUN), 1);
    dialog.selectTab(page);
    click(page == 0 ? dialog.glyphPage() : looks, IDC_RESET_TO_DEFAULTS);
    EXPECT_EQ(selectionOf(looks, IDC_LOOK), lookEntry(kClassicLook).place);
    EXPECT_EQ(selectionOf(looks, IDC_GLOW), placeOfNumber(kGlowChoices, kGlowAutomatic));
    EXPECT_EQ(checkOf(looks, IDC_LOOK_EACH_RUN), 0);
    expectShown(dialog, *glyphLookOf(kClassicLook));
    ASSERT_EQ(dialog.pressOk(), 0u);
    EXPECT_EQ(stored::integer(numberOf(&GlyphRainSettings::look)), static_cast<DWORD>(kClassicLook));
    EXPECT_EQ(stored::integer(numberOf(&GlyphRainSettings::glow)), static_cast<DWORD>(kGlowAutomatic));
    EXPECT_EQ(stored::integer(numberOf(&GlyphRainSettings::lookEachRun)), 0u);
    EXPECT_EQ(stored::integer(numberOf(&GlyphRainSettings::density)), static_cast<DWORD>(defaults.density));
    deleteSettingsKey();
  }
}

// A look or glow number no entry has (a damaged or future one) shows no
// selection and is stored back as it was; a change of an option keeps it too.
TEST_F(LooksPageTest, UnknownStoredLookAndGlowShowNoSelectionAndAreKept) {
  stored::putInteger(numberOf(&GlyphRainSettings::look), 77);
  stored::putInteger(numberOf(&GlyphRainSettings::glow), 9);
  ConfigDialog dialog;
  ASSERT_TRUE(dialog.ready());
  EXPECT_EQ(selectionOf(dialog.looksPage(), IDC_LOOK), -1);
  EXPECT_EQ(selectionOf(dialog.looksPage(), IDC_GLOW), -1);
  moveSlider(dialog.glyphPage(), IDC_DENSITY_SLIDER, 4000);
  EXPECT_EQ(selectionOf(dialog.looksPage(), IDC_LOOK), -1);
  ASSERT_EQ(dialog.pressOk(), 0u);
  EXPECT_EQ(stored::integer(numberOf(&GlyphRainSettings::look)), 77u);
  EXPECT_EQ(stored::integer(numberOf(&GlyphRainSettings::glow)), 9u);
  EXPECT_EQ(stored::integer(numberOf(&GlyphRainSettings::density)), 4000u);
}

}  // namespace
