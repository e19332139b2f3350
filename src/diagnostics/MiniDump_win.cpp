// Writing a minidump with the platform's debugging-help library, found at run
// time: one that is already loaded, else the debugging tools' own copy, else
// the system's (from the system folder only, never from the program's folder
// or the current one, where anybody may have put a file of that name). The dump is written by a worker thread so that the dump
// function never runs on the thread that failed.
#include <windows.h>
#include <dbghelp.h>

#include <cstring>

#include "base/ScopedHandles.h"
#include "diagnostics/CrashHandler.h"

namespace {

using MiniDumpWriteDumpFunction = BOOL(WINAPI*)(HANDLE, DWORD, HANDLE, MINIDUMP_TYPE,
                                                PMINIDUMP_EXCEPTION_INFORMATION, PMINIDUMP_USER_STREAM_INFORMATION,
                                                PMINIDUMP_CALLBACK_INFORMATION);

// The dump function, or why there is none (a DumpResult).
struct DumpFunctionLookup {
  MiniDumpWriteDumpFunction function = nullptr;
  int status = 0;
};

DumpFunctionLookup lookUpDumpFunction() {
  HMODULE library = GetModuleHandleW(L"DBGHELP.DLL");
  if (!library) {
    static const LoadedLibrary toolsCopy("C:\\Program Files\\Debugging Tools for Windows\\dbghelp.dll");
    library = toolsCopy.handle();
  }
  if (!library) {
    static const LoadedLibrary systemCopy("DBGHELP.DLL");
    library = systemCopy.handle();
  }
  if (!library) return {nullptr, static_cast<int>(DumpResult::DbghelpNotFound)};
  const auto function = reinterpret_cast<MiniDumpWriteDumpFunction>(
      reinterpret_cast<void*>(GetProcAddress(library, "MiniDumpWriteDump")));
  return {function, static_cast<int>(function ? DumpResult::DumpSucceeded : DumpResult::DbghelpMissingExports)};
}

// Looked up once per process, on the first dump; the library stays loaded.
const DumpFunctionLookup& dumpFunctionLookup() {
  static const DumpFunctionLookup lookup = lookUpDumpFunction();
  return lookup;
}

// A zero-filled buffer from the process heap, freed on every way out.
class HeapBuffer {
 public:
  explicit HeapBuffer(SIZE_T bytes) : data_(HeapAlloc(GetProcessHeap(), HEAP_ZERO_MEMORY, bytes)) {}
  ~HeapBuffer() {
    if (data_) HeapFree(GetProcessHeap(), 0, data_);
  }
  HeapBuffer(const HeapBuffer&) = delete;
  HeapBuffer& operator=(const HeapBuffer&) = delete;
  wchar_t* text() const { return static_cast<wchar_t*>(data_); }

 private:
  void* data_;
};

struct DumpJob {
  MiniDumpWriteDumpFunction writeDump;
  DWORD dumpType;
  const wchar_t* path;
  DWORD threadId;
  EXCEPTION_POINTERS* exception;
  int result = static_cast<int>(DumpResult::InvalidError);
  DWORD lastError = 0;
};

DWORD WINAPI dumpWorker(void* context) {
  DumpJob& job = *static_cast<DumpJob*>(context);
  {
    ScopedHandle file(CreateFileW(job.path, GENERIC_READ | GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                 FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file.isOpen()) {
      job.result = static_cast<int>(DumpResult::OpenDumpFailed);
    } else {
      MINIDUMP_EXCEPTION_INFORMATION failure{};
      failure.ThreadId = job.threadId;
      failure.ExceptionPointers = job.exception;
      failure.ClientPointers = TRUE;
      const BOOL written = job.writeDump(GetCurrentProcess(), GetCurrentProcessId(), file.get(),
                                        static_cast<MINIDUMP_TYPE>(job.dumpType),
                                        job.exception ? &failure : nullptr, nullptr, nullptr);
      job.result = static_cast<int>(written ? DumpResult::DumpSucceeded : DumpResult::MiniDumpWriteDumpFailed);
    }
  }
  job.lastError = GetLastError();
  return job.result == static_cast<int>(DumpResult::DumpSucceeded) ? 1 : 0;
}

}  // namespace

int writeMiniDump(int dumpType, const char* path, std::uint32_t threadId, _EXCEPTION_POINTERS* exception) {
  const int badParam = static_cast<int>(DumpResult::BadParam);
  // UTF-8 takes at most 3 bytes for each of the path's MAX_PATH units.
  constexpr std::size_t kMostBytes = 3 * MAX_PATH;
  if (!path || IsBadStringPtrA(path, kMostBytes + 1) || strnlen(path, kMostBytes + 1) > kMostBytes) return badParam;

  // Converted here, not through wideOf(), so that a crash's dump allocates only from the process heap.
  const int length = static_cast<int>(std::strlen(path));
  HeapBuffer widePath(static_cast<SIZE_T>(length) * 2 + 2);
  if (!widePath.text()) return badParam;
  if (length > 0 && MultiByteToWideChar(CP_UTF8, 0, path, length, widePath.text(), length) == 0)
    return badParam;
  if (IsBadStringPtrW(widePath.text(), MAX_PATH + 1) || wcsnlen(widePath.text(), MAX_PATH + 1) > MAX_PATH)
    return badParam;
  if (exception && IsBadReadPtr(exception, sizeof(EXCEPTION_POINTERS))) return badParam;

  const DumpFunctionLookup& lookup = dumpFunctionLookup();
  if (!lookup.function) return lookup.status;

  DumpJob job{lookup.function, static_cast<DWORD>(dumpType), widePath.text(), threadId, exception};
  ScopedHandle worker(CreateThread(nullptr, 0, dumpWorker, &job, 0, nullptr));
  if (!worker.isOpen()) return static_cast<int>(DumpResult::DeathError);  // the creation error stays the last error
  WaitForSingleObject(worker.get(), INFINITE);
  SetLastError(job.lastError);
  return job.result;
}
