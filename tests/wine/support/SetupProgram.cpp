/*
 * Runs the setup program and uninstallers and inspects what they leave in the registry, the file
 * system and their windows. Registry readers return nothing for a missing or wrongly typed value,
 * so a test can tell that from an empty one. Processes are started with an open handle, and
 * waitAndClose is where that handle's life ends. Uninstalling is followed from the launcher to the
 * child process it starts. The waits poll against the tick count, and the window search pumps
 * messages between looks.
 */
#include "support/SetupProgram.h"

#include <shlobj.h>
#include <tlhelp32.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <vector>

#include "base/ProductTexts.h"
#include "support/SaverProcess.h"

namespace wine_test {

std::string releaseFolder() {
  std::string folder = "Z:" GLYPHRAIN_RELEASE_FOLDER;
  for (char& c : folder)
    if (c == '/') c = '\\';
  return folder + "\\";
}

std::string perUserInstallFolder() {
  char local[MAX_PATH] = {};
  SHGetFolderPathA(nullptr, CSIDL_LOCAL_APPDATA, nullptr, SHGFP_TYPE_CURRENT, local);
  return std::string(local) + "\\Programs\\" + plainText(texts::kProductTitle);
}

namespace {
// The value's bytes and type, or nothing.
std::optional<std::vector<BYTE>> readValue(HKEY root, const char* key, const char* value, DWORD wantedType) {
  HKEY opened = nullptr;
  if (RegOpenKeyExA(root, key, 0, KEY_READ, &opened) != ERROR_SUCCESS) return std::nullopt;
  DWORD type = 0, size = 0;
  std::optional<std::vector<BYTE>> result;
  // The first query has no buffer and only reports type and size; the second fetches the data.
  if (RegQueryValueExA(opened, value, nullptr, &type, nullptr, &size) == ERROR_SUCCESS && type == wantedType) {
    // The spare byte keeps the buffer pointer non-null for an empty value, since a null one would
    // again ask only for the size. The resize below cuts it off.
    std::vector<BYTE> bytes(size + 1);
    if (RegQueryValueExA(opened, value, nullptr, &type, bytes.data(), &size) == ERROR_SUCCESS) {
      bytes.resize(size);
      result = bytes;
    }
  }
  RegCloseKey(opened);
  return result;
}
}  // namespace

std::optional<std::string> readText(HKEY root, const char* key, const char* value) {
  const auto bytes = readValue(root, key, value, REG_SZ);
  if (!bytes) return std::nullopt;
  // The stored length may count no terminator, one or several, so all trailing zeros are dropped:
  // "ab\0\0" gives "ab".
  std::string text(bytes->begin(), bytes->end());
  while (!text.empty() && text.back() == '\0') text.pop_back();
  return text;
}

std::optional<DWORD> readNumber(HKEY root, const char* key, const char* value) {
  const auto bytes = readValue(root, key, value, REG_DWORD);
  // The registry does not enforce a REG_DWORD's length, so it is checked before four bytes are
  // copied.
  if (!bytes || bytes->size() != sizeof(DWORD)) return std::nullopt;
  DWORD number = 0;
  memcpy(&number, bytes->data(), sizeof number);
  return number;
}

void writeText(HKEY root, const char* key, const char* value, const std::optional<std::string>& text) {
  HKEY opened = nullptr;
  // Deleting passes through here too, so a missing key is created even when there is no text to
  // store.
  if (RegCreateKeyExA(root, key, 0, nullptr, 0, KEY_READ | KEY_WRITE, nullptr, &opened, nullptr) != ERROR_SUCCESS)
    return;
  if (text)
    RegSetValueExA(opened, value, 0, REG_SZ, reinterpret_cast<const BYTE*>(text->c_str()),
                   static_cast<DWORD>(text->size() + 1));
  else
    RegDeleteValueA(opened, value);
  RegCloseKey(opened);
}

bool keyExists(HKEY root, const char* key) {
  HKEY opened = nullptr;
  if (RegOpenKeyExA(root, key, 0, KEY_READ, &opened) != ERROR_SUCCESS) return false;
  RegCloseKey(opened);
  return true;
}

std::string readValueNames(HKEY root, const char* key) {
  HKEY opened = nullptr;
  if (RegOpenKeyExA(root, key, 0, KEY_READ, &opened) != ERROR_SUCCESS) return {};
  std::string names;
  char name[512];
  for (DWORD i = 0;; ++i) {
    // Reset on each round, because RegEnumValueA replaces the capacity with the length of the name
    // it returned.
    DWORD size = sizeof name;
    if (RegEnumValueA(opened, i, name, &size, nullptr, nullptr, nullptr, nullptr) != ERROR_SUCCESS) break;
    names += std::string(name) + "\n";
  }
  RegCloseKey(opened);
  return names;
}

bool fileExists(const std::string& path) { return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES; }

bool sameBytes(const std::string& pathA, const std::string& pathB) {
  std::ifstream a(pathA, std::ios::binary), b(pathB, std::ios::binary);
  if (!a || !b) return false;
  const std::vector<char> bytesA{std::istreambuf_iterator<char>(a), {}};
  const std::vector<char> bytesB{std::istreambuf_iterator<char>(b), {}};
  // Two empty files do not count as the same, so a comparison cannot succeed on files without
  // content.
  return !bytesA.empty() && bytesA == bytesB;
}

std::string shortPath(const std::string& path) {
  char result[MAX_PATH] = {};
  const DWORD length = GetShortPathNameA(path.c_str(), result, MAX_PATH);
  // When the buffer is too small the call returns the size it needs, so a length of MAX_PATH or
  // more means no path was written.
  return length == 0 || length >= MAX_PATH ? std::string() : std::string(result);
}

namespace {
struct StartedProcess {
  HANDLE process = nullptr;
  DWORD id = 0;
};

StartedProcess start(const std::string& commandLine) {
  // CreateProcessA takes a writable command line, hence the copy.
  std::string line = commandLine;
  STARTUPINFOA startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION info{};
  if (!CreateProcessA(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &info)) return {};
  CloseHandle(info.hThread);
  // The thread handle is already closed; the process handle passes to the caller, who must close
  // it.
  return {info.hProcess, info.dwProcessId};
}

// The first process started by parentId that still runs, opened for waiting.
HANDLE openChildOf(DWORD parentId) {
  HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
  if (snapshot == INVALID_HANDLE_VALUE) return nullptr;
  HANDLE child = nullptr;
  PROCESSENTRY32 entry{};
  // Process32First fails unless the size is filled in beforehand.
  entry.dwSize = sizeof entry;
  for (BOOL more = Process32First(snapshot, &entry); more && !child; more = Process32Next(snapshot, &entry))
    if (entry.th32ParentProcessID == parentId && entry.th32ProcessID != parentId)
      child = OpenProcess(SYNCHRONIZE | PROCESS_QUERY_LIMITED_INFORMATION, FALSE, entry.th32ProcessID);
  CloseHandle(snapshot);
  return child;
}
}  // namespace

DWORD waitAndClose(HANDLE process, DWORD timeoutMs) {
  DWORD code = STILL_ACTIVE;
  // On a time-out the code stays STILL_ACTIVE and the process keeps running; only the handle is
  // closed.
  if (WaitForSingleObject(process, timeoutMs) == WAIT_OBJECT_0) GetExitCodeProcess(process, &code);
  CloseHandle(process);
  return code;
}

DWORD runToEnd(const std::string& commandLine, DWORD timeoutMs) {
  const StartedProcess started = start(commandLine);
  return started.process ? waitAndClose(started.process, timeoutMs) : STILL_ACTIVE;
}

HANDLE startUninstallerCopy(const std::string& commandLine, DWORD timeoutMs) {
  // This handle stays open through the whole search: it keeps the system from giving the
  // launcher's id to another process, which openChildOf would then take for the parent.
  const StartedProcess launcher = start(commandLine);
  if (!launcher.process) return nullptr;
  HANDLE copy = nullptr;
  const DWORD begin = GetTickCount();
  while (!copy) {
    copy = openChildOf(launcher.id);
    if (copy || GetTickCount() - begin > timeoutMs) break;
    // Paces the polling at 20 ms and notices the launcher's end. A child still records its
    // parent's id after that, so one last look can find it.
    if (WaitForSingleObject(launcher.process, 20) == WAIT_OBJECT_0) {
      copy = openChildOf(launcher.id);  // started just before the launcher ended
      break;
    }
  }
  waitAndClose(launcher.process, timeoutMs);
  return copy;
}

DWORD runUninstaller(const std::string& commandLine, DWORD timeoutMs) {
  if (commandLine.find(" _?=") != std::string::npos) return runToEnd(commandLine, timeoutMs);
  HANDLE copy = startUninstallerCopy(commandLine, timeoutMs);
  // The time-out applies to each stage anew: finding the copy, the launcher's end and the copy's
  // end. With 1000 ms the call can take about three seconds.
  return copy ? waitAndClose(copy, timeoutMs) : STILL_ACTIVE;
}

bool waitUntilGone(const std::string& path, DWORD timeoutMs) {
  const DWORD start = GetTickCount();
  while (fileExists(path)) {
    if (GetTickCount() - start > timeoutMs) return false;
    Sleep(50);
  }
  return true;
}

std::string setupProgram() { return releaseFolder() + "GlyphRainSetup.exe"; }
std::string releasedSaver() { return releaseFolder() + "glyphrain.scr"; }

std::string systemFolder() {
  char system[MAX_PATH] = {};
  GetSystemDirectoryA(system, MAX_PATH);
  return system;
}
std::string allUsersSaver() { return systemFolder() + "\\glyphrain.scr"; }

SaverChoice currentChoice() {
  return {readText(HKEY_CURRENT_USER, kDesktopKey, "SCRNSAVE.EXE"),
          readText(HKEY_CURRENT_USER, kDesktopKey, "ScreenSaveActive")};
}

// Takes what currentChoice returned and puts it back exactly: a value that was absent then is
// deleted here, not stored as empty text.
void setChoice(const SaverChoice& choice) {
  writeText(HKEY_CURRENT_USER, kDesktopKey, "SCRNSAVE.EXE", choice.saver);
  writeText(HKEY_CURRENT_USER, kDesktopKey, "ScreenSaveActive", choice.active);
}

std::string entryText(HKEY root, const char* value) { return readText(root, kUninstallKey, value).value_or(""); }

bool writeFile(const std::string& path, const char* text) {
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (!file) return false;
  std::fputs(text, file);
  // Buffered text may reach the disk only on closing, so a failed write can show up here.
  return std::fclose(file) == 0;
}

ULONGLONG lastWriteTime(const std::string& path) {
  WIN32_FILE_ATTRIBUTE_DATA data{};
  if (!GetFileAttributesExA(path.c_str(), GetFileExInfoStandard, &data)) return 0;
  // Joins the halves into one count of 100 ns units, so two times compare as plain numbers.
  return (static_cast<ULONGLONG>(data.ftLastWriteTime.dwHighDateTime) << 32) | data.ftLastWriteTime.dwLowDateTime;
}

HWND waitForWindowWithButton(DWORD processId, int buttonId, DWORD timeoutMs, HWND besides) {
  // The callback is a lambda without captures, as EnumWindows needs a plain function pointer;
  // criteria and result travel through this struct.
  struct Search {
    DWORD processId;
    int buttonId;
    HWND besides;
    HWND found = nullptr;
  } search{processId, buttonId, besides};
  const DWORD start = GetTickCount();
  // The time is checked before the first look, so a time-out of 0 returns null without searching.
  while (!search.found && GetTickCount() - start < timeoutMs) {
    EnumWindows(
        [](HWND window, LPARAM context) -> BOOL {
          auto* s = reinterpret_cast<Search*>(context);
          DWORD owner = 0;
          GetWindowThreadProcessId(window, &owner);
          if (owner != s->processId || window == s->besides || !IsWindowVisible(window) ||
              !GetDlgItem(window, s->buttonId))
            return TRUE;
          s->found = window;
          // FALSE ends the enumeration, so the first match is kept.
          return FALSE;
        },
        reinterpret_cast<LPARAM>(&search));
    if (!search.found) waitPumpingMessages(nullptr, 50);  // a host window of this thread keeps answering
  }
  return search.found;
}

std::string allControlTexts(HWND window) {
  std::string texts;
  EnumChildWindows(
      window,
      [](HWND child, LPARAM context) -> BOOL {
        char text[2048] = {};
        // GetWindowText does not fetch a control's text from another process, but WM_GETTEXT does.
        // A control that fails to answer within two seconds adds an empty line.
        SendMessageTimeoutA(child, WM_GETTEXT, sizeof text, reinterpret_cast<LPARAM>(text), SMTO_ABORTIFHUNG, 2000,
                            nullptr);
        *reinterpret_cast<std::string*>(context) += std::string(text) + "\n";
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&texts));
  return texts;
}

}  // namespace wine_test
