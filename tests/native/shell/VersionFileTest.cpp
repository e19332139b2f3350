#include "shell/VersionFile.h"

#include <gtest/gtest.h>

namespace {
const std::string kSignature = "#QFG-VERSIONS-1#";
const std::string kSection = "[Glyph Rain]";
}  // namespace

TEST(VersionFile, ReadEntryValueEndsAtLineBreakAndLosesTrailingBlanks) {
  const struct {
    std::string data, value;
  } cases[] = {
      {"latest= \t v2.5 \t\r\nnext", "v2.5"},
      {"latest=v2.5\nnext\r\n", "v2.5"},      // an LF-ended line is not stretched to a later CR
      {"latest=v2.5", "v2.5"},                // to the end of the data
      {"latest=\r\n", ""},
      {"other=v1\r\n", ""},                   // missing entry
      {"xx latest=v3 latest=v4\r\n", "v3 latest=v4"},
  };
  for (const auto& c : cases) EXPECT_EQ(readEntry(c.data, "latest="), c.value) << c.data;
}

TEST(VersionFile, ValuesOfThirtyOneBytesFitAndLongerOnesAreDropped) {
  const std::string v31(31, '7'), v32(32, '7');
  EXPECT_EQ(readEntry("latest=" + v31 + "\r\n", "latest="), v31);
  EXPECT_EQ(readEntry("latest=" + v32 + "\r\n", "latest="), "");
  EXPECT_EQ(readEntry("latest=" + v31 + "   \r\n", "latest="), "");  // blanks count before they are trimmed
}

TEST(VersionFile, FileNeedsSignatureAndSection) {
  EXPECT_EQ(latestVersionInFile(kSignature + "\r\n" + kSection + "\r\nlatest=v2.5\r\n"), "v2.5");
  EXPECT_EQ(latestVersionInFile(kSignature + kSection + "latest=" + std::string(31, 'x')), std::string(31, 'x'));
  // The entry is looked for after the section header only.
  EXPECT_EQ(latestVersionInFile(kSignature + "\r\nlatest=v9\r\n" + kSection + "\r\nlatest=v2.5\r\n"), "v2.5");
  // A file with signature and section but no entry still counts, with an empty text.
  EXPECT_EQ(latestVersionInFile(kSignature + kSection + "\r\n"), "");
  EXPECT_EQ(latestVersionInFile(kSignature + kSection + "latest=" + std::string(32, 'x')), "");
  EXPECT_FALSE(latestVersionInFile("#QFG-VERSIONS-2#" + kSection + "latest=v2.5").has_value());
  EXPECT_FALSE(latestVersionInFile(" " + kSignature + kSection + "latest=v2.5").has_value());
  EXPECT_FALSE(latestVersionInFile(kSignature + "[Other Saver]\r\nlatest=v2.5").has_value());
  EXPECT_FALSE(latestVersionInFile("").has_value());
  EXPECT_FALSE(latestVersionInFile("<html>garbage</html>").has_value());
}
