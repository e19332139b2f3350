/*
 * Each run of digits goes through readPart, which hands back where it stopped, so that the reading
 * loop can tell whether another part follows.
 */
#include "base/VersionNumber.h"

#include <limits>

namespace {
bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Reads the digits at `text` into `part`, saturating; returns the first character after them.
const char* readPart(const char* text, std::uint32_t& part) {
  constexpr std::uint32_t kLargest = std::numeric_limits<std::uint32_t>::max();
  std::uint32_t value = 0;
  for (; isDigit(*text); ++text) {
    const std::uint32_t digit = static_cast<std::uint32_t>(*text - '0');
    // The test comes before the multiplication, which could wrap: after 429496729 a digit 5 still
    // gives 4294967295, a 6 saturates, and further digits leave it there.
    value = value > (kLargest - digit) / 10 ? kLargest : value * 10 + digit;
  }
  part = value;
  return text;
}
}  // namespace

VersionNumber readVersionNumberAt(const char* text) {
  VersionNumber version;
  if (!text) return version;
  while (*text == ' ' || *text == '\t') ++text;
  if (!isDigit(*text)) return version;
  std::uint32_t* parts[] = {&version.major, &version.minor, &version.patch};
  for (std::uint32_t* part : parts) {
    text = readPart(text, *part);
    // A dot counts only with a digit after it, so "2.x" ends after the 2.
    if (text[0] != '.' || !isDigit(text[1])) break;
    ++text;
  }
  return version;
}

std::string versionNumberText(const VersionNumber& version) {
  return std::to_string(version.major) + "." + std::to_string(version.minor) + "." + std::to_string(version.patch);
}
