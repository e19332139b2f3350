// The texture record: layout, round trips, the record without a name block,
// and the refusals of damaged records.
#include <gtest/gtest.h>

#include "AssetBytes.h"
#include "assets/Texture.h"

namespace {

// Builds the 14 bytes in front of the name block: the mark 0x47, the version 1, then width, height
// and bytes per pixel as 32-bit values.
Bytes recordHeader(std::uint32_t width, std::uint32_t height, std::uint32_t bytesPerPixel) {
  Bytes bytes;
  putBytes(bytes, {0x47, 0x01});
  putU32(bytes, width);
  putU32(bytes, height);
  putU32(bytes, bytesPerPixel);
  return bytes;
}

// Appends a name in the layout of a serialized byte array: capacity, grow step 1, size, then the
// characters.
void putName(Bytes& bytes, const char* name) {
  // The length includes the terminating zero, which the insert below copies along. "x" gives
  // length 2 and a block of 12 + 2 = 14 bytes.
  const std::uint32_t length = static_cast<std::uint32_t>(std::strlen(name) + 1);
  putU32(bytes, length);
  putU32(bytes, 1);
  putU32(bytes, length);
  bytes.insert(bytes.end(), name, name + length);
}

// A small picture whose every byte tells its position.
Bytes countingPixels(std::size_t count) {
  Bytes pixels(count);
  // Gives 1, 8, 15 and so on, cut to a byte. As 7 is odd, a value comes back only after 256 bytes,
  // so a small shift in the pixels cannot go unnoticed.
  for (std::size_t i = 0; i < count; ++i) pixels[i] = static_cast<std::uint8_t>(i * 7 + 1);
  return pixels;
}

}  // namespace

TEST(TextureRecord, ReadsHeaderNameAndPixels) {
  Bytes record = recordHeader(2, 3, 4);
  putName(record, "font1-a.bmp");
  const Bytes pixels = countingPixels(2 * 3 * 4);
  record.insert(record.end(), pixels.begin(), pixels.end());

  Texture texture;
  std::size_t counted = 0;
  ASSERT_EQ(readObject(texture, record, &counted), kResultOk);
  // 14 header bytes, 12 + 12 for the name with its zero, and 24 pixel bytes: 62.
  EXPECT_EQ(counted, record.size());
  EXPECT_EQ(texture.width(), 2);
  EXPECT_EQ(texture.height(), 3);
  EXPECT_EQ(texture.bytesPerPixel(), 4);
  EXPECT_EQ(texture.name().text(), "font1-a.bmp");
  // A texture just read has no GL name yet and is marked dirty.
  EXPECT_TRUE(texture.isDirty());
  EXPECT_EQ(texture.glName(), 0u);
  EXPECT_EQ(Bytes(texture.pixels(), texture.pixels() + texture.pixelBytes()), pixels);
}

TEST(TextureRecord, WriteGivesTheSameBytesBack) {
  // A row of 3 × 3 = 9 bytes is not a multiple of four, so row padding on reading or writing would
  // change the record's length.
  Bytes record = recordHeader(3, 1, 3);
  putName(record, "logo.bmp");
  const Bytes pixels = countingPixels(9);
  record.insert(record.end(), pixels.begin(), pixels.end());
  Texture texture;
  ASSERT_EQ(readObject(texture, record), kResultOk);
  EXPECT_EQ(measure(texture), record.size());
  EXPECT_EQ(writeObject(texture), record);
}

TEST(TextureRecord, EmptyNameIsTwelveZeroBytes) {
  Texture texture;
  ASSERT_EQ(texture.allocatePixels(1, 1, 3), kResultOk);
  const Bytes record = writeObject(texture);
  // Header, empty name block, and one pixel of three bytes: 29 in all.
  ASSERT_EQ(record.size(), 14u + 12 + 3);
  EXPECT_EQ(Bytes(record.begin() + 14, record.begin() + 26), Bytes(12, 0));
}

// The shipped reflection map has no name block: its first four black pixels
// read as an empty name and its pixels end twelve bytes short.
TEST(TextureRecord, RecordWithoutNameBlockLoadsWithTheMissingBytesZero) {
  const std::size_t pixelBytes = 256 * 256 * 3;
  Bytes record = recordHeader(256, 256, 3);
  Bytes pixels = countingPixels(pixelBytes);
  // Twelve zero bytes read as capacity, grow and size 0. That is what lets the pixel data pass for
  // an empty name.
  std::fill(pixels.begin(), pixels.begin() + 12, 0);
  record.insert(record.end(), pixels.begin(), pixels.end());

  Texture texture;
  ASSERT_EQ(readObject(texture, record), kResultOk);
  EXPECT_EQ(texture.width(), 256);
  EXPECT_EQ(texture.height(), 256);
  EXPECT_EQ(texture.bytesPerPixel(), 3);
  EXPECT_TRUE(texture.name().isEmpty());
  ASSERT_EQ(texture.pixelBytes(), pixelBytes);
  // The picture ends up shifted by four pixels: byte 12 of the source becomes byte 0 of the
  // texture. The record supplies 196,596 of the 196,608 bytes, and the last twelve are filled with
  // zero.
  EXPECT_TRUE(std::equal(pixels.begin() + 12, pixels.end(), texture.pixels()));
  EXPECT_EQ(Bytes(texture.pixels() + pixelBytes - 12, texture.pixels() + pixelBytes), Bytes(12, 0));
}

