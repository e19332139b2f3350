// What processor identification needs from the machine: the CPUID instruction,
// the time-stamp counter, a high-resolution counter, a sleep, and a way to run
// the short clock measurement undisturbed. The machine's own implementation is
// platformProcessor(); tests hand ProcessorRecord a fake with chosen values.
#pragma once
#include <cstdint>

struct CpuidRegisters {
  std::uint32_t eax = 0, ebx = 0, ecx = 0, edx = 0;
};

class ProcessorPlatform {
 public:
  virtual ~ProcessorPlatform() = default;

  // Whether the processor has the CPUID instruction (its identification flag can be toggled).
  virtual bool hasCpuid() = 0;
  virtual CpuidRegisters cpuid(std::uint32_t leaf) = 0;
  virtual std::uint64_t readTimeStampCounter() = 0;
  // Ticks per second of the high-resolution counter; false when there is none.
  virtual bool counterFrequency(std::int64_t& ticksPerSecond) = 0;
  virtual std::int64_t readCounter() = 0;
  virtual void sleepMs(int milliseconds) = 0;
  // Around the measurement: top priority on the first processor only, then
  // everything put back as it was. Calls come in pairs, never nested.
  virtual void beginUndisturbed() = 0;
  virtual void endUndisturbed() = 0;
};

// The machine's processor (ProcessorPlatform_win.cpp / _posix.cpp); lives for the process.
ProcessorPlatform& platformProcessor();

// The x86 instructions themselves, shared by the machine implementations
// (CpuInstructions.cpp); on other processors they report no CPUID and zeros.
bool cpuidInstructionPresent();
CpuidRegisters executeCpuid(std::uint32_t leaf);
std::uint64_t executeRdtsc();
