// The top-level exception filter and the report of the previous crash.
#include <windows.h>
#include <shlobj.h>

#include <cstdlib>
#include <exception>
#include <string>
#include <typeinfo>
#include <vector>
#if defined(__GNUC__)
#include <cxxabi.h>
#endif

#include "base/ScopedHandles.h"
#include "diagnostics/CrashHandler.h"
#include "base/ProductTexts.h"
#include "shell/CrashHold.h"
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

// The exception code recorded for an uncaught C++ exception, the one
// debuggers show as a C++ exception; also the process's exit code then.
constexpr DWORD kUncaughtCppException = 0xE06D7363;

// A readable type name: the compiler's own, undecorated where it is decorated.
std::string readableTypeName(const std::type_info& type) {
#if defined(__GNUC__)
  int status = 0;
  char* plain = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
  if (status == 0 && plain) {
    std::string name(plain);
    std::free(plain);
    return name;
  }
#endif
  return type.name();
}

// The report's note for the exception being handled, if any.
std::string currentExceptionNote() {
  const std::exception_ptr current = std::current_exception();
  if (!current) return uncaughtExceptionNote({}, {});
  try {
    std::rethrow_exception(current);
  } catch (const std::exception& failure) {
    return uncaughtExceptionNote(readableTypeName(typeid(failure)), failure.what());
  } catch (...) {
    return uncaughtExceptionNote({}, {});
  }
}

// Where std::terminate ends up: an uncaught exception (or a throw while one is
// thrown) is reported like a structured exception at the place of the call,
// then the process ends.
void reportTermination() {
  const std::string note = currentExceptionNote();
  CONTEXT context{};
  RtlCaptureContext(&context);
  EXCEPTION_RECORD record{};
  record.ExceptionCode = kUncaughtCppException;
  record.ExceptionFlags = EXCEPTION_NONCONTINUABLE;
  EXCEPTION_POINTERS pointers{&record, &context};
  reportCrash(&pointers, note);
  TerminateProcess(GetCurrentProcess(), kUncaughtCppException);
}

}  // namespace

void installCrashFilter() {
  SetUnhandledExceptionFilter(topLevelFilter);
  std::set_terminate(reportTermination);
}

long crashFilter(_EXCEPTION_POINTERS* exception) {
  reportCrash(exception, {});
  return EXCEPTION_EXECUTE_HANDLER;
}

void reportCrash(_EXCEPTION_POINTERS* exception, const std::string& note) {
  // A crash on a second thread while one is reported waits for that report.
  if (!beginCrashReport()) {
    holdWhileCrashReportIsWritten();
    return;
  }
  undoRunStateAfterCrash();  // first: the dump can take seconds
  int result = static_cast<int>(DumpResult::InvalidError);
  const std::string dumpPath = makeCrashFile(plainText(texts::kDumpExtension), [&](const std::string& path) {
    result = writeMiniDump(kMiniDumpWithHandleData, path.c_str(), GetCurrentThreadId(), exception);
    return result != static_cast<int>(DumpResult::OpenDumpFailed);
  });
  const std::string report = crashReportText(result, dumpPath) + note;

  if (runMode == Configure) {
    MessageBoxA(GetDesktopWindow(), report.c_str(), plainText(texts::kCrashCaption).c_str(), MB_OK | MB_ICONERROR);
  } else {
    makeCrashFile(plainText(texts::kLogExtension), [&](const std::string& path) { return writeLog(path, report); });
  }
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
