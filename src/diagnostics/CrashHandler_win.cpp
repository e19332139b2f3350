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
#include <unwind.h>
#endif

#include "base/ScopedHandles.h"
#include "base/VersionNumber.h"
#include "diagnostics/CrashHandler.h"
#include "base/ProductTexts.h"
#include "shell/CrashHold.h"
#include "shell/RunState.h"
#include "shell/SaverFramework.h"
#include "base/WideText.h"

namespace {

constexpr int kMiniDumpWithHandleData = 4;
// The log is our own short text; a larger file is not one and is shown only in part.
constexpr DWORD kMaxLogBytes = 64 * 1024;

std::string programFolder() {
  wchar_t path[MAX_PATH + 1] = {};
  const DWORD length = GetModuleFileNameW(nullptr, path, MAX_PATH);
  if (length == 0 || length >= MAX_PATH) return {};
  return programDirectory(utf8OfWide(std::wstring_view(path, length)));
}

// "<local application data>\Glyph Rain\"; empty when there is none (or, with
// create, when it cannot be made).
std::string userFolder(bool create) {
  wchar_t path[MAX_PATH] = {};
  const int folder = CSIDL_LOCAL_APPDATA | (create ? CSIDL_FLAG_CREATE : 0);
  if (FAILED(SHGetFolderPathW(nullptr, folder, nullptr, SHGFP_TYPE_CURRENT, path))) return {};
  const std::string ours = utf8OfWide(path) + "\\" + plainText(texts::kProductTitle);
  if (create && !CreateDirectoryW(wideOf(ours).c_str(), nullptr) && GetLastError() != ERROR_ALREADY_EXISTS) return {};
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
  ScopedHandle file(CreateFileW(wideOf(path).c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                             FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!file.isOpen()) return false;
  DWORD written = 0;
  return WriteFile(file.get(), text.data(), static_cast<DWORD>(text.size()), &written, nullptr) &&
         written == text.size();
}

// The run a report is about: the system calls the filter with the exception
// alone, so installCrashFilter() leaves the process's run state here.
const RunState* reportedRun = nullptr;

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

#if defined(__GNUC__) && defined(_WIN64)
// NOTE: a GCC build throws a C++ exception as a structured exception with this
// code (RaiseException from _Unwind_RaiseException). The runtime's own
// top-level filter, which ours replaces, lets such an exception continue when
// nothing catches it, so that the throw returns and std::terminate runs.
constexpr DWORD kGccThrowCode = 0x20474343;

// The entry points of the throw machinery; the first frame above them is the thrower's.
struct ThrowMachinery {
  DWORD64 starts[5] = {};
};
// Filled once by installCrashFilter, read by the vectored handler: a callback
// of the system, which leaves no other way to hand it on.
ThrowMachinery throwMachinery;

DWORD64 functionStart(DWORD64 address) {
  DWORD64 base = 0;
  const RUNTIME_FUNCTION* function = RtlLookupFunctionEntry(address, &base, nullptr);
  return function ? base + function->BeginAddress : 0;
}

void findThrowMachinery() {
  const void* entries[] = {reinterpret_cast<const void*>(&abi::__cxa_throw),
                           reinterpret_cast<const void*>(&abi::__cxa_rethrow),
                           reinterpret_cast<const void*>(&std::rethrow_exception),
                           reinterpret_cast<const void*>(&_Unwind_RaiseException),
                           reinterpret_cast<const void*>(&_Unwind_Resume_or_Rethrow)};
  for (std::size_t i = 0; i < std::size(entries); ++i)
    throwMachinery.starts[i] = functionStart(reinterpret_cast<DWORD64>(entries[i]));
}

bool isThrowMachinery(DWORD64 start) {
  if (start == 0) return false;
  for (DWORD64 known : throwMachinery.starts)
    if (known == start) return true;
  return false;
}

// Unwinds `frame` (the context of a GCC throw's RaiseException) frame by frame
// to the first frame above the throw machinery: the thrower, at the return
// from its call. False when the walk does not get there within a few frames
// or leaves the thread's stack.
bool unwindToThrower(CONTEXT& frame) {
  const NT_TIB* tib = reinterpret_cast<const NT_TIB*>(NtCurrentTeb());
  const auto low = reinterpret_cast<DWORD64>(tib->StackLimit), high = reinterpret_cast<DWORD64>(tib->StackBase);
  bool aboveMachinery = false;
  for (int depth = 0; depth < 16; ++depth) {
    DWORD64 base = 0;
    RUNTIME_FUNCTION* function = RtlLookupFunctionEntry(frame.Rip, &base, nullptr);
    const bool machinery = function && isThrowMachinery(base + function->BeginAddress);
    if (aboveMachinery && !machinery) return true;
    aboveMachinery = aboveMachinery || machinery;
    if (function) {
      void* handlerData = nullptr;
      DWORD64 establisher = 0;
      RtlVirtualUnwind(UNW_FLAG_NHANDLER, base, frame.Rip, function, &frame, &handlerData, &establisher, nullptr);
    } else {  // a leaf function: its return address is on top of the stack
      if (frame.Rsp < low || frame.Rsp + 8 > high) return false;
      frame.Rip = *reinterpret_cast<const DWORD64*>(frame.Rsp);
      frame.Rsp += 8;
    }
    if (frame.Rip == 0 || frame.Rsp < low || frame.Rsp > high) return false;
  }
  return false;
}

// The last C++ throw of each thread, unwound to its thrower.
struct ThrowSite {
  bool known = false;
  CONTEXT context;
};
thread_local ThrowSite lastThrow;

// Sees every exception first; keeps where a C++ exception was thrown, for the
// report should nothing catch it.
LONG WINAPI recordThrow(EXCEPTION_POINTERS* exception) {
  if (exception->ExceptionRecord->ExceptionCode != kGccThrowCode) return EXCEPTION_CONTINUE_SEARCH;
  CONTEXT frame = *exception->ContextRecord;
  lastThrow.known = unwindToThrower(frame);
  if (lastThrow.known) lastThrow.context = frame;
  return EXCEPTION_CONTINUE_SEARCH;
}

void watchThrows() {
  findThrowMachinery();
  AddVectoredExceptionHandler(0, recordThrow);
}
bool isUncaughtThrow(const EXCEPTION_RECORD& record) {
  return record.ExceptionCode == kGccThrowCode && !(record.ExceptionFlags & EXCEPTION_NONCONTINUABLE);
}
// The context of the thrower of the exception being handled, when it is known.
const CONTEXT* throwerContext() { return std::current_exception() && lastThrow.known ? &lastThrow.context : nullptr; }
#else
void watchThrows() {}
bool isUncaughtThrow(const EXCEPTION_RECORD&) { return false; }
const CONTEXT* throwerContext() { return nullptr; }
#endif

CrashClock clockOf(const SYSTEMTIME& time) {
  return {time.wYear, time.wMonth, time.wDay, time.wHour, time.wMinute, time.wSecond};
}

// The facts of the crash, told by the failing thread itself.
CrashFacts factsOf(const EXCEPTION_POINTERS* exception) {
  CrashFacts facts;
  if (exception && exception->ExceptionRecord) {
    const EXCEPTION_RECORD& record = *exception->ExceptionRecord;
    facts.exceptionCode = record.ExceptionCode;
    facts.address = reinterpret_cast<std::uintptr_t>(record.ExceptionAddress);
    if (record.ExceptionCode == EXCEPTION_ACCESS_VIOLATION && record.NumberParameters >= 2) {
      facts.accessKind = static_cast<int>(record.ExceptionInformation[0]);
      facts.accessAddress = record.ExceptionInformation[1];
    }
  }
  HMODULE module = nullptr;
  if (facts.address &&
      GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                         reinterpret_cast<LPCWSTR>(static_cast<std::uintptr_t>(facts.address)), &module)) {
    wchar_t path[MAX_PATH + 1] = {};
    const DWORD length = GetModuleFileNameW(module, path, MAX_PATH);
    const std::string name = utf8OfWide(std::wstring_view(path, length));
    facts.moduleName = name.substr(name.find_last_of('\\') + 1);
    facts.moduleOffset = facts.address - reinterpret_cast<std::uintptr_t>(module);
  }
  facts.threadId = GetCurrentThreadId();
  facts.version = versionNumberText(programVersion);
  SYSTEMTIME local{}, universal{};
  GetLocalTime(&local);
  GetSystemTime(&universal);
  facts.localTime = clockOf(local);
  facts.universalTime = clockOf(universal);
  return facts;
}

// Where std::terminate ends up: an uncaught exception (or a throw while one is
// thrown) is reported like a structured exception at the place it was thrown
// where that is known, else at the place of the call, then the process ends.
void reportTermination() {
  CONTEXT context{};
  RtlCaptureContext(&context);
  EXCEPTION_RECORD record{};
  record.ExceptionCode = kUncaughtCppException;
  record.ExceptionFlags = EXCEPTION_NONCONTINUABLE;
  // Taken first: the note rethrows the exception, which is a throw of its own.
  if (const CONTEXT* thrower = throwerContext()) {
    context = *thrower;
    record.ExceptionAddress = reinterpret_cast<void*>(static_cast<std::uintptr_t>(context.Rip));
  }
  const std::string note = currentExceptionNote();
  EXCEPTION_POINTERS pointers{&record, &context};
  reportCrash(&pointers, note);
  TerminateProcess(GetCurrentProcess(), kUncaughtCppException);
}

}  // namespace

