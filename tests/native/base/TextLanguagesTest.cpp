// The languages' tables and the choice of language: a text is shown in the
// language's translation when the table has a usable one and in English
// otherwise; the planted tables of tests/native/base/texts/ are made by the
// same script as the program's.
#include "base/TextLanguages.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "base/ProductTexts.h"
#include "base/TextPlaces.h"

// The planted tables have the same type as textLanguages(), so the same lookups serve both.
std::span<const TextLanguage> fixtureTextLanguages();

namespace {

const TextLanguage& fixtureLanguage(std::string_view code) {
  const TextLanguage* language = languageOfLocale(fixtureTextLanguages(), code);
  EXPECT_NE(language, nullptr) << code;
  static const TextLanguage kNone{"none", {}};
  return language ? *language : kNone;
}

}  // namespace

TEST(TextLanguages, UsableTranslationsAreShownAndTheRestInEnglish) {
  const TextLanguage& german = fixtureLanguage("de");
  const TextLanguage& japanese = fixtureLanguage("ja");
  struct Case {
    const char* what;
    const TextLanguage* language;
    const char* packed;
    std::string expected;
  };
  // Where a translation can't be used, the expected text mostly comes from the same lookup with no
  // language, so those cases hold whatever the English says.
  const Case cases[] = {
      {"translated", &german, texts::kVersionLabel.c_str(), "Fassung %1"},
      {"translated, in another script", &japanese, texts::kVersionLabel.c_str(), "\xE3\x83\x90\xE3\x83\xBC\xE3\x82\xB8\xE3\x83\xA7\xE3\x83\xB3 %1"},
      {"with other letters than ASCII", &german, texts::kTipOk.c_str(),
       "Beh\xC3\xA4lt die \xC3\x84nderungen auf allen Seiten und schlie\xC3\x9Ft die Einstellungen."},
      {"places left out", &german, texts::kFrameRateLabel.c_str(), plainTextIn(nullptr, texts::kFrameRateLabel.c_str())},
      {"fuzzy", &german, texts::kTipCancel.c_str(), plainTextIn(nullptr, texts::kTipCancel.c_str())},
      {"of an earlier English", &german, texts::kMusicTab.c_str(), "Music"},
      {"not in the file", &japanese, texts::kTipOk.c_str(), plainTextIn(nullptr, texts::kTipOk.c_str())},
      {"no text a user sees", &german, texts::kSettingsKeyPath.c_str(), "Software\\Glyph Rain"},
      {"in English", nullptr, texts::kVersionLabel.c_str(), "Version %1"},
  };
  for (const Case& c : cases) EXPECT_EQ(plainTextIn(c.language, c.packed), c.expected) << c.what;
  // Pins one English text literally, since the fallback cases compare plainTextIn with itself and
  // would pass even if both sides were wrong.
  EXPECT_EQ(plainTextIn(nullptr, texts::kTipOk.c_str()), "Keeps the changes on every page and closes the settings.");
}

TEST(TextLanguages, ATranslationFillsItsPlacesInItsOwnOrder) {
  const std::string resolution = plainTextIn(&fixtureLanguage("de"), texts::kResolutionEntryFormat.c_str());
  // The second value comes out first, so a place is filled by its number and not by where it
  // stands in the sentence.
  EXPECT_EQ(fillPlaces(resolution, {"1920", "1080"}), "1080 Zeilen zu 1920 Pixeln");
}

TEST(TextLanguages, DamagedPackedTextsDecodeWithoutReadingPastTheirEnd) {
  const TextLanguage& german = fixtureLanguage("de");
  // None of these four inputs holds a whole group of five packed characters, so there is nothing
  // to decode, and even null gives an empty text.
  EXPECT_EQ(plainTextIn(&german, "~"), "");
  EXPECT_EQ(plainTextIn(&german, "~((("), "");
  EXPECT_EQ(plainTextIn(&german, nullptr), "");
  EXPECT_EQ(plainTextIn(&german, ""), "");
}

