// The release's setup program (dist/GlyphRainSetup.exe) and what it leaves
// behind: the installed files, the uninstall entry and the system's saver
// choice, for the installer's end-to-end tests.
#pragma once
#include <windows.h>

#include <optional>
#include <string>

namespace wine_test {

// The release folder made by scripts/release.sh, seen through Wine's Z: drive.
std::string releaseFolder();
// The per-user install folder, %LOCALAPPDATA%\Programs\Glyph Rain.
std::string perUserInstallFolder();

inline constexpr const char* kUninstallKey = "Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Glyph Rain";
inline constexpr const char* kDesktopKey = "Control Panel\\Desktop";

// A REG_SZ value, or nothing when the key or value is missing or not a text.
std::optional<std::string> readText(HKEY root, const char* key, const char* value);
// A REG_DWORD value, or nothing.
std::optional<DWORD> readNumber(HKEY root, const char* key, const char* value);
// Stores (a value) or deletes (nothing) a REG_SZ value, creating the key when needed.
void writeText(HKEY root, const char* key, const char* value, const std::optional<std::string>& text);
bool keyExists(HKEY root, const char* key);

bool fileExists(const std::string& path);
bool sameBytes(const std::string& pathA, const std::string& pathB);
std::string shortPath(const std::string& path);

// Runs a command line to its end; returns its exit code (STILL_ACTIVE on time-out).
DWORD runToEnd(const std::string& commandLine, DWORD timeoutMs);
// Waits for a process to end and closes its handle; returns its exit code
// (STILL_ACTIVE on time-out).
DWORD waitAndClose(HANDLE process, DWORD timeoutMs);
// Starts an uninstaller's command line. The uninstaller starts a copy of itself
// from the temporary folder, which does the work, and ends at once; returns
// that copy, opened for waiting (null when there was none).
HANDLE startUninstallerCopy(const std::string& commandLine, DWORD timeoutMs);
// Runs an uninstaller's command line until its working copy has ended too;
// returns that copy's exit code (STILL_ACTIVE on time-out).
DWORD runUninstaller(const std::string& commandLine, DWORD timeoutMs);

}  // namespace wine_test
