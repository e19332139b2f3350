// Walks a serialized layout field by field in either direction, so that one
// description of a format serves reading, writing and measuring alike. Every
// field is bounds-checked against the buffer; the first field that would end
// past it fails the stream, and every later field fails too.
#pragma once
#include <bit>
#include <cstddef>
#include <cstdint>

#include "assets/Serializable.h"

static_assert(std::endian::native == std::endian::little,
              "the asset formats are little-endian and copied as they lie in memory");

class FieldStream {
 public:
  FieldStream(SerializeDirection direction, std::uint8_t* buffer, std::size_t length, bool measureOnly)
      : direction_(direction), buffer_(buffer), length_(length), measureOnly_(measureOnly) {}

  bool isReading() const { return direction_ == SerializeDirection::Read && !measureOnly_; }
  bool isMeasuring() const { return measureOnly_; }
  bool isFailed() const { return failed_; }
  std::size_t position() const { return position_; }
  // Bytes left after the position (0 while measuring).
  std::size_t remaining() const { return measureOnly_ || failed_ ? 0 : length_ - position_; }

  // One little-endian field: read into `value`, written from it, or only counted.
  bool u8(std::uint8_t& value) { return field(&value, sizeof value); }
  bool u32(std::uint32_t& value) { return field(&value, sizeof value); }
  bool f32(float& value) { return field(&value, sizeof value); }
  bool bytes(void* data, std::size_t count) { return field(data, count); }

  // Copies only the bytes that are there, at most `count`; returns how many.
  // For a reader that accepts a payload ending short (the rest stays as it was).
  std::size_t readAvailable(void* data, std::size_t count);

  // Serializes `object` at the position with the bytes that are left, and moves
  // on by its measured size. Returns the object's result; a failure fails the stream.
  [[nodiscard]] ResultCode nested(Serializable& object);

 private:
  bool field(void* value, std::size_t width);

  SerializeDirection direction_;
  std::uint8_t* buffer_;
  std::size_t length_;
  bool measureOnly_;
  std::size_t position_ = 0;
  bool failed_ = false;
};