TEST(TextLanguages, EveryTableIsSortedByKeyWithoutTwins) {
  for (std::span<const TextLanguage> languages : {textLanguages(), fixtureTextLanguages()})
    for (const TextLanguage& language : languages) {
      // With >= the search stops at the first pair that does not strictly rise: keys 5, 7, 7 stop
      // at the twins, 5, 9, 7 at the 9. Reaching the end means the table is in order; one with
      // fewer than two entries passes.
      EXPECT_TRUE(std::adjacent_find(language.texts.begin(), language.texts.end(),
                                     [](const TranslatedText& a, const TranslatedText& b) { return a.key >= b.key; }) ==
                  language.texts.end())
          << language.code;
      // Looking up every key also covers the first and last entries, where a search is most easily
      // off by one.
      for (const TranslatedText& text : language.texts) EXPECT_EQ(translatedText(language, text.key), text.packed);
    }
}

TEST(TextLanguages, EveryLanguageOfTheCatalogueHasATable) {
  std::vector<std::string> codes;
  for (const TextLanguage& language : textLanguages()) codes.push_back(language.code);
  // The comparison includes the order, so a language added or moved in the program's tables needs
  // the same change here.
  const std::vector<std::string> expected = {"de", "fr", "es", "it", "pt_BR", "ja", "zh_CN", "ko"};
  EXPECT_EQ(codes, expected);
}

TEST(TextLanguages, LocalesNameTheirLanguage) {
  struct Case {
    const char* locale;
    const char* code;  // null: English
  };
  // Encoding and modifier suffixes make no difference. A region matters where the script does:
  // zh_SG shares the simplified table, while zh_TW and zh_HK get English. Portuguese of either
  // country takes the one table there is.
  const Case cases[] = {
      {"de_DE.UTF-8", "de"}, {"de", "de"},         {"de_AT@euro", "de"},     {"fr_CA.UTF-8", "fr"},
      {"es_MX", "es"},       {"it_IT.UTF-8", "it"}, {"pt_BR.UTF-8", "pt_BR"}, {"pt_PT.UTF-8", "pt_BR"},
      {"pt", "pt_BR"},       {"ja_JP.eucJP", "ja"}, {"zh_CN.UTF-8", "zh_CN"}, {"zh_SG", "zh_CN"},
      {"zh_TW.UTF-8", nullptr}, {"zh_HK", nullptr}, {"ko_KR.UTF-8", "ko"},    {"en_US.UTF-8", nullptr},
      {"C.UTF-8", nullptr},  {"C", nullptr},        {"", nullptr},            {"nl_NL", nullptr},
  };
  for (const Case& c : cases) {
    const TextLanguage* language = languageOfLocale(textLanguages(), c.locale);
    // Null on either side becomes the word English, so both can be compared as strings and a
    // failure names the language chosen.
    EXPECT_EQ(language ? std::string(language->code) : std::string("English"), c.code ? c.code : "English")
        << c.locale;
  }
}

TEST(TextLanguages, WindowsLanguageIdsNameTheirLanguage) {
  struct Case {
    std::uint16_t id;
    const char* code;  // null: English
  };
  // The low ten bits of an id are the language and the rest the region: 0x0407 and 0x0C07 are both
  // German. For Chinese that is not enough, as 0x0804 and 0x0404 share the language 0x04 but only
  // the first has a table.
  const Case cases[] = {
      {0x0407, "de"},    {0x0C07, "de"},    {0x040C, "fr"},    {0x0C0C, "fr"},    {0x0C0A, "es"},
      {0x080A, "es"},    {0x0410, "it"},    {0x0416, "pt_BR"}, {0x0816, "pt_BR"}, {0x0411, "ja"},
      {0x0804, "zh_CN"}, {0x1004, "zh_CN"}, {0x0404, nullptr}, {0x0C04, nullptr}, {0x1404, nullptr},
      {0x0412, "ko"},    {0x0409, nullptr}, {0x0809, nullptr}, {0x0413, nullptr}, {0x0000, nullptr},
  };
  // Ids without a table, 0 among them, must come back as null rather than as some default
  // language.
  for (const Case& c : cases) {
    const TextLanguage* language = languageOfWindowsId(textLanguages(), c.id);
    EXPECT_EQ(language ? std::string(language->code) : std::string("English"), c.code ? c.code : "English")
        << std::hex << c.id;
  }
}
