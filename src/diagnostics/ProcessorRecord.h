// Identifying the processor for the system summary: CPUID's vendor, family,
// model, type and brand turned into a name from fixed tables, and the clock
// measured by counting time-stamp ticks against the high-resolution counter.
#pragma once
#include <cstdint>
#include <string>

#include "diagnostics/ProcessorPlatform.h"

// The model text for an Intel ("Genu...") or AMD ("Auth...") processor; the
// tables' rows for family, model and brand. Single-byte ANSI text (µ is 0xB5).
const char* intelModelText(std::uint32_t family, std::uint32_t model, std::uint32_t brand);
const char* amdModelText(std::uint32_t family, std::uint32_t model);
// "Original OEM ", "Overdrive ", "Dual-capable " or nothing, for the processor type 0 to 3.
const char* processorTypePrefix(std::uint32_t type);

class ProcessorRecord {
 public:
  // Works on the given platform, which must outlive the record.
  explicit ProcessorRecord(ProcessorPlatform& platform) : platform_(platform) {}

  // With 0, the last measured clock (0 when never measured); otherwise measures
  // over `milliseconds`, stores and returns the clock, or returns 0 and keeps
  // the stored clock when the machine cannot measure it.
  std::uint64_t measureClock(int milliseconds);
  // Fills vendor, family, model, type, brand, name and brandText; nothing without CPUID.
  void identify();
  // measureClock(50), identify(), then "<name> <clock> MHz" rounded to whole
  // MHz, with the processor's own brand text after the name when it has one.
  std::string describe();

  std::uint64_t clockHz = 0;
  std::string name;    // at most 127 characters: type prefix and model text
  std::string vendor;  // the 12 characters of CPUID leaf 0
  // The processor's own name for itself (extended leaves 0x80000002 to
  // 0x80000004, at most 48 characters, outer blanks removed); empty when it has none.
  std::string brandText;
  std::uint32_t family = 0, model = 0, type = 0, brand = 0;
  std::uint32_t maxLeaf = 0, maxExtendedLeaf = 0;

 private:
  ProcessorPlatform& platform_;
};
