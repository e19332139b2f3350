// Fails on purpose with the saver's crash handler installed, for the crash tests:
//   crash_driver MODE [thread]
// MODE is the run mode's switch letter (s full screen, p preview, a password,
// c configure); with "thread" the access violation happens on a second thread.
#include <windows.h>

#include <cstring>
#include <thread>

#include "diagnostics/CrashHandler.h"
#include "shell/RunMode.h"

namespace {

void failWithAccessViolation() {
  volatile int* volatile nowhere = nullptr;  // volatile both ways, so the store is made
  *nowhere = 42;
}

int modeFromLetter(char letter) {
  switch (letter) {
    case 's': return FullScreen;
    case 'p': return Preview;
    case 'a': return ChangePassword;
    default: return Configure;
  }
}

}  // namespace

int main(int argc, char** argv) {
  installCrashFilter();
  if (argc < 2) return 2;
  runMode = modeFromLetter(argv[1][0]);
  if (argc > 2 && std::strcmp(argv[2], "thread") == 0) {
    std::thread worker(failWithAccessViolation);
    worker.join();
  } else {
    failWithAccessViolation();
  }
  return 0;  // not reached
}
