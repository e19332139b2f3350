/*
 * Copies an object by a round trip through its serialized bytes: measure sizes the scratch buffer,
 * the source writes into it and the target reads it back.
 */
#include "assets/Serializable.h"

#include <new>
#include <vector>

ResultCode Serializable::copyFrom(Serializable& other) {
  const std::size_t size = measure(other);
  std::vector<std::uint8_t> scratch;
  try {
    scratch.resize(size);
  } catch (const std::bad_alloc&) {
    return kResultOutOfMemory;
  }
  if (failed(other.serialize(SerializeDirection::Write, scratch.data(), size, nullptr, false)))
    return kResultFail;
  return serialize(SerializeDirection::Read, scratch.data(), size, nullptr, false);
}

ResultCode Serializable::serialize(SerializeDirection, std::uint8_t*, std::size_t, std::size_t*, bool) {
  return kResultNotImpl;
}

// The result code is dropped, so an object without its own serialize measures as 0 bytes.
std::size_t measure(Serializable& object) {
  std::size_t size = 0;
  (void)object.serialize(SerializeDirection::Write, nullptr, 0, &size, true);
  return size;
}
