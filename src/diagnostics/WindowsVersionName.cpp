/*
 * Turns the numbers of a version query into a display name. The platform id picks the table, a
 * table answers nullptr when no row fits, and the entry point replaces that with one fallback
 * text. The server check is independent of this and looks only at its own argument.
 */
#include "diagnostics/WindowsVersionName.h"

#include <cctype>
#include <cstring>

namespace {

// The minor number picks the product and the build number its release. With minor 10, build 2182
// is still SP1 and 2183 is SE, while a build below 1998 fits no row.
const char* windows9xName(std::uint32_t minor, std::uint32_t build) {
  if (minor < 10 && build == 950) return "Windows 95";
  if (minor <= 9 && build > 950 && build <= 1080) return "Windows 95 SP1";
  if (minor <= 9 && build > 1080) return "Windows 95 OSR2";
  if (minor == 10 && build == 1998) return "Windows 98";
  if (minor == 10 && build > 1998 && build < 2183) return "Windows 98 SP1";
  if (minor == 10 && build > 2182) return "Windows 98 SE";
  if (minor == 90) return "Windows ME";
  return nullptr;
}

const char* ntName(std::uint32_t major, std::uint32_t minor) {
  if (major == 3 && minor == 51) return "Windows NT 3.51";
  if (major == 4 && minor == 0) return "Windows NT 4";
  if (major == 5 && minor == 0) return "Windows 2000";
  if (major == 5 && minor == 1) return "Windows XP";
  return nullptr;
}

}  // namespace

const char* windowsVersionName(std::uint32_t platform, std::uint32_t major, std::uint32_t minor, std::uint32_t build) {
  const char* name = nullptr;
  if (platform == windows_platform::kWindows9x && major == 4) name = windows9xName(minor, build);
  if (platform == windows_platform::kNt) name = ntName(major, minor);
  if (platform == windows_platform::kCe) name = "Windows CE";
  return name ? name : "unknown Windows version";
}

bool isServerProductType(const char* productType) {
  static constexpr char kServer[] = "SERVERNT";
  // sizeof counts the terminating zero, hence the minus 1: the text must have exactly 8
  // characters, which also keeps the loop inside it.
  if (!productType || std::strlen(productType) != sizeof kServer - 1) return false;
  for (std::size_t i = 0; i < sizeof kServer - 1; ++i)
    if (std::toupper(static_cast<unsigned char>(productType[i])) != kServer[i]) return false;
  return true;
}
