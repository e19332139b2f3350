/*
 * Checks that storableMusicPath turns a chosen wide path into a narrow one that fits, or into
 * nothing. The fake platform answers the two questions involved, whether the code page holds a
 * path and what its short form is, by an ASCII rule and a map. The cases pass a capacity of 260
 * and compare the optional result.
 */
#include "config/MusicPathChoice.h"

#include <gtest/gtest.h>

#include <map>

namespace {

// A code page of ASCII only, and a table of short forms.
class FakePlatform : public MusicPathPlatform {
 public:
  explicit FakePlatform(std::map<std::wstring, std::wstring> shortForms) : shortForms_(std::move(shortForms)) {}
  std::optional<std::string> inCodePage(const std::wstring& path) const override {
    std::string text;
    for (wchar_t c : path) {
      // One foreign character refuses the whole path; nothing is replaced or dropped.
      if (c > 0x7F) return std::nullopt;
      text += static_cast<char>(c);
    }
    return text;
  }
  std::optional<std::wstring> shortForm(const std::wstring& path) const override {
    const auto found = shortForms_.find(path);
    // A missing entry means no short form at all, which is not the same as an entry with empty
    // text. The cases use both.
    if (found == shortForms_.end()) return std::nullopt;
    return found->second;
  }

 private:
  std::map<std::wstring, std::wstring> shortForms_;
};

struct ChoiceCase {
  const char* what;
  std::wstring chosen;
  std::optional<std::string> stored;
};

TEST(MusicPathChoice, KeepsWhatTheCodePageHoldsElseTheShortFormElseRefuses) {
  const std::wstring cyrillic = L"C:\\Music\\\x043f\x0435\x0441\x043d\x044f.mp3";
  const std::wstring cyrillicNoShort = L"D:\\\x043f\x0435\x0441\x043d\x044f.mp3";
  // 3 + 300 + 4 = 307 characters, all ASCII, so only the length rules it out as it is.
  const std::wstring longAscii = L"C:\\" + std::wstring(300, L'a') + L".mp3";
  const std::wstring shortOfLong = L"C:\\AAAAAA~1.MP3";
  const std::wstring cyrillicShortStillForeign = L"E:\\\x043f.mp3";
  const FakePlatform platform({{cyrillic, L"C:\\Music\\____~CDO.MP3"},
                               {longAscii, shortOfLong},
                               {cyrillicShortStillForeign, L"E:\\\x043f.mp3"},
                               {L"F:\\\x043f.wma", L""}});
  const ChoiceCase cases[] = {
      {"plain name", L"C:\\Music\\rain song.mp3", std::string("C:\\Music\\rain song.mp3")},
      {"foreign name with a short form", cyrillic, std::string("C:\\Music\\____~CDO.MP3")},
      {"foreign name on a volume without short names", cyrillicNoShort, std::nullopt},
      {"short form the code page cannot hold either", cyrillicShortStillForeign, std::nullopt},
      {"empty short form", L"F:\\\x043f.wma", std::nullopt},
      {"too long as it is, short form fits", longAscii, std::string("C:\\AAAAAA~1.MP3")},
  };
  for (const ChoiceCase& c : cases) EXPECT_EQ(storableMusicPath(c.chosen, platform, 260), c.stored) << c.what;
}

TEST(MusicPathChoice, AStoredPathLeavesRoomForItsTerminator) {
  const FakePlatform platform({});
  // 259 characters and a terminator fill the 260 exactly. With 260 there is no room left, and the
  // empty table offers no short form.
  EXPECT_EQ(storableMusicPath(std::wstring(259, L'x'), platform, 260), std::string(259, 'x'));
  EXPECT_EQ(storableMusicPath(std::wstring(260, L'x'), platform, 260), std::nullopt);
}

}  // namespace
