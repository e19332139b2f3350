// What a refused glyph picture is told with: the dialog's sentences name the
// file, the true reason and the sizes; a run's line names the file alone.
#include "effect/GlyphPictureNotice.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// Runs each kind of refusal through glyphPictureRefusal and looks for the file's name, the reason
// and the figures in the result.
TEST(GlyphPictureNotice, EachRefusalNamesTheFileItsReasonAndItsSizes) {
  const char* path = "D:\\pictures\\glyphs.png";
  const struct {
    // The values stand in the order result, file size in bytes, width, height; a case gives only
    // what its sentence needs. One byte over the limit reads as 65.1 MB, rounded up so it does not
    // seem to fit. For a picture off the grid the nearest fitting size is suggested: 1000 x 601
    // gives 1008 x 600, and 8 x 3 gives 16 x 6, not zero.
    GlyphPictureLoad load;
    std::vector<std::string> said;
  } cases[] = {
      {{GlyphPictureResult::Missing}, {"\"D:\\pictures\\glyphs.png\" cannot be found", "drive"}},
      {{GlyphPictureResult::Unreadable, 100}, {"\"D:\\pictures\\glyphs.png\" cannot be read", "is there"}},
      {{GlyphPictureResult::Damaged, 100}, {"\"D:\\pictures\\glyphs.png\"", "damaged", "PNG, BMP, TGA or JPEG"}},
      {{GlyphPictureResult::FileTooLarge, std::uint64_t{1536} << 20}, {"too large", "holds 1536 MB", "at most 65 MB"}},
      {{GlyphPictureResult::FileTooLarge, kLargestGlyphPictureFileBytes + 1}, {"holds 65.1 MB", "at most 65 MB"}},
      {{GlyphPictureResult::PictureTooLarge, 600000, 8192, 3072}, {"too large", "8192 x 3072 pixels", "16.8 million"}},
      {{GlyphPictureResult::OffGrid, 5000, 1000, 601}, {"1000 x 601 pixels", "multiple of 16", "such as 1008 x 600"}},
      {{GlyphPictureResult::OffGrid, 5000, 8, 3}, {"8 x 3 pixels", "such as 16 x 6"}},
  };
  for (const auto& c : cases) {
    const std::string text = glyphPictureRefusal(path, c.load, " Then what.");
    for (const std::string& part : c.said) EXPECT_NE(text.find(part), std::string::npos) << part << " in " << text;
    // A percent sign left over would be a format place that no value replaced.
    EXPECT_EQ(text.find('%'), std::string::npos) << "every place filled: " << text;
    // The closing sentence is the caller's and must end the text unchanged; it is 11 characters
    // long, its leading space included.
    EXPECT_EQ(text.substr(text.size() - 11), " Then what.");
  }
}

TEST(GlyphPictureNotice, TheRunsLineNamesTheFileInPrintableAsciiAndStaysShort) {
  const struct {
    const char* path;
    GlyphPictureResult result;
    // The folder is dropped at a backslash, a slash or a drive's colon, and a byte outside ASCII
    // becomes a question mark. A name of 44 characters is cut to 37 and three dots, 40 in all.
    const char* name;   // as the line shows it
    const char* reason;
  } cases[] = {
      {"C:\\glyphs\\mine.png", GlyphPictureResult::Missing, "mine.png", "not found"},
      {"C:/glyphs/mine.png", GlyphPictureResult::Damaged, "mine.png", "damaged"},
      {"E:caf\xe9.png", GlyphPictureResult::OffGrid, "caf?.png", "16 x 6"},
      {"big.png", GlyphPictureResult::PictureTooLarge, "big.png", "too large"},
      {"C:\\a\\0123456789012345678901234567890123456789.png", GlyphPictureResult::Unreadable,
       "0123456789012345678901234567890123456...", "cannot be read"},
  };
  for (const auto& c : cases) {
    GlyphPictureLoad load;
    load.result = c.result;
    const std::string line = glyphPictureRunNotice(c.path, load);
    // The blanks on both sides make sure the name stands alone: with the folder still in front of
    // it, a backslash would come before it and the search would fail.
    EXPECT_NE(line.find(std::string(" ") + c.name + " "), std::string::npos) << line;
    EXPECT_NE(line.find(c.reason), std::string::npos) << line;
    EXPECT_NE(line.find("Rain1"), std::string::npos) << line;
    EXPECT_LE(line.size(), 96u) << "fits the overlay's 100 cells: " << line;
    // Where char is signed, a byte above 0x7F is negative and fails the first comparison; where it
    // is unsigned, it fails the second.
    for (const char sign : line) EXPECT_TRUE(sign >= ' ' && sign <= '~') << line;
  }
}
