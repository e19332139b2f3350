/*
 * Keeps one picture's pixels and converts it to and from its record. Allocation, resampling and
 * reading all install their new buffer through adoptPixels, which sets pixels, sizes and the dirty
 * flag together so that pixelBytes matches the buffer. serialize sends actual reads to readRecord,
 * and both writing and measuring to writeRecord. A failed allocation leaves the old picture in
 * place, except in readRecord, which frees it first.
 */
#include "assets/Texture.h"

#include <cstring>
#include <limits>
#include <new>

#include "assets/FieldStream.h"
#include "assets/TextureResample.h"

namespace {

// A name block of capacity 0 is twelve bytes: what a record without a name
// block loses from the end of its pixels when read.
constexpr std::size_t kEmptyNameBlockBytes = 12;

bool isValidPictureSize(std::uint32_t width, std::uint32_t height, std::uint32_t bytesPerPixel) {
  if (width == 0 && height == 0 && bytesPerPixel == 0) return true;  // the empty texture
  // The sides are kept as signed 32-bit values. This limit also keeps width × height × 4 just
  // below 2^64, so the size computed in readRecord cannot wrap.
  constexpr std::uint32_t kMaxSide = static_cast<std::uint32_t>(std::numeric_limits<std::int32_t>::max());
  return (bytesPerPixel == 3 || bytesPerPixel == 4) && width >= 1 && height >= 1 && width <= kMaxSide &&
         height <= kMaxSide;
}

// Returns null both when the size does not fit size_t and when memory runs out, so callers need
// one check and no exception handling.
std::unique_ptr<std::uint8_t[]> allocateZeroed(std::uint64_t bytes) {
  if (bytes > std::numeric_limits<std::size_t>::max()) return nullptr;
  return std::unique_ptr<std::uint8_t[]>(new (std::nothrow) std::uint8_t[static_cast<std::size_t>(bytes)]());
}

}  // namespace

std::size_t Texture::pixelBytes() const {
  return static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) *
         static_cast<std::size_t>(bytesPerPixel_);
}

// Only forgets the OpenGL name without deleting the OpenGL texture, and leaves name_ as it was.
void Texture::clear() {
  pixels_.reset();
  width_ = height_ = bytesPerPixel_ = 0;
  glName_ = 0;
  dirty_ = true;
}

ResultCode Texture::allocatePixels(std::int32_t width, std::int32_t height, std::int32_t bytesPerPixel) {
  if (width < 1 || height < 1 || (bytesPerPixel != 3 && bytesPerPixel != 4)) return kResultInvalidArg;
  // Widened before multiplying: 40000 × 40000 × 4 is 6,400,000,000, which would wrap in 32 bits.
  auto pixels = allocateZeroed(std::uint64_t{static_cast<std::uint32_t>(width)} * static_cast<std::uint32_t>(height) *
                               static_cast<std::uint32_t>(bytesPerPixel));
  if (!pixels) return kResultOutOfMemory;
  adoptPixels(std::move(pixels), width, height, bytesPerPixel);
  return kResultOk;
}

// The sizes are not checked against the buffer, so the caller must pass matching ones. glName_
// stays as it was.
void Texture::adoptPixels(std::unique_ptr<std::uint8_t[]> pixels, std::int32_t width, std::int32_t height,
                          std::int32_t bytesPerPixel) {
  pixels_ = std::move(pixels);
  width_ = width;
  height_ = height;
  bytesPerPixel_ = bytesPerPixel;
  dirty_ = true;
}

ResultCode Texture::resample(std::int32_t newWidth, std::int32_t newHeight, bool bilinear, bool swapRedBlue) {
  if (!pixels_ || newWidth < 1 || newHeight < 1) return kResultFail;
  if (newWidth == width_ && newHeight == height_) return kResultFalse;
  auto resampled = allocateZeroed(std::uint64_t{static_cast<std::uint32_t>(newWidth)} *
                                  static_cast<std::uint32_t>(newHeight) * static_cast<std::uint32_t>(bytesPerPixel_));
  if (!resampled) return kResultOutOfMemory;
  resamplePixels(pixels_.get(), width_, height_, bytesPerPixel_, resampled.get(), newWidth, newHeight, bilinear,
                 swapRedBlue);
  adoptPixels(std::move(resampled), newWidth, newHeight, bytesPerPixel_);
  return kResultOk;
}

