// The machine's processor on Windows: the performance counter, Sleep, and for
// the measurement real-time priority pinned to the first processor.
#include <windows.h>

#include "diagnostics/ProcessorPlatform.h"

namespace {

class WindowsProcessor : public ProcessorPlatform {
 public:
  bool hasCpuid() override { return cpuidInstructionPresent(); }
  CpuidRegisters cpuid(std::uint32_t leaf) override { return executeCpuid(leaf); }
  std::uint64_t readTimeStampCounter() override { return executeRdtsc(); }
  bool counterFrequency(std::int64_t& ticksPerSecond) override {
    LARGE_INTEGER frequency{};
    // A zero or negative frequency counts as no counter, so a true return always gives a usable
    // divisor; on false the caller's variable is untouched.
    if (!QueryPerformanceFrequency(&frequency) || frequency.QuadPart <= 0) return false;
    ticksPerSecond = frequency.QuadPart;
    return true;
  }
  std::int64_t readCounter() override {
    LARGE_INTEGER count{};
    QueryPerformanceCounter(&count);
    return count.QuadPart;
  }
  void sleepMs(int milliseconds) override { Sleep(static_cast<DWORD>(milliseconds)); }

  void beginUndisturbed() override {
    process_ = GetCurrentProcess();
    thread_ = GetCurrentThread();
    // The old settings are read before any is changed. A second call before endUndisturbed would
    // save the raised values and lose the original ones.
    savedPriorityClass_ = GetPriorityClass(process_);
    savedThreadPriority_ = GetThreadPriority(thread_);
    DWORD_PTR systemMask = 0;
    haveAffinity_ = GetProcessAffinityMask(process_, &savedAffinity_, &systemMask) != 0;
    SetPriorityClass(process_, REALTIME_PRIORITY_CLASS);
    SetThreadPriority(thread_, THREAD_PRIORITY_TIME_CRITICAL);
    // Bit 0 alone selects the first processor. Time-stamp readings from different processors need
    // not agree, so the thread must not move between them.
    SetProcessAffinityMask(process_, 1);
  }

  // Each setting is put back only if reading it succeeded. The fields' starting values mean
  // "nothing saved", so a call without an earlier beginUndisturbed changes nothing.
  void endUndisturbed() override {
    if (haveAffinity_) SetProcessAffinityMask(process_, savedAffinity_);
    if (savedThreadPriority_ != THREAD_PRIORITY_ERROR_RETURN) SetThreadPriority(thread_, savedThreadPriority_);
    if (savedPriorityClass_ != 0) SetPriorityClass(process_, savedPriorityClass_);
  }

 private:
  HANDLE process_ = nullptr;
  HANDLE thread_ = nullptr;  // pseudo handles: nothing to close
  DWORD savedPriorityClass_ = 0;
  int savedThreadPriority_ = THREAD_PRIORITY_ERROR_RETURN;
  DWORD_PTR savedAffinity_ = 0;
  bool haveAffinity_ = false;
};

}  // namespace

ProcessorPlatform& platformProcessor() {
  static WindowsProcessor processor;
  return processor;
}
