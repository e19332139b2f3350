// CPUID and the time-stamp counter through the compilers' intrinsics.
#include "diagnostics/ProcessorPlatform.h"

#if defined(_MSC_VER) && (defined(_M_X64) || defined(_M_IX86))
#include <intrin.h>
// This macro and its GNU counterpart choose the intrinsics in the functions below; with neither
// set, they take their fallback branches.
#define GLYPHRAIN_X86_MSVC 1
#elif defined(__x86_64__) || defined(__i386__)
#include <cpuid.h>
#include <x86intrin.h>
#define GLYPHRAIN_X86_GNU 1
#endif

bool cpuidInstructionPresent() {
#if defined(_M_X64) || defined(__x86_64__)
  return true;  // every 64-bit x86 processor has it
#elif defined(GLYPHRAIN_X86_GNU)
  return __get_cpuid_max(0, nullptr) != 0;  // toggles the identification flag (bit 21) to find out
#elif defined(GLYPHRAIN_X86_MSVC)
  const unsigned flags = __readeflags();
  __writeeflags(flags ^ (1u << 21));
  // The XOR leaves a one only where a bit changed. Bit 21 can be flipped only on a processor that
  // has CPUID; the old flags are put back before returning.
  const bool toggled = ((__readeflags() ^ flags) & (1u << 21)) != 0;
  __writeeflags(flags);
  return toggled;
#else
  return false;
#endif
}

// Ask cpuidInstructionPresent first: a processor without the instruction raises an invalid-opcode
// exception.
CpuidRegisters executeCpuid(std::uint32_t leaf) {
  CpuidRegisters r;
#if defined(GLYPHRAIN_X86_GNU)
  __cpuid(leaf, r.eax, r.ebx, r.ecx, r.edx);
#elif defined(GLYPHRAIN_X86_MSVC)
  int values[4] = {};
  __cpuid(values, static_cast<int>(leaf));
  // The intrinsic fills the array in the order EAX, EBX, ECX, EDX.
  r = {static_cast<std::uint32_t>(values[0]), static_cast<std::uint32_t>(values[1]),
       static_cast<std::uint32_t>(values[2]), static_cast<std::uint32_t>(values[3])};
#else
  (void)leaf;
#endif
  return r;
}

std::uint64_t executeRdtsc() {
#if defined(GLYPHRAIN_X86_GNU) || defined(GLYPHRAIN_X86_MSVC)
  // The read does not wait for earlier instructions to finish, so very short measurements are
  // blurred.
  return __rdtsc();
#else
  return 0;
#endif
}
