// Image import: every format decoded into bottom-up RGB, the power-of-two
// shrink, the two alpha naming rules and the resource fallback.
#include <gtest/gtest.h>

#include <cstdlib>

#include "AssetBytes.h"
#include "ImageFixtures.h"
#include "assets/BuiltInResources.h"
#include "assets/Texture.h"

namespace {

// Texture pixel (x, y) counted from the top, as in the picture.
const std::uint8_t* texturePixelFromTop(const Texture& texture, int x, int y) {
  // Texture rows are stored from the bottom with no padding between them, so a row counted from
  // the top is mirrored: at height 2, y = 0 reads row 1 and y = 1 reads row 0. The stride follows
  // bytesPerPixel(), which lets the same helper serve pixels of 3 and 4 bytes. Neither x nor y is
  // checked against the size.
  const int row = texture.height() - 1 - y;
  return texture.pixels() + (static_cast<std::size_t>(row) * texture.width() + x) * texture.bytesPerPixel();
}

}  // namespace

TEST(ImageImport, EveryFormatGivesBottomUpRgb) {
  // The sides differ, so exchanged axes show up, and both are powers of two, so no shrink blurs
  // the values. Pixel (3, 1) is 31, 12, 200, which also exposes a flipped picture or B, G, R
  // order.
  const RgbPicture picture = RgbPicture::gradient(4, 2);
  struct Case {
    ImageFormat format;
    const char* fileName;
    int tolerance;  // JPEG is lossy
  };
  const Case cases[] = {
      {ImageFormat::Bmp, "every.bmp", 0},   {ImageFormat::Tga, "every.tga", 0},
      {ImageFormat::Png, "every.png", 0},   {ImageFormat::Jpeg, "every.jpg", 24},
      {ImageFormat::Psd, "every.psd", 0},   {ImageFormat::Pcx8, "every8.pcx", 0},
      {ImageFormat::Pcx24, "every24.pcx", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fileName);
    const std::string path = writeTempFile(c.fileName, encodeImage(picture, c.format));
    Texture texture;
    ASSERT_EQ(texture.loadImage(path.c_str(), false), kResultOk);
    // Size and pixel depth are asserted, not just expected, because the loops below index the
    // pixels by them.
    ASSERT_EQ(texture.width(), 4);
    ASSERT_EQ(texture.height(), 2);
    ASSERT_EQ(texture.bytesPerPixel(), 3);
    EXPECT_EQ(texture.name().text(), path);
    EXPECT_TRUE(texture.isDirty());
    for (int y = 0; y < 2; ++y)
      for (int x = 0; x < 4; ++x)
        for (int channel = 0; channel < 3; ++channel)
          EXPECT_NEAR(texturePixelFromTop(texture, x, y)[channel], picture.at(x, y)[channel], c.tolerance)
              << x << "," << y << " channel " << channel;
  }
}

TEST(ImageImport, SidesShrinkToPowersOfTwo) {
  struct Case {
    int width, height, expectedWidth, expectedHeight;
  };
  // A side goes down to the largest power of two that fits, not to the nearest: 480 becomes 256
  // although 512 is closer, and 7 becomes 4, not 8. Sides that are already powers of two, 1
  // included, stay as they are.
  for (const Case& c : {Case{640, 480, 512, 256}, Case{1, 1, 1, 1}, Case{256, 64, 256, 64}, Case{3, 7, 2, 4}}) {
    const std::string path = writeTempFile("shrink.png", encodeImage(RgbPicture::gradient(c.width, c.height),
                                                                      ImageFormat::Png));
    Texture texture;
    ASSERT_EQ(texture.loadImage(path.c_str(), true), kResultOk);
    EXPECT_EQ(texture.width(), c.expectedWidth) << c.width << "x" << c.height;
    EXPECT_EQ(texture.height(), c.expectedHeight) << c.width << "x" << c.height;
  }
}

TEST(ImageImport, TexNamesAreLeftToThePackedReader) {
  // The bytes are a sound PNG, so the refusal can only come from the name. The upper-case
  // extension shows that the rule is not limited to lower-case ".tex".
  const std::string path = writeTempFile("picture.TEX", encodeImage(RgbPicture::gradient(2, 2), ImageFormat::Png));
  Texture texture;
  EXPECT_EQ(texture.loadImage(path.c_str(), false), kResultFail);
  EXPECT_FALSE(texture.hasPixels());
}

TEST(ImageImport, MissingOrDamagedFileFailsAndLeavesTheTextureEmpty) {
  Bytes damaged = encodeImage(RgbPicture::gradient(8, 8), ImageFormat::Png);
  // Half the file still begins with the PNG signature, so it is recognisable as a PNG but runs out
  // before its end.
  damaged.resize(damaged.size() / 2);
  const std::string damagedPath = writeTempFile("damaged.png", damaged);
  // A PCX file begins with 0x0A, so the first byte fits the format while the remaining header
  // fields, all 0x0A too, make no usable picture. At 200 bytes the file is longer than the
  // 128-byte PCX header.
  const std::string pcxPath = writeTempFile("damaged.pcx", Bytes(200, 0x0A));
  for (const std::string& path : {std::string("/nonexistent/none.png"), damagedPath, pcxPath}) {
    Texture texture;
    // The texture starts out with pixels, so the checks below prove that a failed load drops the
    // old picture and resets the width.
    ASSERT_EQ(texture.allocatePixels(2, 2, 3), kResultOk);
    EXPECT_EQ(texture.loadImage(path.c_str(), false), kResultFail) << path;
    EXPECT_FALSE(texture.hasPixels()) << path;
    EXPECT_EQ(texture.width(), 0) << path;
  }
}

