// The texture cache: its three sources in order, identity of cached
// textures, exact names, and removal.
#include <gtest/gtest.h>

#include "../assets/AssetBytes.h"
#include "../assets/ImageFixtures.h"
#include "assets/BuiltInResources.h"
#include "assets/PackedContainer.h"
#include "render/TextureCache.h"

namespace {

// A packed texture record of width × 1 RGBA pixels, named `recordName`.
Bytes packedTexture(int width, const char* recordName) {
  // Only width and name matter to the tests, so one row is enough and no pixel is filled in. The
  // checks are EXPECT because ASSERT leaves with a plain return, which a function returning Bytes
  // cannot do.
  Texture texture;
  EXPECT_EQ(texture.allocatePixels(width, 1, 4), kResultOk);
  EXPECT_EQ(texture.setName(recordName), kResultOk);
  Bytes container;
  EXPECT_EQ(packObject(texture, true, container), kResultOk);
  return container;
}

// Must stay above kCacheResource: globals in one file are initialised in order of declaration, and
// the resource takes its pointer and size from this vector.
const Bytes kPackedResource = packedTexture(8, "glyphs-a.bmp");
[[maybe_unused]] const BuiltInResource kCacheResource("CACHEGLYPHS", kPackedResource.data(), kPackedResource.size());

}  // namespace

TEST(TextureCache, ResourceComesFirstAndIsNamedAsRequested) {
  TextureCache cache;
  Texture* texture = nullptr;
  ASSERT_EQ(cache.getOrLoad("CACHEGLYPHS", &texture), kResultOk);
  ASSERT_NE(texture, nullptr);
  EXPECT_EQ(texture->width(), 8);
  EXPECT_EQ(texture->bytesPerPixel(), 4);
  // The record itself is named "glyphs-a.bmp", so this shows that the requested name replaces the
  // stored one.
  EXPECT_EQ(texture->name().text(), "CACHEGLYPHS");

  Texture* again = nullptr;
  // kResultFalse marks a hit: the pointer is filled in, but nothing new is loaded or counted.
  EXPECT_EQ(cache.getOrLoad("CACHEGLYPHS", &again), kResultFalse);
  EXPECT_EQ(again, texture);
  EXPECT_EQ(cache.count(), 1);
}

TEST(TextureCache, NamesDifferingInCaseAreDifferentTextures) {
  TextureCache cache;
  Texture *upper = nullptr, *lower = nullptr;
  ASSERT_EQ(cache.getOrLoad("CACHEGLYPHS", &upper), kResultOk);
  // The resource is found whatever the case of its name, while cached names are compared exactly.
  // The same record is therefore loaded twice, into two textures.
  ASSERT_EQ(cache.getOrLoad("cacheglyphs", &lower), kResultOk);
  EXPECT_NE(upper, lower);
  EXPECT_EQ(cache.count(), 2);
}

TEST(TextureCache, ImageFileComesSecondAndPackedFileThird) {
  const std::string imagePath =
      writeTempFile("cache-image.bmp", encodeImage(RgbPicture::gradient(4, 4), ImageFormat::Bmp));
  const std::string packedPath = writeTempFile("cache-record.tex", packedTexture(16, "from-file"));
  TextureCache cache;
  Texture *image = nullptr, *packed = nullptr;
  ASSERT_EQ(cache.getOrLoad(imagePath.c_str(), &image), kResultOk);
  EXPECT_EQ(image->width(), 4);
  // Three bytes per pixel and a width of 4 identify the image; the packed record would give 4 and
  // 16.
  EXPECT_EQ(image->bytesPerPixel(), 3);
  ASSERT_EQ(cache.getOrLoad(packedPath.c_str(), &packed), kResultOk);
  EXPECT_EQ(packed->width(), 16);
  EXPECT_EQ(packed->name().text(), packedPath);

  // A later request finds the cached one, whichever source it came from.
  Texture* cached = nullptr;
  EXPECT_EQ(cache.getOrLoad(imagePath.c_str(), &cached), kResultFalse);
  EXPECT_EQ(cached, image);
}

TEST(TextureCache, NothingIsCachedWhenNoSourceHasTheName) {
  TextureCache cache;
  Texture* texture = nullptr;
  EXPECT_EQ(cache.getOrLoad("/nonexistent/none.bmp", &texture), kResultFail);
  EXPECT_EQ(texture, nullptr);
  EXPECT_EQ(cache.count(), 0);
  // A null argument has its own result, even when the name would have been found.
  EXPECT_EQ(cache.getOrLoad(nullptr, &texture), kResultPointer);
  EXPECT_EQ(cache.getOrLoad("CACHEGLYPHS", nullptr), kResultPointer);
}

TEST(TextureCache, RemoveDropsTheEntryAndLaterOnesMoveUp) {
  TextureCache cache;
  Texture *first = nullptr, *second = nullptr;
  ASSERT_EQ(cache.getOrLoad("CACHEGLYPHS", &first), kResultOk);
  ASSERT_EQ(cache.getOrLoad("CacheGlyphs", &second), kResultOk);
  EXPECT_EQ(cache.remove("CACHEGLYPHS"), kResultOk);
  EXPECT_EQ(cache.count(), 1);
  // The second texture moves from index 1 to index 0 and keeps its address.
  EXPECT_EQ(cache.at(0), second);
  EXPECT_EQ(cache.remove("CACHEGLYPHS"), kResultFalse);
  // The remaining entry is "CacheGlyphs", so removal is as strict about case as lookup.
  EXPECT_EQ(cache.remove("cacheglyphs"), kResultFalse);
}
