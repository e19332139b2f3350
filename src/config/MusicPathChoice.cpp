/*
 * Tries the full path, then its short form, and returns the first that the code page and the
 * capacity can hold.
 */
#include "config/MusicPathChoice.h"

namespace {
std::optional<std::string> fitting(const std::optional<std::string>& text, int capacity) {
  // The terminator needs a byte too: with capacity 260, 259 bytes fit and 260 do not.
  if (!text || static_cast<int>(text->size()) >= capacity) return std::nullopt;
  return text;
}
}  // namespace

std::optional<std::string> storableMusicPath(const std::wstring& chosen, const MusicPathPlatform& platform,
                                             int capacity) {
  if (auto asItIs = fitting(platform.inCodePage(chosen), capacity)) return asItIs;
  const std::optional<std::wstring> shortPath = platform.shortForm(chosen);
  if (!shortPath || shortPath->empty()) return std::nullopt;
  return fitting(platform.inCodePage(*shortPath), capacity);
}