void installCrashFilter(const RunState& run) {
  reportedRun = &run;
  watchThrows();
  SetUnhandledExceptionFilter(topLevelFilter);
  std::set_terminate(reportTermination);
}

long crashFilter(_EXCEPTION_POINTERS* exception) {
  // A C++ exception nothing caught: its throw returns and std::terminate reports it.
  if (exception && exception->ExceptionRecord && isUncaughtThrow(*exception->ExceptionRecord))
    return EXCEPTION_CONTINUE_EXECUTION;
  reportCrash(exception, {});
  return EXCEPTION_EXECUTE_HANDLER;
}

void reportCrash(_EXCEPTION_POINTERS* exception, const std::string& note) {
  // A crash on a second thread while one is reported waits for that report.
  if (!beginCrashReport()) {
    holdWhileCrashReportIsWritten();
    return;
  }
  const CrashFacts facts = factsOf(exception);
  undoRunStateAfterCrash();  // first: the dump can take seconds
  int result = static_cast<int>(DumpResult::InvalidError);
  const std::string dumpPath = makeCrashFile(plainText(texts::kDumpExtension), [&](const std::string& path) {
    result = writeMiniDump(kMiniDumpWithHandleData, path.c_str(), GetCurrentThreadId(), exception);
    return result != static_cast<int>(DumpResult::OpenDumpFailed);
  });
  const std::string report = crashReportText(result, dumpPath) + note + crashFactsText(facts);

  const int mode = reportedRun ? reportedRun->runMode : RunState{}.runMode;
  if (mode == Configure) {
    MessageBoxW(GetDesktopWindow(), wideOf(report).c_str(), wideOf(plainText(texts::kCrashCaption)).c_str(),
                MB_OK | MB_ICONERROR);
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
      ScopedHandle file(CreateFileW(wideOf(logPath).c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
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
    MessageBoxW(GetDesktopWindow(), wideOf(previousCrashWarning(saved)).c_str(),
                wideOf(plainText(texts::kPreviousCrashCaption)).c_str(), MB_OK | MB_ICONWARNING);
    DeleteFileW(wideOf(logPath).c_str());
  }
}