namespace {
// An uncompressed 24-bit TGA, rows from the bottom, pixels as B, G, R.
Bytes uncompressedTga(const RgbPicture& picture) {
  // A TGA header is 18 bytes. The zeros mean no identification text, no colour map and, in the
  // descriptor at byte 17, rows starting at the bottom, which is why the loop below runs from the
  // last picture row upwards.
  Bytes file(18, 0);
  file[2] = 2;  // true colour, no run-length packets
  // Width and height are 16-bit little-endian fields and only their low bytes are set here, so
  // neither side may exceed 255.
  file[12] = static_cast<std::uint8_t>(picture.width);
  file[14] = static_cast<std::uint8_t>(picture.height);
  file[16] = 24;
  for (int y = picture.height - 1; y >= 0; --y)
    for (int x = 0; x < picture.width; ++x)
      for (int channel : {2, 1, 0}) file.push_back(picture.at(x, y)[channel]);
  return file;
}
}  // namespace

TEST(ImageImport, TgaWhosePixelDataEndsEarlyIsRefused) {
  const RgbPicture picture = RgbPicture::gradient(4, 4);
  struct Case {
    const char* name;
    Bytes file;
  };
  const Case cases[] = {
      {"uncompressed", uncompressedTga(picture)},
      {"run-length packets", encodeImage(picture, ImageFormat::Tga)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string whole = writeTempFile("whole.tga", c.file);
    Texture complete;
    ASSERT_EQ(complete.loadImage(whole.c_str(), false), kResultOk);  // the fixture itself is sound
    EXPECT_EQ(texturePixelFromTop(complete, 3, 3)[0], picture.at(3, 3)[0]);
    // The uncompressed 4 by 4 file has 18 + 48 = 66 bytes. The cuts therefore take one channel,
    // one whole pixel, or 33 bytes, which leaves 15 of the 48 pixel bytes. Even a single missing
    // byte must refuse the picture rather than leave part of it unfilled.
    for (std::size_t missing : {std::size_t{1}, std::size_t{3}, c.file.size() / 2}) {
      Bytes shortened = c.file;
      shortened.resize(c.file.size() - missing);
      const std::string path = writeTempFile("short.tga", shortened);
      Texture texture;
      EXPECT_EQ(texture.loadImage(path.c_str(), false), kResultFail) << missing << " bytes missing";
      EXPECT_FALSE(texture.hasPixels()) << missing << " bytes missing";
    }
  }
}

TEST(ImageImport, PictureLargerThanItsFileCouldHoldIsRefused) {
  struct Case {
    ImageFormat format;
    std::size_t widthOffset, heightOffset;  // little-endian 32-bit (BMP) or 16-bit (PCX) fields
    int fieldBytes;
    std::uint32_t width, height;
  };
  // A BMP stores its sides directly, while PCX stores the last column and row inclusively: 2999
  // with a near corner at 0 means 3000 pixels. Either way the file claims 3000 × 3000 × 3 =
  // 27,000,000 bytes of RGB.
  const Case cases[] = {
      {ImageFormat::Bmp, 18, 22, 4, 3000, 3000},
      {ImageFormat::Pcx24, 8, 10, 2, 2999, 2999},  // the window's far corner
  };
  for (const Case& c : cases) {
    // Only the size fields are altered afterwards; the pixel data remains that of a 2 by 2
    // picture.
    Bytes file = encodeImage(RgbPicture::gradient(2, 2), c.format);
    for (int i = 0; i < c.fieldBytes; ++i) {
      // The lowest byte goes first: 3000 is 0x0BB8 and is written as B8, 0B and, in the four-byte
      // fields, two zeros.
      file[c.widthOffset + i] = static_cast<std::uint8_t>(c.width >> (8 * i));
      file[c.heightOffset + i] = static_cast<std::uint8_t>(c.height >> (8 * i));
    }
    const std::string path = writeTempFile("claims-too-much", file);
    Texture texture;
    EXPECT_EQ(texture.loadImage(path.c_str(), true), kResultFail) << static_cast<int>(c.format);
  }
}

TEST(ImageImport, SelfAlphaNameTakesAlphaFromRed) {
  const RgbPicture picture = RgbPicture::gradient(4, 4);
  const std::string path = writeTempFile("clouds-a.png", encodeImage(picture, ImageFormat::Png));
  Texture texture;
  // The name ends in "-a" before its extension, which adds a fourth byte to each pixel when the
  // second argument is false.
  ASSERT_EQ(texture.loadImage(path.c_str(), false), kResultOk);
  ASSERT_EQ(texture.bytesPerPixel(), 4);
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 4; ++x) {
      const std::uint8_t* p = texturePixelFromTop(texture, x, y);
      // Red runs 1, 11, 21, 31 across a row, and alpha must repeat it. Blue staying at 200 shows
      // that the colour is kept beside the new channel.
      EXPECT_EQ(p[3], picture.at(x, y)[0]);
      EXPECT_EQ(p[2], 200);
    }
  // The same file loaded with true ignores the naming rule and stays at three bytes per pixel.
  Texture skipped;
  ASSERT_EQ(skipped.loadImage(path.c_str(), true), kResultOk);
  EXPECT_EQ(skipped.bytesPerPixel(), 3);
}

