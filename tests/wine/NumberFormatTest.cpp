// The dialog's read-outs in the user's number format: the decimal sign of the
// user's locale (a comma under de_DE, which the Wine tier runs this test under
// too), while the store keeps the value as a 4-byte float as before.
#include <gtest/gtest.h>
#include <windows.h>
#include <commctrl.h>

#include <string>

#include "base/UnicodeText.h"
#include "effect/GlyphRainSettings.h"
#include "shell/DialogIds.h"
#include "support/ConfigDialogDriver.h"
#include "support/SettingNumbers.h"

namespace {

using namespace wine_test;

std::string decimalSignOfThisSession() {
  wchar_t sign[8] = {};
  if (GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, LOCALE_SDECIMAL, sign, 8) <= 1) return ".";
  return utf8OfUtf16(reinterpret_cast<const char16_t*>(sign));
}

std::string languageOfThisSession() {
  char lang[64] = {};
  GetEnvironmentVariableA("LANG", lang, sizeof lang);
  return lang;
}

TEST(NumberFormat, ReadOutsShowTheUsersDecimalSignAndTheStoreKeepsTheValue) {
  deleteSettingsKey();
  const std::string sign = decimalSignOfThisSession();
  if (languageOfThisSession().rfind("de_", 0) == 0) ASSERT_EQ(sign, ",") << "the German run has no German number format";
  const int fallSpeed = numberOf(&GlyphRainSettings::fallSpeed);
  stored::putReal(fallSpeed, 2.5f);
  {
    ConfigDialog dialog;
    ASSERT_TRUE(dialog.ready());
    HWND glyph = dialog.glyphPage();
    EXPECT_EQ(itemTextOf(glyph, IDC_FALL_SPEED_READ_OUT), "2" + sign + "50");
    moveSlider(glyph, IDC_FALL_SPEED_SLIDER, 1);
    EXPECT_EQ(itemTextOf(glyph, IDC_FALL_SPEED_READ_OUT), "0" + sign + "10");
    EXPECT_EQ(itemTextOf(glyph, IDC_DENSITY_READ_OUT), "10000") << "a whole number has no decimal sign";
    ASSERT_EQ(dialog.pressOk(), 0u);
  }
  EXPECT_EQ(stored::real(fallSpeed), 0.1f);
  EXPECT_EQ(stored::size(fallSpeed), 4u);
  ConfigDialog reopened;
  ASSERT_TRUE(reopened.ready());
  EXPECT_EQ(itemTextOf(reopened.glyphPage(), IDC_FALL_SPEED_READ_OUT), "0" + sign + "10");
  EXPECT_EQ(reopened.pressCancel(), 0u);
}

}  // namespace
