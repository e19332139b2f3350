// The settings dialog in the user's language: the program takes the user's
// interface language (under Wine from LANG, which the Locale.* runs set), and
// every caption of its pages and of the dialog itself is shown in that
// language's translation where src/texts/ has a usable one, in English
// otherwise. The expected texts come from the same tables the program holds.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>

#include "base/EncodedText.h"
#include "base/TextLanguages.h"
#include "base/UnicodeText.h"
#include "shell/DialogIds.h"
#include "support/ConfigDialogDriver.h"

namespace {

using namespace wine_test;

std::string environmentLanguage() {
  char lang[64] = {};
  GetEnvironmentVariableA("LANG", lang, sizeof lang);
  return lang;
}

// A control's text as the window holds it, through the wide message (the ANSI
// one would pass it through this session's code page).
std::string wideItemText(HWND page, int id) {
  wchar_t text[512] = {};
  SendMessageW(GetDlgItem(page, id), WM_GETTEXT, 512, reinterpret_cast<LPARAM>(text));
  return utf8OfUtf16(reinterpret_cast<const char16_t*>(text));
}

std::string captionIn(const TextLanguage* language, int templateId, const std::string& english) {
  const char* packed = language ? translatedText(*language, captionKey(templateId, english)) : nullptr;
  return packed ? unpackText(packed) : english;
}

TEST(DialogLanguage, TheUsersInterfaceLanguageFollowsLang) {
  const TextLanguage* expected = languageOfLocale(textLanguages(), environmentLanguage());
  const TextLanguage* chosen = languageOfWindowsId(textLanguages(), GetUserDefaultUILanguage());
  EXPECT_EQ(chosen ? chosen->code : "English", expected ? expected->code : "English") << environmentLanguage();
  EXPECT_EQ(userLanguage(), chosen);
}

TEST(DialogLanguage, EveryPageShowsItsCaptionsInTheUsersLanguage) {
  const TextLanguage* language = userLanguage();
  ConfigDialog dialog;
  ASSERT_TRUE(dialog.ready());
  struct Case {
    HWND window;
    int templateId;
    int id;
    const char* english;  // the caption the template gives
  };
  const Case cases[] = {
      {dialog.dialog(), IDD_SETTINGS, IDOK, "&OK"},
      {dialog.dialog(), IDD_SETTINGS, IDCANCEL, "&Cancel"},
      {dialog.glyphPage(), IDD_GLYPH_OPTIONS, IDC_SPARKS, "Enable spar&ks"},
      {dialog.glyphPage(), IDD_GLYPH_OPTIONS, IDC_CHOOSE_FONT, "S&witch font..."},
      {dialog.glyphPage(), IDD_GLYPH_OPTIONS, IDC_RESET_TO_DEFAULTS, "&Reset to Defaults"},
      {dialog.musicPage(), IDD_MUSIC, IDC_BROWSE_MUSIC, "&Browse..."},
      {dialog.screenPage(), IDD_SCREEN_OPTIONS, IDC_SHOW_FRAME_RATE, "Show &frame rate"},
      {dialog.screenPage(), IDD_SCREEN_OPTIONS, IDC_USE_OTHER_MODE, "&Use a different resolution than the current one"},
      {dialog.aboutPage(), IDD_ABOUT, IDC_EMAIL_BUTTON, "&Email Quillfen Graphics"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(wideItemText(c.window, c.id), captionIn(language, c.templateId, c.english)) << c.english;
  EXPECT_EQ(dialog.pressCancel(), 0u);
}

}  // namespace
