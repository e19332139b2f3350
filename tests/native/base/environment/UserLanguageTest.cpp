// The user's language as the environment of the process names it: run by the
// UserLanguage.* entries of tests/native/CMakeLists.txt, one process each, with
// GLYPHRAIN_EXPECTED_LANGUAGE naming the code the process must speak, or "English".
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "base/ProductTexts.h"
#include "base/TextLanguages.h"

TEST(UserLanguage, FollowsTheEnvironmentOfTheProcess) {
  const char* expected = std::getenv("GLYPHRAIN_EXPECTED_LANGUAGE");
  ASSERT_NE(expected, nullptr) << "run by the UserLanguage.* tests, which set GLYPHRAIN_EXPECTED_LANGUAGE";
  const TextLanguage* language = userLanguage();
  EXPECT_EQ(language ? std::string(language->code) : std::string("English"), expected);
  EXPECT_EQ(userLanguage(), language);  // asked once
  // Every userText is then decoded in that language.
  EXPECT_EQ(plainText(texts::kVersionLabel), plainTextIn(language, texts::kVersionLabel.c_str()));
}
