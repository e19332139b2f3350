// A program version as numbers, major.minor.patch, compared part by part: 2.10
// is newer than 2.9, and 2.1 is the same as 2.1.0. Texts are made from it; a
// version text from outside is read into it, never into a float.
#pragma once
#include <compare>
#include <cstdint>
#include <string>

struct VersionNumber {
  std::uint32_t major = 0;
  std::uint32_t minor = 0;
  std::uint32_t patch = 0;

  friend constexpr auto operator<=>(const VersionNumber&, const VersionNumber&) = default;
};

// The version at the start of `text` (blanks skipped): up to three numbers
// separated by dots, read as far as they go ("3.0 beta" reads 3.0.0, "2" reads
// 2.0.0); a part too large for 32 bits reads as the largest. All zeros when the
// text (or null) does not begin with a digit.
VersionNumber readVersionNumberAt(const char* text);

// "2.1.0": the three parts in full.
std::string versionNumberText(const VersionNumber& version);
