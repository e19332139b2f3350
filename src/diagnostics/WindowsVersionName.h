// Naming the Windows version for the system summary, from what the version
// query reports. Portable so the table can be tested with any numbers.
#pragma once
#include <cstdint>

// The platform ids of the version query (VER_PLATFORM_WIN32s and so on).
namespace windows_platform {
inline constexpr std::uint32_t kWin32s = 0;
inline constexpr std::uint32_t kWindows9x = 1;  // Windows 95, 98, ME
inline constexpr std::uint32_t kNt = 2;
inline constexpr std::uint32_t kCe = 3;
}  // namespace windows_platform

// The table's name for a version; "unknown Windows version" when no row fits.
// build is the low 16 bits of the reported build number.
const char* windowsVersionName(std::uint32_t platform, std::uint32_t major, std::uint32_t minor, std::uint32_t build);

// Whether the value "ProductType" names a server edition ("SERVERNT", any case).
bool isServerProductType(const char* productType);
