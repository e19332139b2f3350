/*
 * Moves one position through a buffer, copying in the stream's direction, or only adding up widths
 * when measuring. A failure is sticky: later calls see failed_ and touch nothing.
 */
#include "assets/FieldStream.h"

#include <algorithm>
#include <cstring>

bool FieldStream::field(void* value, std::size_t width) {
  if (failed_) return false;
  if (measureOnly_) {
    position_ += width;
    return true;
  }
  // Subtracting avoids the overflow that position_ + width could have, and cannot wrap because
  // position_ stays within length_. With length 10 and position 8, a width of 4 exceeds the 2
  // bytes left and fails.
  if (!buffer_ || width > length_ - position_) {
    failed_ = true;
    return false;
  }
  if (direction_ == SerializeDirection::Read)
    std::memcpy(value, buffer_ + position_, width);
  else
    std::memcpy(buffer_ + position_, value, width);
  position_ += width;
  return true;
}

std::size_t FieldStream::readAvailable(void* data, std::size_t count) {
  if (failed_ || !isReading() || !buffer_) return 0;
  const std::size_t available = std::min(count, length_ - position_);
  std::memcpy(data, buffer_ + position_, available);
  position_ += available;
  return available;
}

ResultCode FieldStream::nested(Serializable& object) {
  if (failed_) return kResultFail;
  std::size_t objectSize = 0;
  std::uint8_t* at = measureOnly_ || !buffer_ ? nullptr : buffer_ + position_;
  const ResultCode result = object.serialize(direction_, at, remaining(), &objectSize, measureOnly_);
  if (failed(result)) {
    failed_ = true;
    return result;
  }
  // A nested reader may count more than it found (a payload that ends short);
  // the position never passes the end of the buffer.
  position_ = measureOnly_ ? position_ + objectSize : std::min(length_, position_ + objectSize);
  return result;
}
