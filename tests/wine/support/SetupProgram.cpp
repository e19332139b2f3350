/*
 * Runs setup and uninstall command lines to their end and reads files and registry values for the
 * tests to check. readText and readNumber share readValue, which checks the stored type and hands
 * back raw bytes. Process handles come from start() or openChildOf() and belong to the caller
 * until waitAndClose closes them. runToEnd reports the exit code of the process it starts, whereas
 * runUninstaller reports that of the child this process starts, which startUninstallerCopy finds
 * in a process snapshot.
 */
#include "support/SetupProgram.h"

#include <shlobj.h>
#include <tlhelp32.h>

#include <fstream>
#include <iterator>
#include <vector>

#include "base/ProductTexts.h"

namespace wine_test {

std::string releaseFolder() {
  // The macro must be a string literal, as it is joined to "Z:" at compile time. A folder
  // "/src/dist" ends up as "Z:\src\dist\".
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
  // The first query passes no buffer and only learns type and size; the second one fetches the
  // bytes.
  if (RegQueryValueExA(opened, value, nullptr, &type, nullptr, &size) == ERROR_SUCCESS && type == wantedType) {
    // The spare byte keeps data() from being null for an empty value, which would turn the second
    // query into another size query. The resize below drops it again.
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
  // The stored bytes usually include the terminator: "abc" arrives as 4 bytes and is trimmed to 3
  // characters.
  std::string text(bytes->begin(), bytes->end());
  while (!text.empty() && text.back() == '\0') text.pop_back();
  return text;
}

std::optional<DWORD> readNumber(HKEY root, const char* key, const char* value) {
  const auto bytes = readValue(root, key, value, REG_DWORD);
  if (!bytes || bytes->size() != sizeof(DWORD)) return std::nullopt;
  DWORD number = 0;
  memcpy(&number, bytes->data(), sizeof number);
  return number;
}

void writeText(HKEY root, const char* key, const char* value, const std::optional<std::string>& text) {
  HKEY opened = nullptr;
  if (RegCreateKeyExA(root, key, 0, nullptr, 0, KEY_READ | KEY_WRITE, nullptr, &opened, nullptr) != ERROR_SUCCESS)
    return;
  // An empty string is still stored, as a lone terminator; only nullopt deletes the value.
  if (text)
    RegSetValueExA(opened, value, 0, REG_SZ, reinterpret_cast<const BYTE*>(text->c_str()),
                   static_cast<DWORD>(text->size() + 1));
  else
    RegDeleteValueA(opened, value);
  RegCloseKey(opened);
}

bool keyExists(HKEY root, const char* key) {
  HKEY opened = nullptr;
  // A key that exists but can't be opened for reading counts as missing too.
  if (RegOpenKeyExA(root, key, 0, KEY_READ, &opened) != ERROR_SUCCESS) return false;
  RegCloseKey(opened);
  return true;
}

// True for a folder as well, since only the presence of attributes is tested.
bool fileExists(const std::string& path) { return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES; }

bool sameBytes(const std::string& pathA, const std::string& pathB) {
  std::ifstream a(pathA, std::ios::binary), b(pathB, std::ios::binary);
  if (!a || !b) return false;
  const std::vector<char> bytesA{std::istreambuf_iterator<char>(a), {}};
  const std::vector<char> bytesB{std::istreambuf_iterator<char>(b), {}};
  // Two empty files count as different, so a copy that was created but never filled can't pass by
  // matching another empty file.
  return !bytesA.empty() && bytesA == bytesB;
}

std::string shortPath(const std::string& path) {
  char result[MAX_PATH] = {};
  const DWORD length = GetShortPathNameA(path.c_str(), result, MAX_PATH);
  // 0 means failure, such as a path that doesn't exist. When the buffer is too small the call
  // returns the size it needs, so a length of MAX_PATH or more is a failure too.
  return length == 0 || length >= MAX_PATH ? std::string() : std::string(result);
}

namespace {
struct StartedProcess {
  HANDLE process = nullptr;
  DWORD id = 0;
};

StartedProcess start(const std::string& commandLine) {
  // CreateProcess takes a writable command line, so it gets a copy.
  std::string line = commandLine;
  STARTUPINFOA startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION info{};
  if (!CreateProcessA(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &info)) return {};
  CloseHandle(info.hThread);
  return {info.hProcess, info.dwProcessId};
}

// The first process started by parentId that still runs, opened for waiting.
HANDLE openChildOf(DWORD parentId) {
  HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
  if (snapshot == INVALID_HANDLE_VALUE) return nullptr;
  HANDLE child = nullptr;
  PROCESSENTRY32 entry{};
  // Process32First fails unless the size is set beforehand.
  entry.dwSize = sizeof entry;
  // A child that can't be opened, for instance because it has just ended, leaves child null and
  // the walk goes on.
  for (BOOL more = Process32First(snapshot, &entry); more && !child; more = Process32Next(snapshot, &entry))
    if (entry.th32ParentProcessID == parentId && entry.th32ProcessID != parentId)
      child = OpenProcess(SYNCHRONIZE | PROCESS_QUERY_LIMITED_INFORMATION, FALSE, entry.th32ProcessID);
  CloseHandle(snapshot);
  return child;
}
}  // namespace

DWORD waitAndClose(HANDLE process, DWORD timeoutMs) {
  DWORD code = STILL_ACTIVE;
  if (WaitForSingleObject(process, timeoutMs) == WAIT_OBJECT_0) GetExitCodeProcess(process, &code);
  // Closed after a time-out as well; the process then runs on and the caller's handle is no longer
  // usable.
  CloseHandle(process);
  return code;
}

DWORD runToEnd(const std::string& commandLine, DWORD timeoutMs) {
  const StartedProcess started = start(commandLine);
  return started.process ? waitAndClose(started.process, timeoutMs) : STILL_ACTIVE;
}

HANDLE startUninstallerCopy(const std::string& commandLine, DWORD timeoutMs) {
  // The launcher's handle stays open during the search, which keeps its process id from being
  // given to another process.
  const StartedProcess launcher = start(commandLine);
  if (!launcher.process) return nullptr;
  HANDLE copy = nullptr;
  const DWORD begin = GetTickCount();
  while (!copy) {
    copy = openChildOf(launcher.id);
    if (copy || GetTickCount() - begin > timeoutMs) break;
    // This wait is also the pause between two snapshots. Once the launcher has ended it can start
    // nothing more, so one last look is enough.
    if (WaitForSingleObject(launcher.process, 20) == WAIT_OBJECT_0) {
      copy = openChildOf(launcher.id);  // started just before the launcher ended
      break;
    }
  }
  // timeoutMs starts anew here, so the whole call may take longer than that.
  waitAndClose(launcher.process, timeoutMs);
  return copy;
}

DWORD runUninstaller(const std::string& commandLine, DWORD timeoutMs) {
  HANDLE copy = startUninstallerCopy(commandLine, timeoutMs);
  // STILL_ACTIVE also stands for a copy that was never found.
  return copy ? waitAndClose(copy, timeoutMs) : STILL_ACTIVE;
}

}  // namespace wine_test