TEST(TextureRecord, DamagedRecordsAreRefusedAndLeaveTheTextureUnchanged) {
  // Both helpers take the record by value and return it extended, so they can be nested. The name
  // has to be the inner call because it comes before the pixels.
  auto withPixels = [](Bytes record, std::size_t pixelBytes) {
    const Bytes pixels = countingPixels(pixelBytes);
    record.insert(record.end(), pixels.begin(), pixels.end());
    return record;
  };
  auto named = [](Bytes record) {
    putName(record, "x");
    return record;
  };
  // This record and the next are well formed apart from the one byte changed afterwards, so
  // nothing else can cause the refusal.
  Bytes wrongMagic = withPixels(named(recordHeader(1, 1, 3)), 3);
  wrongMagic[0] = 0x48;
  Bytes newerVersion = withPixels(named(recordHeader(1, 1, 3)), 3);
  newerVersion[1] = 2;
  // 4 × 4 × 4 pixel bytes wanted; after an empty name block only 51 − 12 remain.
  Bytes unnamedShortByThirteen = recordHeader(4, 4, 4);
  unnamedShortByThirteen.resize(unnamedShortByThirteen.size() + 12, 0);
  // Behind the twelve name bytes lie 51 filler bytes where 64 are wanted. Thirteen are missing,
  // one more than an unnamed record may lack.
  unnamedShortByThirteen.resize(unnamedShortByThirteen.size() + 64 - 13, 0x55);
  struct Case {
    const char* what;
    Bytes record;
  };
  // The named 2 × 2 × 4 record is only one byte short and still refused, as the allowance of
  // twelve is for unnamed records. 65536 × 65536 × 4 is 2 to the power 34, which wraps to 0 in 32
  // bits, so the size check must not be done in 32-bit arithmetic.
  const Case cases[] = {
      {"wrong magic", wrongMagic},
      {"version above 1", newerVersion},
      {"header cut short", Bytes{0x47, 0x01, 2, 0, 0}},
      {"two bytes per pixel", withPixels(named(recordHeader(1, 1, 2)), 2)},
      {"zero width", withPixels(named(recordHeader(0, 4, 4)), 16)},
      {"named record with pixels short", withPixels(named(recordHeader(2, 2, 4)), 15)},
      {"unnamed record more than twelve bytes short", unnamedShortByThirteen},
      {"huge size with a tiny payload", withPixels(named(recordHeader(65536, 65536, 4)), 16)},
      {"name block past the end", recordHeader(1, 1, 3)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Texture texture;
    // The texture starts with a size and name of its own, so a reader that stored header fields
    // before all checks had passed would be caught.
    ASSERT_EQ(texture.allocatePixels(1, 2, 3), kResultOk);
    ASSERT_EQ(texture.setName("kept"), kResultOk);
    EXPECT_EQ(readObject(texture, c.record), kResultFail);
    EXPECT_EQ(texture.width(), 1);
    EXPECT_EQ(texture.height(), 2);
    EXPECT_EQ(texture.name().text(), "kept");
  }
}

TEST(TextureRecord, EmptyTextureRoundTrips) {
  Texture empty;
  const Bytes record = writeObject(empty);
  // Header and empty name block, 14 + 12, with no pixels. This record is accepted, unlike the
  // damaged one above with zero width but a height of 4.
  ASSERT_EQ(record.size(), 26u);
  Texture texture;
  // The target holds a picture beforehand, to show that reading an empty record drops it.
  ASSERT_EQ(texture.allocatePixels(2, 2, 4), kResultOk);
  ASSERT_EQ(readObject(texture, record), kResultOk);
  EXPECT_FALSE(texture.hasPixels());
  EXPECT_EQ(texture.width(), 0);
}

TEST(TextureRecord, CopyFromCopiesPictureAndName) {
  Texture source;
  ASSERT_EQ(source.allocatePixels(2, 1, 4), kResultOk);
  source.pixels()[5] = 200;
  ASSERT_EQ(source.setName("spark-a.bmp"), kResultOk);
  Texture copy;
  ASSERT_EQ(copy.copyFrom(source), kResultOk);
  EXPECT_EQ(copy.name().text(), "spark-a.bmp");
  EXPECT_EQ(copy.pixels()[5], 200);
  // The copy owns a separate pixel buffer, so later changes to one texture do not reach the other.
  EXPECT_NE(copy.pixels(), source.pixels());
}
