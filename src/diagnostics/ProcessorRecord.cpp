/*
 * Names the processor from its CPUID answers and measures its clock by comparing two counters
 * across a sleep. Hardware access goes through the platform object, while the model names come
 * from separate lookup functions. The describing method measures first, then identifies, and
 * formats the fields those two steps left in the record.
 */
#include "diagnostics/ProcessorRecord.h"

#include <cstdio>
#include <cstring>

#include "base/ProductTexts.h"

namespace {

constexpr std::size_t kMaxNameLength = 127;
constexpr std::uint32_t kTimeStampCounterBit = 1u << 4;  // CPUID leaf 1, EDX

// The vendor text is spread over EBX, EDX and ECX in that order, for example "Genu", "ineI",
// "ntel". The thirteenth byte stays zero and ends the string.
std::string vendorText(const CpuidRegisters& leaf0) {
  char text[13] = {};
  std::memcpy(text, &leaf0.ebx, 4);
  std::memcpy(text + 4, &leaf0.edx, 4);
  std::memcpy(text + 8, &leaf0.ecx, 4);
  return text;
}

constexpr std::uint32_t kFirstBrandLeaf = 0x80000002u;
constexpr std::uint32_t kLastBrandLeaf = 0x80000004u;

// The brand text of the three extended leaves: 16 bytes each, zero-ended
// when shorter than 48, often padded with blanks in front.
std::string brandTextOf(ProcessorPlatform& platform) {
  char text[3 * 16 + 1] = {};
  for (std::uint32_t leaf = kFirstBrandLeaf; leaf <= kLastBrandLeaf; ++leaf) {
    const CpuidRegisters r = platform.cpuid(leaf);
    // Leaf 0x80000003 writes at offset 16, directly behind the first leaf's 16 bytes. The buffer's
    // extra byte ends a text that fills all 48.
    char* part = text + 16 * (leaf - kFirstBrandLeaf);
    std::memcpy(part, &r.eax, 4);
    std::memcpy(part + 4, &r.ebx, 4);
    std::memcpy(part + 8, &r.ecx, 4);
    std::memcpy(part + 12, &r.edx, 4);
  }
  std::string brand(text);  // up to the first zero byte
  const std::size_t first = brand.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  return brand.substr(first, brand.find_last_not_of(' ') - first + 1);
}

}  // namespace

std::uint64_t ProcessorRecord::measureClock(int milliseconds) {
  if (milliseconds == 0) return clockHz;
  if (!platform_.hasCpuid() || (platform_.cpuid(1).edx & kTimeStampCounterBit) == 0) return 0;
  std::int64_t frequency = 0;
  if (!platform_.counterFrequency(frequency) || frequency <= 0) return 0;

  platform_.beginUndisturbed();
  platform_.cpuid(0);  // serialises the instruction stream before the first reading
  // Both ends read the counter first and the time stamp second, so the small delay between the two
  // readings largely cancels out.
  const std::int64_t counterStart = platform_.readCounter();
  const std::uint64_t stampStart = platform_.readTimeStampCounter();
  platform_.sleepMs(milliseconds);
  const std::int64_t counterEnd = platform_.readCounter();
  const std::uint64_t stampEnd = platform_.readTimeStampCounter();
  platform_.endUndisturbed();

  const std::int64_t counterTicks = counterEnd - counterStart;
  if (counterTicks <= 0 || stampEnd < stampStart) return 0;  // a clock that did not move cannot divide
  // Divides by the time actually counted, not the time requested, so a sleep that overruns does no
  // harm. At 10,000,000 ticks per second, 500,000 ticks are 0.05 s; 150,000,000 stamps in that
  // time give 3,000,000,000 Hz.
  const long double seconds = static_cast<long double>(counterTicks) / static_cast<long double>(frequency);
  clockHz = static_cast<std::uint64_t>(static_cast<long double>(stampEnd - stampStart) / seconds);
  return clockHz;
}

void ProcessorRecord::identify() {
  if (!platform_.hasCpuid()) return;
  const CpuidRegisters leaf0 = platform_.cpuid(0);
  vendor = vendorText(leaf0);
  maxLeaf = leaf0.eax & 0xFFFF;
  maxExtendedLeaf = platform_.cpuid(0x80000000u).eax;
  // The brand leaves are read only when the processor reports support up to the last of them.
  brandText = maxExtendedLeaf >= kLastBrandLeaf ? brandTextOf(platform_) : std::string();

  const bool amd = vendor.rfind("Auth", 0) == 0;
  const bool intel = vendor.rfind("Genu", 0) == 0;
  // For other vendors the brand text is already stored, but family, model, type and brand keep
  // their previous values.
  if (!amd && !intel) {
    name = "Unknown";
    return;
  }
  const CpuidRegisters leaf1 = platform_.cpuid(1);
  // An EAX of 0x1673 splits into type 1, family 6 and model 7.
  family = (leaf1.eax >> 8) & 0xF;
  model = (leaf1.eax >> 4) & 0xF;
  type = (leaf1.eax >> 12) & 0x3;
  brand = leaf1.ebx & 0xF;
  name = processorTypePrefix(type);
  name += amd ? amdModelText(family, model) : intelModelText(family, model, brand);
  if (name.size() > kMaxNameLength) name.resize(kMaxNameLength);
}

std::string ProcessorRecord::describe() {
  measureClock(50);
  identify();
  const std::string named = brandText.empty() ? name : name + " " + brandText;
  char text[256];
  // The format must take a string and then a double. A failed measurement prints the stored clock,
  // which is 0 if none ever succeeded.
  std::snprintf(text, sizeof text, plainText(texts::kProcessorDescriptionFormat).c_str(), named.c_str(),
                static_cast<double>(clockHz) / 1000000.0);
  return text;
}
