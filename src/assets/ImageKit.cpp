/*
 * Turns image bytes into bitmaps by picking a decoder from their content. File input is read whole
 * and joins the in-memory path, where PCX is tested first and stb_image gets the rest. Size limits
 * are enforced by throwing.
 */
#include "assets/ImageKit.h"

#include "assets/FileBytes.h"
#include "assets/PcxReader.h"
#include "assets/StbDecoder.h"
#include "assets/TextureResample.h"

namespace imagekit {

void requireSupportedSize(int width, int height) {
  // The sign tests come first because a negative side would turn into a huge unsigned number. 4096
  // × 4096 is exactly kMaxPixels and passes.
  if (width < 1 || height < 1 || std::uint64_t(width) * std::uint64_t(height) > kMaxPixels)
    throw ImageKitError("picture size out of range");
}

void requirePlausibleSize(int width, int height, std::size_t fileSize, std::uint64_t pixelsPerByte) {
  requireSupportedSize(width, height);
  // With 100 bytes at 8 pixels a byte the limit is 800: 40 × 20 passes, 41 × 20 throws.
  if (std::uint64_t(width) * std::uint64_t(height) > std::uint64_t(fileSize) * pixelsPerByte)
    throw ImageKitError("picture larger than its file could hold");
}

void KitBitmap::allocate(int newWidth, int newHeight) {
  // Checked before any field changes, so a refused size leaves the bitmap as it was.
  requireSupportedSize(newWidth, newHeight);
  width = newWidth;
  height = newHeight;
  pixels.assign(static_cast<std::size_t>(newWidth) * newHeight * 4, 0);
}

KitBitmap decodeFile(const char* path) {
  std::vector<std::uint8_t> contents;
  if (failed(readWholeFile(path, contents))) throw ImageKitError("file cannot be read");
  return decodeMemory(contents.data(), contents.size());
}

bool declaredSize(const std::uint8_t* bytes, std::size_t size, int& width, int& height) {
  if (!bytes || size == 0) return false;
  // Must choose between the readers as decodeMemory does, or the declared size could differ from
  // the decoded one.
  if (looksLikePcx(bytes, size)) return pcxDeclaredSize(bytes, size, width, height);
  return stbDeclaredSize(bytes, size, width, height);
}

KitBitmap decodeMemory(const std::uint8_t* bytes, std::size_t size) {
  if (!bytes || size == 0) throw ImageKitError("no image data");
  if (looksLikePcx(bytes, size)) return decodePcx(bytes, size);
  return decodeWithStb(bytes, size);
}

void resample(KitBitmap& bitmap, int newWidth, int newHeight) {
  KitBitmap resampled;
  resampled.allocate(newWidth, newHeight);
  resamplePixels(bitmap.pixels.data(), bitmap.width, bitmap.height, 4, resampled.pixels.data(), newWidth, newHeight,
                 true, false);
  bitmap = std::move(resampled);
}

}  // namespace imagekit
