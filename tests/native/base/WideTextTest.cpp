#include "base/WideText.h"

#include <gtest/gtest.h>

#include "base/UnicodeText.h"

// The texts at the Windows boundary: UTF-8 inside, the system's wide form outside.
TEST(WideText, EveryScriptCrossesBothWaysUnchanged) {
  const std::string texts[] = {"", "plain", "Gr\xC3\xBC\xC3\x9F" "e \xE9\x9B\xA8",  // Grüße 雨
                               "C:\\\xE9\x9F\xB3\xE6\xA5\xBD.mp3",                  // C:\音楽.mp3
                               "\xF0\x9F\x8C\xA7 rain"};                            // a sign beyond the first plane
  for (const std::string& text : texts) {
    const std::wstring wide = wideOf(text);
    EXPECT_EQ(utf8OfWide(wide), text);
    EXPECT_EQ(wide.size(), sizeof(wchar_t) == 2 ? utf16OfUtf8(text).size() : codePointsOfUtf8(text).size()) << text;
  }
  EXPECT_EQ(wideOf("\xC3\xBC")[0], static_cast<wchar_t>(0xFC));
}

TEST(WideText, ZerosInsideAreKeptAndMalformedBytesSkipped) {
  const std::string withZeros("a\0b\0", 4);
  EXPECT_EQ(wideOf(withZeros).size(), 4u);
  EXPECT_EQ(utf8OfWide(wideOf(withZeros)), withZeros);
  EXPECT_EQ(utf8OfWide(wideOf("x\x80y\xE9")), "xy");
}
