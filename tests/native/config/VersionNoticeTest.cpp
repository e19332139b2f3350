/*
 * Checks how a version text is read as a number, how it is named to the user and when a notice
 * about it is due. In these cases a notice needs the switch at 0, a number above the program's own
 * and a version not yet notified. isNewerVersionKnown takes the latest version alone, so it stays
 * true after the user was told or has switched notices off.
 */
#include "config/VersionNotice.h"

#include <gtest/gtest.h>

namespace {

struct ReadCase {
  const char* text;
  float number;
};

class ReadVersionNumber : public ::testing::TestWithParam<ReadCase> {};

TEST_P(ReadVersionNumber, ReadsTheNumberAfterTheFirstCharacter) {
  EXPECT_FLOAT_EQ(readVersionNumber(GetParam().text), GetParam().number);
}

// When no number follows the skipped character the result is 0, the same as for an empty text.
INSTANTIATE_TEST_SUITE_P(Cases, ReadVersionNumber,
                         ::testing::Values(ReadCase{"v2.5", 2.5f}, ReadCase{"V10.25", 10.25f}, ReadCase{"x2", 2.0f},
                                           ReadCase{"2.5", 0.5f},  // the first character is always skipped
                                           ReadCase{"", 0.0f}, ReadCase{"v", 0.0f}, ReadCase{"vnew", 0.0f}));

TEST(VersionNotice, NullTextReadsAsZero) { EXPECT_FLOAT_EQ(readVersionNumber(nullptr), 0.0f); }

TEST(VersionNotice, NamesTheVersionWithoutALeadingV) {
  const struct {
    const char* latest;
    // Just a v or V is dropped here, so r2.5 stays whole, while readVersionNumber skips the first
    // character whatever it is.
    const char* named;
  } cases[] = {{"v2.5", "2.5"}, {"V3.0 beta", "3.0 beta"}, {"r2.5", "r2.5"}, {"2.5", "2.5"}, {"v", ""}, {"", ""}};
  for (const auto& c : cases) EXPECT_EQ(versionForNotice(c.latest), c.named) << c.latest;
  EXPECT_EQ(versionForNotice(nullptr), "");
}

struct NoticeCase {
  // 0 lets notices through; 1 holds them back.
  int noVersionNotice;
  const char* latest;
  const char* notified;
  bool due;
  bool newerKnown;
};

class VersionNoticeRule : public ::testing::TestWithParam<NoticeCase> {};

TEST_P(VersionNoticeRule, AnnouncesOnlyNewVersionsOnce) {
  const NoticeCase& c = GetParam();
  EXPECT_EQ(isVersionNoticeDue(c.noVersionNotice, c.latest, c.notified), c.due);
  EXPECT_EQ(isNewerVersionKnown(c.latest), c.newerKnown);
}

// v2.0 is not newer and v2.5 is, so these cases hold while the program's own version is at least
// 2.0 and below 2.5. Raising it further means raising them too.
INSTANTIATE_TEST_SUITE_P(Cases, VersionNoticeRule,
                         ::testing::Values(NoticeCase{0, "v2.5", "", true, true},
                                           NoticeCase{0, "v2.5", "v2.5", false, true},   // already told
                                           NoticeCase{0, "v3.0", "v2.5", true, true},    // newer than told
                                           NoticeCase{0, "v2.0", "", false, false},      // not newer than ours
                                           NoticeCase{0, "v1.5", "", false, false},
                                           NoticeCase{0, "", "", false, false},
                                           NoticeCase{1, "v2.5", "", false, true}));     // switched off

}  // namespace
