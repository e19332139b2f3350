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
// The names of a key's values, one a line ("" when the key is missing).
std::string readValueNames(HKEY root, const char* key);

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
// Runs an uninstaller's command line until the removal has ended: run in place
// (the entry's quiet form, "... _?=FOLDER"), the process itself; otherwise the
// working copy it starts. Returns that exit code (STILL_ACTIVE on time-out).
DWORD runUninstaller(const std::string& commandLine, DWORD timeoutMs);
// Polls until nothing is at the path; false when it is still there after the time-out.
bool waitUntilGone(const std::string& path, DWORD timeoutMs);

// The setup program of the release and the saver it carries.
std::string setupProgram();
std::string releasedSaver();
// The system folder, and the saver file an install for all users puts there.
std::string systemFolder();
std::string allUsersSaver();

// The saver choice in HKCU\Control Panel\Desktop.
struct SaverChoice {
  std::optional<std::string> saver;   // SCRNSAVE.EXE
  std::optional<std::string> active;  // ScreenSaveActive
};
SaverChoice currentChoice();
void setChoice(const SaverChoice& choice);
// A text value of the uninstall entry under root ("" when missing).
std::string entryText(HKEY root, const char* value);

// Writes a small file (a stand-in for another screen saver, a dump...).
bool writeFile(const std::string& path, const char* text);
// The last time the file was written, as the file system keeps it (0 when missing).
ULONGLONG lastWriteTime(const std::string& path);

// A top-level visible window of the process that has a child control of that
// id, other than `besides`; polled until the time-out (null then).
HWND waitForWindowWithButton(DWORD processId, int buttonId, DWORD timeoutMs, HWND besides = nullptr);
// The texts of a window's controls and of theirs, one a line.
std::string allControlTexts(HWND window);

}  // namespace wine_test
