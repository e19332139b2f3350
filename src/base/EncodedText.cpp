/*
 * Turns packed groups back into bytes, and has EncodedText look up the user's language and decode
 * just once, on first use.
 */
#include "base/EncodedText.h"

#include "base/TextLanguages.h"

std::string unpackText(std::string_view packed) {
  std::string plain;
  plain.reserve(packed.size() * 4 / 5);
  // A trailing group of fewer than five characters is ignored: 12 characters give 8 bytes.
  for (std::size_t offset = 0; offset + 5 <= packed.size(); offset += 5) {
    const std::uint32_t value = unpackGroup(packed.data() + offset);
    for (int b = 0; b < 4; ++b) plain.push_back(static_cast<char>((value >> (8 * b)) & 0xFF));
  }
  // The plain text ends at the first zero byte.
  plain.resize(std::char_traits<char>::length(plain.c_str()));
  return plain;
}

const char* EncodedText::text() {
  if (!decoded_) {
    plain_ = plainTextIn(userLanguage(), packed_.c_str());
    decoded_ = true;
  }
  return plain_.c_str();
}
