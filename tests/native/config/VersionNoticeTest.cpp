/*
 * Checks how version texts are read, when a notice about a newer version is due, and how the
 * version is named in it. readVersionNumber turns a text into three numbers, and the notice rules
 * compare those numbers with the program's own version and with the version last told to the user.
 * The last test runs the whole path, from the text of a served file through latestVersionInFile to
 * the decision.
 */
#include "config/VersionNotice.h"

#include <gtest/gtest.h>

#include "BuildConfig.h"
#include "shell/VersionFile.h"

namespace {

struct ReadCase {
  const char* text;
  VersionNumber number;
};

class ReadVersionNumber : public ::testing::TestWithParam<ReadCase> {};

TEST_P(ReadVersionNumber, ReadsTheVersionAfterTheFirstCharacter) {
  EXPECT_EQ(readVersionNumber(GetParam().text), GetParam().number) << GetParam().text;
}

// Whatever the first character is, it is dropped, and blanks after it are passed over. Missing
// parts count as 0, so "x2" gives 2.0.0, and text after the number, such as " beta", is ignored.
INSTANTIATE_TEST_SUITE_P(Cases, ReadVersionNumber,
                         ::testing::Values(ReadCase{"v2.5", {2, 5, 0}}, ReadCase{"V10.25", {10, 25, 0}},
                                           ReadCase{"x2", {2, 0, 0}}, ReadCase{"v2.10", {2, 10, 0}},
                                           ReadCase{"v2.1.0", {2, 1, 0}}, ReadCase{"v 3.0 beta", {3, 0, 0}},
                                           // the first character is always skipped: ".5" starts no version
                                           ReadCase{"2.5", {0, 0, 0}}, ReadCase{"", {0, 0, 0}},
                                           ReadCase{"v", {0, 0, 0}}, ReadCase{"vnew", {0, 0, 0}}));

// The extra parentheses are needed because the preprocessor would otherwise split the macro's
// arguments at the commas inside the braces.
TEST(VersionNotice, NullTextReadsAsZero) { EXPECT_EQ(readVersionNumber(nullptr), (VersionNumber{0, 0, 0})); }

// Only a v or V is removed, unlike in readVersionNumber, which drops any first character: "r2.5"
// is named whole.
TEST(VersionNotice, NamesTheVersionWithoutALeadingV) {
  const struct {
    const char* latest;
    const char* named;
  } cases[] = {{"v2.5", "2.5"}, {"V3.0 beta", "3.0 beta"}, {"r2.5", "r2.5"}, {"2.5", "2.5"}, {"v", ""}, {"", ""}};
  for (const auto& c : cases) EXPECT_EQ(versionForNotice(c.latest), c.named) << c.latest;
  EXPECT_EQ(versionForNotice(nullptr), "");
}

// notified is the version the user was last told about, empty if none; due and newerKnown are the
// expected answers of the two rules.
struct NoticeCase {
  VersionNumber program;
  int noVersionNotice;
  const char* latest;
  const char* notified;
  bool due;
  bool newerKnown;
};

class VersionNoticeRule : public ::testing::TestWithParam<NoticeCase> {};

TEST_P(VersionNoticeRule, AnnouncesOnlyNewVersionsOnce) {
  const NoticeCase& c = GetParam();
  EXPECT_EQ(isVersionNoticeDue(c.noVersionNotice, c.latest, c.notified, c.program), c.due);
  // This rule takes neither the switch nor the version already told, so a newer version stays
  // known after its notice was shown or with notices switched off.
  EXPECT_EQ(isNewerVersionKnown(c.latest, c.program), c.newerKnown);
}

// For program 2.9.0 and "v2.10" the second parts decide, 10 against 9, so the notice is due.
// "v2.1" and "v2.1.0" both read as 2.1.0 and count as equal.
INSTANTIATE_TEST_SUITE_P(Cases, VersionNoticeRule,
                         ::testing::Values(NoticeCase{{2, 0, 0}, 0, "v2.5", "", true, true},
                                           NoticeCase{{2, 0, 0}, 0, "v2.5", "v2.5", false, true},  // already told
                                           NoticeCase{{2, 0, 0}, 0, "v3.0", "v2.5", true, true},   // newer than told
                                           NoticeCase{{2, 0, 0}, 0, "v2.0", "", false, false},     // not newer than ours
                                           NoticeCase{{2, 0, 0}, 0, "v1.5", "", false, false},
                                           NoticeCase{{2, 0, 0}, 0, "", "", false, false},
                                           NoticeCase{{2, 0, 0}, 1, "v2.5", "", false, true},      // switched off
                                           // part by part as numbers, not as one decimal fraction
                                           NoticeCase{{2, 9, 0}, 0, "v2.10", "", true, true},
                                           NoticeCase{{2, 9, 0}, 0, "v2.10", "v2.9", true, true},
                                           NoticeCase{{2, 10, 0}, 0, "v2.9", "", false, false},
                                           NoticeCase{{2, 0, 0}, 0, "v2.1.0", "", true, true},
                                           NoticeCase{{2, 1, 0}, 0, "v2.1.0", "", false, false},   // the same
                                           NoticeCase{{2, 1, 0}, 0, "v2.1", "", false, false},     // the same
                                           NoticeCase{{2, 1, 0}, 0, "v2.1.1", "v2.1.0", true, true},
                                           NoticeCase{{2, 1, 0}, 0, "v2.10", "v2.9", true, true}));

// What a served version file announces, read as the online check reads it.
TEST(VersionNotice, AServedFileAnnouncesOnlyANewerVersion) {
  // Builds a complete file: the marker line, the program's section and its latest entry, with CRLF
  // line ends.
  const auto served = [](const char* latest) {
    return std::string("#QFG-VERSIONS-1#\r\n[Glyph Rain]\r\nlatest=") + latest + "\r\n";
  };
  // The last row uses the version of the build itself, so programVersion and
  // GLYPHRAIN_VERSION_TEXT must stay in step: a file that names the running version announces
  // nothing.
  const struct {
    VersionNumber program;
    const char* latest;
    bool due;
  } cases[] = {
      {{2, 9, 0}, "v2.10", true},  {{2, 0, 0}, "v2.1.0", true},  {{2, 1, 0}, "v2.1.0", false},
      {{2, 9, 0}, "v2.9", false},  {{2, 10, 0}, "v2.10", false}, {programVersion, "v" GLYPHRAIN_VERSION_TEXT, false},
  };
  for (const auto& c : cases) {
    const std::optional<std::string> stored = latestVersionInFile(served(c.latest));
    // An empty optional fails here and ends the test, so stored-> below is reached only with a
    // value.
    ASSERT_EQ(stored, std::optional<std::string>(c.latest));
    EXPECT_EQ(isVersionNoticeDue(0, stored->c_str(), "", c.program), c.due)
        << c.latest << " to " << versionNumberText(c.program);
  }
}

}  // namespace
