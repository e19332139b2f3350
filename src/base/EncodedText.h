// Product texts kept in packed, printable form and decoded on first use.
// Packing is base 85, four text bytes (least significant first) to five
// characters (most significant digit first); kDigitOffset stands for digit 0.
// packText() runs at compile time, so only the packed form reaches the binary.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

constexpr char kDigitOffset = '(';  // digits 0..84 are '(' (40) .. '|' (124)

// Value of one group of five packed characters (unsigned 32-bit, wrapping).
constexpr std::uint32_t unpackGroup(const char* five) {
  std::uint32_t value = 0;
  for (int i = 0; i < 5; ++i)
    value = value * 85u + static_cast<std::uint32_t>(static_cast<unsigned char>(five[i]) - kDigitOffset);
  return value;
}

// Writes the five characters of one group, most significant digit first.
constexpr void packGroup(std::uint32_t value, char* five) {
  for (int i = 0; i < 5; ++i) {
    five[4 - i] = static_cast<char>(value % 85u + kDigitOffset);
    value /= 85u;
  }
}

// A packed literal: enough whole groups for the text and at least one zero byte.
template <std::size_t PlainSize>  // PlainSize counts the literal's terminator
struct PackedText {
  static constexpr std::size_t kGroups = (PlainSize + 3) / 4;
  char packed[kGroups * 5 + 1] = {};
  constexpr const char* c_str() const { return packed; }
};

template <std::size_t N>
consteval PackedText<N> packText(const char (&plain)[N]) {
  PackedText<N> result;
  for (std::size_t g = 0; g < PackedText<N>::kGroups; ++g) {
    std::uint32_t value = 0;
    for (std::size_t b = 0; b < 4; ++b) {
      const std::size_t i = g * 4 + b;
      const unsigned char byte = i < N - 1 ? static_cast<unsigned char>(plain[i]) : 0;
      value |= static_cast<std::uint32_t>(byte) << (8 * b);
    }
    packGroup(value, result.packed + g * 5);
  }
  result.packed[PackedText<N>::kGroups * 5] = '\0';
  return result;
}

// Holds one packed text; text() decodes once and caches the plain value.
class EncodedText {
 public:
  explicit EncodedText(const char* packed) : packed_(packed ? packed : "") {}
  template <std::size_t N>
  explicit EncodedText(const PackedText<N>& packed) : packed_(packed.c_str()) {}

  // The plain text, NUL-terminated; lives as long as this object.
  const char* text();
  // True once text() has decoded (for tests of the cache).
  bool isDecoded() const { return decoded_; }

 private:
  std::string plain_;
  std::string packed_;
  bool decoded_ = false;
};

// Shorthand for the common use: decode a packed text into a std::string.
template <std::size_t N>
std::string plainText(const PackedText<N>& packed) {
  EncodedText text(packed);
  return text.text();
}
// The same for a packed text held by pointer (as tables hold them); null decodes as empty.
inline std::string plainText(const char* packed) {
  EncodedText text(packed);
  return text.text();
}
