// The top-level exception filter and the report of the previous crash.
#include <windows.h>
#include <shlobj.h>

#include <string>
#include <vector>

#include "base/ScopedHandles.h"
#include "diagnostics/CrashHandler.h"
#include "base/ProductTexts.h"
#include "shell/RunMode.h"

namespace {

constexpr int kMiniDumpWithHandleData = 4;
// The log is our own short text; a larger file is not one and is shown only in part.
constexpr DWORD kMaxLogBytes = 64 * 1024;

std::string programFolder() {
  char path[MAX_PATH + 1] = {};
  const DWORD length = GetModuleFileNameA(nullptr, path, MAX_PATH);
  if (length == 0 || length >= MAX_PATH) return {};
  return programDirectory(path);
}

// "<local application data>\Glyph Rain\"; empty when there is none (or, with
// create, when it cannot be made).
std::string userFolder(bool create) {
  char path[MAX_PATH] = {};
  const int folder = CSIDL_LOCAL_APPDATA | (create ? CSIDL_FLAG_CREATE : 0);
  if (FAILED(SHGetFolderPathA(nullptr, folder, nullptr, SHGFP_TYPE_CURRENT, path))) return {};
  const std::string ours = std::string(path) + "\\" + plainText(texts::kProductTitle);
  if (create && !CreateDirectoryA(ours.c_str(), nullptr) && GetLastError() != ERROR_ALREADY_EXISTS) return {};
  return ours + "\\";
}

// Makes a crash file in the program's folder or, when that fails, in the
// user's; returns the path of the file made (or last tried).
template <class MakeFile>
std::string makeCrashFile(const std::string& extension, MakeFile makeFile) {
  std::string path = crashFileName(programFolder(), extension);
  if (makeFile(path)) return path;
  const std::string user = userFolder(true);
  if (user.empty()) return path;
  const std::string fallback = crashFileName(user, extension);
  if (fallback != path) makeFile(fallback);
  return fallback;
}

bool writeLog(const std::string& path, const std::string& text) {
  ScopedHandle file(CreateFileA(path.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                             FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!file.isOpen()) return false;
  DWORD written = 0;
  return WriteFile(file.get(), text.data(), static_cast<DWORD>(text.size()), &written, nullptr) &&
         written == text.size();
}

LONG WINAPI topLevelFilter(EXCEPTION_POINTERS* exception) { return crashFilter(exception); }

}  // namespace

void installCrashFilter() { SetUnhandledExceptionFilter(topLevelFilter); }

long crashFilter(_EXCEPTION_POINTERS* exception) {
  int result = static_cast<int>(DumpResult::InvalidError);
  const std::string dumpPath = makeCrashFile(plainText(texts::kDumpExtension), [&](const std::string& path) {
    result = writeMiniDump(kMiniDumpWithHandleData, path.c_str(), GetCurrentThreadId(), exception);
    return result != static_cast<int>(DumpResult::OpenDumpFailed);
  });
  const std::string report = crashReportText(result, dumpPath);

  if (runMode == Configure) {
    MessageBoxA(GetDesktopWindow(), report.c_str(), plainText(texts::kCrashCaption).c_str(), MB_OK | MB_ICONERROR);
  } else {
    makeCrashFile(plainText(texts::kLogExtension), [&](const std::string& path) { return writeLog(path, report); });
  }
  return EXCEPTION_EXECUTE_HANDLER;
}

void showPreviousCrash() {
  std::vector<std::string> folders{programFolder()};
  const std::string user = userFolder(false);
  if (!user.empty() && user != folders.front()) folders.push_back(user);
  for (const std::string& folder : folders) {
    const std::string logPath = crashFileName(folder, plainText(texts::kLogExtension));
    std::string saved;
    {
      ScopedHandle file(CreateFileA(logPath.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                 FILE_ATTRIBUTE_NORMAL, nullptr));
      if (!file.isOpen()) continue;
      LARGE_INTEGER size{};
      if (GetFileSizeEx(file.get(), &size)) {
        saved.resize(static_cast<std::size_t>(size.QuadPart < kMaxLogBytes ? size.QuadPart : kMaxLogBytes));
        DWORD got = 0;
        if (!saved.empty() && !ReadFile(file.get(), saved.data(), static_cast<DWORD>(saved.size()), &got, nullptr))
          got = 0;
        saved.resize(got);
      }
    }
    MessageBoxA(GetDesktopWindow(), previousCrashWarning(saved).c_str(),
                plainText(texts::kPreviousCrashCaption).c_str(), MB_OK | MB_ICONWARNING);
    DeleteFileA(logPath.c_str());
  }
}
