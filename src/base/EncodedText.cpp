#include "base/EncodedText.h"

const char* EncodedText::text() {
  if (!decoded_) {
    plain_.clear();
    plain_.reserve(packed_.size() * 3 / 4);
    // A user's text is given here in English, after its key.
    const std::size_t start = !packed_.empty() && packed_[0] == kTextKeyMark ? kTextKeyChars : 0;
    for (std::size_t offset = start; offset + 5 <= packed_.size(); offset += 5) {
      const std::uint32_t value = unpackGroup(packed_.data() + offset);
      for (int b = 0; b < 4; ++b) plain_.push_back(static_cast<char>((value >> (8 * b)) & 0xFF));
    }
    // The plain text ends at the first zero byte.
    plain_.resize(std::char_traits<char>::length(plain_.c_str()));
    decoded_ = true;
  }
  return plain_.c_str();
}