TEST(ImageImport, CompanionAlphaNeedsTheSameSizeAfterItsShrink) {
  const RgbPicture colour = RgbPicture::gradient(4, 2);
  RgbPicture mask = RgbPicture::gradient(5, 3);  // shrinks to 4 × 2 as well
  // Each mask pixel gets its own byte offset as red: 0, 3, 6 up to 42 for the 45 bytes. These
  // differ from the colour picture's red, so alpha taken from the wrong picture would show.
  for (std::size_t i = 0; i < mask.rgb.size(); i += 3) mask.rgb[i] = static_cast<std::uint8_t>(i);
  struct Case {
    const char* colourName;
    const char* maskName;  // null: no companion file
    const RgbPicture* maskPicture;
    int expectedBytesPerPixel;
  };
  // 8 by 2 is already a power-of-two size, so it still differs from 4 by 2 after the shrink. Such
  // a mask is ignored and the colour load succeeds without alpha.
  const RgbPicture tooBig = RgbPicture::gradient(8, 2);
  const Case cases[] = {
      {"logo.bmp", "logo_a.bmp", &mask, 4},
      {"badge.bmp", "badge_a.bmp", &tooBig, 3},
      {"plain.bmp", nullptr, nullptr, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.colourName);
    const std::string path = writeTempFile(c.colourName, encodeImage(colour, ImageFormat::Bmp));
    // The companion has to be on disk before the colour picture loads, since that load is what
    // looks for it.
    if (c.maskName) writeTempFile(c.maskName, encodeImage(*c.maskPicture, ImageFormat::Bmp));
    Texture texture;
    ASSERT_EQ(texture.loadImage(path.c_str(), false), kResultOk);
    ASSERT_EQ(texture.bytesPerPixel(), c.expectedBytesPerPixel);
    if (c.expectedBytesPerPixel != 4) continue;
    // The mask is loaded by itself to get its red after the shrink, which saves working out the
    // scaled values here. Passing true keeps it at three bytes per pixel, hence the 3 * i stride.
    Texture alpha;
    ASSERT_EQ(alpha.loadImage((std::string(testing::TempDir()) + c.maskName).c_str(), true), kResultOk);
    // There are 4 × 2 = 8 pixels, and both textures are stored bottom-up, so equal indices mean
    // equal positions and no mirroring is needed.
    for (int i = 0; i < 8; ++i) {
      EXPECT_EQ(texture.pixels()[4 * i + 3], alpha.pixels()[3 * i]) << i;
      EXPECT_EQ(texture.pixels()[4 * i + 2], 200) << i;
    }
  }
}

TEST(ImageImport, MergeAlphaWithoutPixelsOrMaskFails) {
  Texture empty;
  EXPECT_EQ(empty.mergeAlpha("/nonexistent/mask.bmp"), kResultFail);
  Texture texture;
  ASSERT_EQ(texture.allocatePixels(2, 2, 3), kResultOk);
  EXPECT_EQ(texture.mergeAlpha("/nonexistent/mask.bmp"), kResultFail);
  // A failed merge must not widen the pixels to four bytes.
  EXPECT_EQ(texture.bytesPerPixel(), 3);
}

namespace {
// The bytes must be initialised before the resource below takes their address and length; objects
// at namespace scope in one file are initialised from top to bottom.
const Bytes kResourcePng = encodeImage(RgbPicture::gradient(2, 2), ImageFormat::Png);
[[maybe_unused]] const BuiltInResource kResourceImage("RESOURCEIMAGE.PNG", kResourcePng.data(), kResourcePng.size());
}  // namespace

TEST(ImageImport, ImageResourceStandsInForAMissingFile) {
  Texture texture;
  // The resource is registered in upper case and asked for in lower case, so the fallback has to
  // match without regard to case.
  ASSERT_EQ(texture.loadImage("resourceimage.png", true), kResultOk);
  EXPECT_EQ(texture.width(), 2);
  // Pixel (1, 1) of the gradient is 10·1 + 1 = 11 in red and 10·1 + 2 = 12 in green.
  EXPECT_EQ(texturePixelFromTop(texture, 1, 1)[0], 11);
  EXPECT_EQ(texturePixelFromTop(texture, 1, 1)[1], 12);
}
