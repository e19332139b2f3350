#include <windows.h>

#include "shell/FramePacing.h"
#include "base/ScopedHandles.h"

namespace {
void sleepFor(unsigned milliseconds) { Sleep(milliseconds); }
void yieldSlice() { Sleep(0); }

// Windows 10 1803 and later take CREATE_WAITABLE_TIMER_HIGH_RESOLUTION
// (0x2; older headers lack the name); earlier systems refuse the flag or the
// function, and pacing then yields as it always did. Looked up by name so
// the program still starts where the function is missing.
constexpr DWORD kHighResolutionTimerFlag = 0x00000002;
using CreateTimerExW = HANDLE(WINAPI*)(LPSECURITY_ATTRIBUTES, LPCWSTR, DWORD, DWORD);

// The process's one pacing timer, made on first use and closed at exit.
class PrecisePacingTimer {
 public:
  PrecisePacingTimer() {
    const LoadedLibrary kernel("kernel32.dll");
    const auto create = reinterpret_cast<CreateTimerExW>(kernel.function("CreateWaitableTimerExW"));
    if (create) handle_.reset(create(nullptr, nullptr, kHighResolutionTimerFlag, TIMER_ALL_ACCESS));
  }

  bool wait(float seconds) {
    if (!handle_.isOpen()) return false;
    LARGE_INTEGER due;
    due.QuadPart = -static_cast<LONGLONG>(seconds * 1e7f);  // negative: relative, in 100 ns units
    if (due.QuadPart >= 0) return true;                     // nothing left to wait
    if (!SetWaitableTimer(handle_.get(), &due, 0, nullptr, nullptr, FALSE)) return false;
    return WaitForSingleObject(handle_.get(), INFINITE) == WAIT_OBJECT_0;
  }

 private:
  ScopedHandle handle_;
};

bool waitOnTimer(float seconds) {
  static PrecisePacingTimer timer;
  return timer.wait(seconds);
}

const PacingWaits kWinWaits{sleepFor, yieldSlice, waitOnTimer};
}  // namespace

const PacingWaits& platformPacingWaits() { return kWinWaits; }
