/*
 * Starts a program with its standard output and error joined into one pipe, gathers the text until
 * the pipe closes or time runs out, then takes the exit code. The two pipe ends and the two
 * process handles sit in owners that close them on each way out.
 */
#include "support/CapturedProcess.h"

namespace wine_test {

namespace {

// Owns one handle.
struct OwnedHandle {
  HANDLE handle = nullptr;
  ~OwnedHandle() {
    if (handle) CloseHandle(handle);
  }
  void reset() {
    if (handle) CloseHandle(handle);
    // Clearing the handle keeps the destructor from closing it a second time.
    handle = nullptr;
  }
};

// Drops every carriage return, alone or before a line feed, so "a\r\nb" becomes "a\nb".
std::string withoutCarriageReturns(const std::string& text) {
  std::string result;
  for (char c : text)
    if (c != '\r') result += c;
  return result;
}

}  // namespace

CapturedRun runCaptured(const std::string& commandLine, DWORD timeoutMs) {
  CapturedRun run;
  SECURITY_ATTRIBUTES inheritable{sizeof inheritable, nullptr, TRUE};
  OwnedHandle readEnd, writeEnd;
  if (!CreatePipe(&readEnd.handle, &writeEnd.handle, &inheritable, 0)) return run;
  // The child must inherit only the write end.
  SetHandleInformation(readEnd.handle, HANDLE_FLAG_INHERIT, 0);

  STARTUPINFOA startup{};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdOutput = writeEnd.handle;
  startup.hStdError = writeEnd.handle;
  startup.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
  PROCESS_INFORMATION info{};
  std::string mutableLine = commandLine;
  if (!CreateProcessA(nullptr, mutableLine.data(), nullptr, nullptr, TRUE, CREATE_NO_WINDOW, nullptr, nullptr,
                      &startup, &info))
    return run;
  run.started = true;
  OwnedHandle process{info.hProcess}, thread{info.hThread};
  writeEnd.reset();  // so the read ends when the child's copies close

  // Read on until the child closes its end; then wait for its exit code.
  const DWORD start = GetTickCount();
  std::string raw;
  for (;;) {
    DWORD available = 0;
    // Peeking does not block on an empty pipe as ReadFile would, so the timeout below gets its
    // turn.
    if (!PeekNamedPipe(readEnd.handle, nullptr, 0, nullptr, &available, nullptr)) break;  // closed
    if (available) {
      char chunk[4096];
      DWORD got = 0;
      if (!ReadFile(readEnd.handle, chunk, sizeof chunk, &got, nullptr)) break;
      raw.append(chunk, got);
      continue;
    }
    if (GetTickCount() - start > timeoutMs) break;
    Sleep(5);
  }
  if (WaitForSingleObject(process.handle, 1000) == WAIT_OBJECT_0) {
    GetExitCodeProcess(process.handle, &run.exitCode);
  } else {
    TerminateProcess(process.handle, 1);
    // Replaces the 1 given to TerminateProcess, so a killed child cannot pass for one that exited
    // with 1.
    run.exitCode = STILL_ACTIVE;
  }
  run.output = withoutCarriageReturns(raw);
  return run;
}

}  // namespace wine_test
