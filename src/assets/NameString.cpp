/*
 * Stores a name as bytes with a terminating zero and gives it back as text.
 */
#include "assets/NameString.h"

#include <cstring>
#include <limits>

ResultCode NameString::set(const char* text) {
  // A string_view must not be built from a null pointer, so null becomes the empty view.
  return set(text ? std::string_view(text) : std::string_view());
}

ResultCode NameString::set(std::string_view text) {
  if (text.empty()) {
    bytes_.setGrow(0);
    return bytes_.setCapacity(0, false);
  }
  // The terminator needs a place within the int32 size too: "abc" takes 4 bytes.
  if (text.size() >= static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max())) return kResultInvalidArg;
  const ResultCode result = bytes_.setCount(static_cast<std::int32_t>(text.size() + 1));
  if (failed(result)) return result;
  bytes_.setGrow(1);
  std::memcpy(bytes_.data(), text.data(), text.size());
  bytes_[bytes_.size() - 1] = 0;
  return kResultOk;
}

std::string NameString::text() const {
  const char* characters = reinterpret_cast<const char*>(bytes_.data());
  if (!characters) return {};
  const std::size_t size = static_cast<std::size_t>(bytes_.size());
  // A zero among the characters ends the text here, though bytes_ still holds what follows.
  const void* zero = std::memchr(characters, 0, size);
  return std::string(characters, zero ? static_cast<const char*>(zero) - characters : size);
}
