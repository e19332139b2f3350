// Fails on purpose with the saver's crash handler installed, for the crash tests:
//   crash_driver MODE [thread]
// MODE is the run mode's switch letter (s full screen, p preview, a password,
// c configure); with "thread" the access violation happens on a second thread.
//   crash_driver throw [thread]
// lets a C++ exception escape from main (with "thread", from the function of
// a thread made by CreateThread) in the full-screen mode, thrown by a function whose code's
// range it first writes to crash_driver.throw-site beside it ("BEGIN END" in
// hexadecimal).
//   crash_driver run-throw | run-thread
// runs a real full-screen saver run (with an effect that only counts frames)
// whose tenth frame fails: run-throw lets an allocation failure escape from
// the frame; run-thread makes a second thread fail with an access violation
// while the run goes on, and a third thread writes "running=N" to
// crash_driver.running beside the driver once the report is under way, N
// being this process's screen-saver-running state then (the state is kept
// per process under Wine, so only the process itself can tell).
#include <windows.h>

#include <cstddef>
#include <cstdio>
#include <cstring>
#include <limits>
#include <new>
#include <stdexcept>
#include <string>
#include <thread>

#include "diagnostics/CrashHandler.h"
#include "shell/CrashHold.h"
#include "shell/RunState.h"
#include "shell/SaverFramework.h"
#include "support/MachineServices.h"

namespace {

void failWithAccessViolation() {
  volatile int* volatile nowhere = nullptr;  // volatile both ways, so the store is made
  *nowhere = 42;
}

std::string besideDriver(const char* name) {
  char path[MAX_PATH] = {};
  GetModuleFileNameA(nullptr, path, MAX_PATH);
  std::string file(path);
  return file.substr(0, file.find_last_of('\\') + 1) + name;
}

[[noreturn]] __attribute__((noinline)) void throwOnPurpose() { throw std::runtime_error("thrown on purpose"); }

// The range of throwOnPurpose's code, from its unwinding entry.
void writeThrowSite() {
  DWORD64 base = 0;
  const RUNTIME_FUNCTION* function = RtlLookupFunctionEntry(reinterpret_cast<DWORD64>(&throwOnPurpose), &base, nullptr);
  if (!function) return;
  char text[64];
  std::snprintf(text, sizeof text, "%llX %llX", static_cast<unsigned long long>(base + function->BeginAddress),
                static_cast<unsigned long long>(base + function->EndAddress));
  HANDLE out = CreateFileA(besideDriver("crash_driver.throw-site").c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                           FILE_ATTRIBUTE_NORMAL, nullptr);
  DWORD written = 0;
  WriteFile(out, text, static_cast<DWORD>(std::strlen(text)), &written, nullptr);
  CloseHandle(out);
}

int modeFromLetter(char letter) {
  switch (letter) {
    case 's': return FullScreen;
    case 'p': return Preview;
    case 'a': return ChangePassword;
    default: return Configure;
  }
}

int screenSaverRunning() {
  BOOL running = FALSE;
  return SystemParametersInfoA(SPI_GETSCREENSAVERRUNNING, 0, &running, 0) ? (running ? 1 : 0) : -1;
}

// Waits for the crash report to begin, gives the handler a moment to undo the
// run's state, and writes what it finds.
void reportRunningStateDuringTheCrashReport() {
  while (!isCrashReportInProgress()) Sleep(1);
  Sleep(50);
  const std::string file = besideDriver("crash_driver.running");
  const std::string text = "running=" + std::to_string(screenSaverRunning());
  HANDLE out = CreateFileA(file.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
  DWORD written = 0;
  WriteFile(out, text.data(), static_cast<DWORD>(text.size()), &written, nullptr);
  CloseHandle(out);
}

class FailingRun : public SaverFramework {
 public:
  explicit FailingRun(bool onSecondThread)
      : SaverFramework(wine_test::machineServices()), onSecondThread_(onSecondThread) {}

  int runFrame(WindowHandle, DeviceContext) override {
    if (++frames_ != 10) return 0;
    if (onSecondThread_) {
      std::thread(reportRunningStateDuringTheCrashReport).detach();
      std::thread(failWithAccessViolation).detach();
    } else {
      // Far more than any machine has: operator new throws std::bad_alloc.
      void* huge = ::operator new(std::numeric_limits<std::size_t>::max() / 2);
      ::operator delete(huge);
    }
    return 0;
  }

 private:
  bool onSecondThread_;
  int frames_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
  RunState run;
  installCrashFilter(run);
  if (argc < 2) return 2;
  const std::string mode = argv[1];
  if (mode == "throw") {
    run.runMode = FullScreen;  // the report goes to the log
    writeThrowSite();
    if (argc > 2 && std::strcmp(argv[2], "thread") == 0) {
      // A thread of the system's own, which no C++ runtime code starts.
      HANDLE thread = CreateThread(nullptr, 0, [](void*) -> DWORD { throwOnPurpose(); }, nullptr, 0, nullptr);
      WaitForSingleObject(thread, INFINITE);
    }
    throwOnPurpose();
  }
  if (mode == "run-throw" || mode == "run-thread") {
    run.runMode = FullScreen;
    run.instanceHandle = GetModuleHandleA(nullptr);
    FailingRun saver(mode == "run-thread");
    run.activeSaver = &saver;
    saver.runState = &run;
    saver.runSaver(nullptr, SW_SHOWNORMAL);
    run.activeSaver = nullptr;
    return 0;
  }
  run.runMode = modeFromLetter(argv[1][0]);
  if (argc > 2 && std::strcmp(argv[2], "thread") == 0) {
    std::thread worker(failWithAccessViolation);
    worker.join();
  } else {
    failWithAccessViolation();
  }
  return 0;  // not reached
}
