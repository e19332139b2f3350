// The captions of the dialog templates in the planted languages of
// tests/native/base/texts/: each is found by its template and its English.
#include <gtest/gtest.h>

#include <string>

#include "base/EncodedText.h"
#include "base/TextLanguages.h"
#include "shell/DialogIds.h"

std::span<const TextLanguage> fixtureTextLanguages();

namespace {

std::string captionIn(std::string_view code, int templateId, std::string_view english) {
  const TextLanguage* language = languageOfLocale(fixtureTextLanguages(), code);
  EXPECT_NE(language, nullptr) << code;
  const char* packed = language ? translatedText(*language, captionKey(templateId, english)) : nullptr;
  return packed ? unpackText(packed) : std::string(english);
}

}  // namespace

TEST(TextLanguages, CaptionsAreTranslatedWithinTheirOwnTemplate) {
    EXPECT_EQ(captionIn("de", IDD_GLYPH_OPTIONS, "&Density"), "&Dichte");
  EXPECT_EQ(captionIn("de", IDD_SCREEN_OPTIONS, "&Monitors:"), "&Bildschirme:");
  EXPECT_EQ(captionIn("de", IDD_SCREEN_OPTIONS, "&Density"), "&Density");  // another template's caption
  EXPECT_EQ(captionIn("de", IDD_GLYPH_OPTIONS, "&Zoom speed"), "&Zoom speed");
  EXPECT_EQ(captionIn("ja", IDD_GLYPH_OPTIONS, "&Density"), "&Density");
  EXPECT_NE(captionKey(IDD_GLYPH_OPTIONS, "&Density"), captionKey(IDD_SCREEN_OPTIONS, "&Density"));
}