ResultCode Texture::serialize(SerializeDirection direction, std::uint8_t* buffer, std::size_t length,
                              std::size_t* sizeCounter, bool measureOnly) {
  // Measuring goes to writeRecord in either direction, because the size depends on the object's
  // present contents and not on a buffer.
  if (direction == SerializeDirection::Read && !measureOnly) return readRecord(buffer, length, sizeCounter);
  return writeRecord(direction, buffer, length, sizeCounter, measureOnly);
}

ResultCode Texture::writeRecord(SerializeDirection direction, std::uint8_t* buffer, std::size_t length,
                                std::size_t* sizeCounter, bool measureOnly) {
  if (!buffer && !measureOnly) return kResultPointer;
  FieldStream stream(direction, buffer, length, measureOnly);
  std::uint8_t magic = kRecordMagic, version = kRecordVersion;
  std::uint32_t width = static_cast<std::uint32_t>(width_), height = static_cast<std::uint32_t>(height_),
                bytesPerPixel = static_cast<std::uint32_t>(bytesPerPixel_);
  stream.u8(magic);
  stream.u8(version);
  stream.u32(width);
  stream.u32(height);
  stream.u32(bytesPerPixel);
  if (failed(stream.nested(name_))) return kResultFail;
  // The empty texture has no buffer, so its record ends after the name block.
  if (pixels_) stream.bytes(pixels_.get(), pixelBytes());
  if (stream.isFailed()) return kResultFail;
  if (sizeCounter) *sizeCounter += stream.position();
  return kResultOk;
}

ResultCode Texture::readRecord(std::uint8_t* buffer, std::size_t length, std::size_t* sizeCounter) {
  FieldStream stream(SerializeDirection::Read, buffer, length, false);
  std::uint8_t magic = 0, version = 0;
  std::uint32_t width = 0, height = 0, bytesPerPixel = 0;
  if (!stream.u8(magic) || !stream.u8(version) || magic != kRecordMagic ||
      static_cast<std::int8_t>(version) > static_cast<std::int8_t>(kRecordVersion))
    return kResultFail;
  if (!stream.u32(width) || !stream.u32(height) || !stream.u32(bytesPerPixel)) return kResultFail;
  if (!isValidPictureSize(width, height, bytesPerPixel)) return kResultFail;

  // Read into a local so that a record refused further down leaves the texture's own name
  // unchanged.
  NameString name;
  const ResultCode nameResult = stream.nested(name);
  if (failed(nameResult)) return nameResult == kResultOutOfMemory ? nameResult : kResultFail;

  const std::uint64_t wanted = std::uint64_t{width} * height * bytesPerPixel;
  const std::size_t available = stream.remaining();
  const bool nameBlockWasEmpty = name.bytes().capacity() == 0;
  // The subtraction cannot wrap, as it is reached only when wanted is larger. A 4 × 4 RGBA picture
  // wants 64 bytes; with an empty name block, 52 remaining bytes are accepted and 51 are refused.
  if (wanted > available && !(nameBlockWasEmpty && wanted - available <= kEmptyNameBlockBytes)) return kResultFail;

  // The record has passed its checks, so the old pixels can go before the new buffer is allocated,
  // and both need not fit in memory at once. If that allocation fails, the texture stays empty
  // under its old name.
  clear();
  std::unique_ptr<std::uint8_t[]> pixels;
  if (wanted > 0) {
    pixels = allocateZeroed(wanted);
    if (!pixels) return kResultOutOfMemory;
    // May deliver fewer bytes than wanted; the zeroed buffer supplies the tolerated missing ones.
    stream.readAvailable(pixels.get(), static_cast<std::size_t>(wanted));
  }
  adoptPixels(std::move(pixels), static_cast<std::int32_t>(width), static_cast<std::int32_t>(height),
              static_cast<std::int32_t>(bytesPerPixel));
  name_.swap(name);
  // Counts the record as it would be written now, name block included, which for a tolerated short
  // record is more than the bytes read.
  if (sizeCounter) *sizeCounter += kRecordHeaderBytes + measure(name_) + static_cast<std::size_t>(wanted);
  return kResultOk;
}
