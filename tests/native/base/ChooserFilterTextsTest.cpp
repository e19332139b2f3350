// The file choosers' filter patterns: the chooser matches each pattern between
// the separators exactly, so a blank inside one ("*.snd ") lists no file.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>

#include "base/ProductTexts.h"

namespace {

// Every pattern between ';' is "*." and letters or digits; an empty one (after
// the last separator) is allowed.
void expectPlainPatterns(const std::string& patterns) {
  std::string::size_type start = 0;
  while (start <= patterns.size()) {
    const std::string::size_type end = std::min(patterns.find(';', start), patterns.size());
    const std::string pattern = patterns.substr(start, end - start);
    if (!pattern.empty()) {
      ASSERT_GT(pattern.size(), 2u) << pattern;
      EXPECT_EQ(pattern.substr(0, 2), "*.") << "\"" << pattern << "\"";
      for (char c : pattern.substr(2))
        EXPECT_TRUE(std::isalnum(static_cast<unsigned char>(c))) << "\"" << pattern << "\"";
    }
    start = end + 1;
  }
}

TEST(ChooserFilterTexts, EveryPatternIsAStarDotAndAnExtension) {
  const std::string music = plainText(texts::kMusicFilterSupportedPatterns);
  expectPlainPatterns(music);
  EXPECT_NE((";" + music).find(";*.snd;"), std::string::npos) << "the .snd pattern is listed";
  expectPlainPatterns(plainText(texts::kPictureFilterSupportedPatterns));
}

}  // namespace
