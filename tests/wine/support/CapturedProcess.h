// Running a program (a test driver beside the tests, or a Wine tool such as
// reg.exe) to its end and collecting what it writes to standard output.
#pragma once
#include <windows.h>

#include <string>

namespace wine_test {

struct CapturedRun {
  bool started = false;
  DWORD exitCode = STILL_ACTIVE;  // STILL_ACTIVE when it did not end in time (it is then terminated)
  std::string output;             // standard output, CRLF turned into LF
};

CapturedRun runCaptured(const std::string& commandLine, DWORD timeoutMs);

}  // namespace wine_test
