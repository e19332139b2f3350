// Product texts kept in packed, printable form and decoded on first use.
// Packing is base 85, four text bytes (least significant first) to five
// characters (most significant digit first); kDigitOffset stands for digit 0.
// packText() runs at compile time, so only the packed form reaches the binary.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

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

// A text a user sees is packed behind a key: kTextKeyMark, then the five
// characters of the 32-bit key of its name, so that the languages' tables can
// find its translation from the packed form alone. The mark
// is no digit, so no other packed text starts with it.
constexpr char kTextKeyMark = '~';
constexpr std::size_t kTextKeyChars = 6;

// The key of a text's name: 32-bit FNV-1a of its bytes (scripts/texts.py
// computes the same for the tables it makes).
constexpr std::uint32_t textKey(const char* name) {
  std::uint32_t hash = 2166136261u;
  for (; *name; ++name) hash = (hash ^ static_cast<unsigned char>(*name)) * 16777619u;
  return hash;
}

// A packed literal: enough whole groups for the text and at least one zero
// byte, led by the key of its name when Keyed.
template <std::size_t PlainSize, bool Keyed = false>  // PlainSize counts the literal's terminator
struct PackedText {
  static constexpr std::size_t kGroups = (PlainSize + 3) / 4;
  static constexpr std::size_t kLead = Keyed ? kTextKeyChars : 0;
  char packed[kLead + kGroups * 5 + 1] = {};
  constexpr const char* c_str() const { return packed; }
};

template <std::size_t N, bool Keyed>
consteval void packInto(PackedText<N, Keyed>& result, const char (&plain)[N]) {
  char* groups = result.packed + PackedText<N, Keyed>::kLead;
  for (std::size_t g = 0; g < PackedText<N, Keyed>::kGroups; ++g) {
    std::uint32_t value = 0;
    for (std::size_t b = 0; b < 4; ++b) {
      const std::size_t i = g * 4 + b;
      const unsigned char byte = i < N - 1 ? static_cast<unsigned char>(plain[i]) : 0;
      value |= static_cast<std::uint32_t>(byte) << (8 * b);
    }
    packGroup(value, groups + g * 5);
  }
  groups[PackedText<N, Keyed>::kGroups * 5] = '\0';
}

template <std::size_t N>
consteval PackedText<N> packText(const char (&plain)[N]) {
  PackedText<N> result;
  packInto(result, plain);
  return result;
}

// A text a user sees, in English, under its name (the constant's own name, the
// msgctxt of its entry in src/texts/): packed as packText() does, behind the
// key of the name, so that plainText() gives it in the user's language.
template <std::size_t NameSize, std::size_t N>
consteval PackedText<N, true> userText(const char (&name)[NameSize], const char (&plain)[N]) {
  PackedText<N, true> result;
  result.packed[0] = kTextKeyMark;
  packGroup(textKey(name), result.packed + 1);
  packInto(result, plain);
  return result;
}

// The plain bytes of packed groups (no key), up to the first zero byte.
std::string unpackText(std::string_view packed);

// Holds one packed text; text() decodes once, in the user's language
// (TextLanguages.h), and caches the plain value.
class EncodedText {
 public:
  explicit EncodedText(const char* packed) : packed_(packed ? packed : "") {}
  template <std::size_t N, bool Keyed>
  explicit EncodedText(const PackedText<N, Keyed>& packed) : packed_(packed.c_str()) {}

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
template <std::size_t N, bool Keyed>
std::string plainText(const PackedText<N, Keyed>& packed) {
  EncodedText text(packed);
  return text.text();
}
// The same for a packed text held by pointer (as tables hold them); null decodes as empty.
inline std::string plainText(const char* packed) {
  EncodedText text(packed);
  return text.text();
}
