// The machine's processor on POSIX systems: the same instructions, the
// monotonic clock as the high-resolution counter, no priority change (an
// ordinary process may not raise itself to real-time priority).
#include <time.h>

#include "diagnostics/ProcessorPlatform.h"

namespace {

class PosixProcessor : public ProcessorPlatform {
 public:
  bool hasCpuid() override { return cpuidInstructionPresent(); }
  CpuidRegisters cpuid(std::uint32_t leaf) override { return executeCpuid(leaf); }
  std::uint64_t readTimeStampCounter() override { return executeRdtsc(); }
  bool counterFrequency(std::int64_t& ticksPerSecond) override {
    ticksPerSecond = 1000000000;
    return true;
  }
  std::int64_t readCounter() override {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<std::int64_t>(now.tv_sec) * 1000000000 + now.tv_nsec;
  }
  void sleepMs(int milliseconds) override {
    timespec pause{milliseconds / 1000, (milliseconds % 1000) * 1000000L};
    nanosleep(&pause, nullptr);
  }
  void beginUndisturbed() override {}
  void endUndisturbed() override {}
};

}  // namespace

ProcessorPlatform& platformProcessor() {
  static PosixProcessor processor;
  return processor;
}
