/*
 * Checks how a processor is named from its CPUID answers and how its clock is measured.
 * FakeProcessor takes the place of the hardware: a test fills its leaves, hands it to a
 * ProcessorRecord and compares the name, fields or description that come out. Its counters move
 * only while it sleeps, so a measured clock is exact and repeatable. It also logs sleeps and the
 * begin and end of undisturbed running, which lets tests check their order. Only the last test
 * asks the real processor.
 */
#include "diagnostics/ProcessorRecord.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <map>
#include <vector>

namespace {

// A processor with chosen CPUID answers and counters that advance by set steps.
class FakeProcessor : public ProcessorPlatform {
 public:
  bool cpuidPresent = true;
  // CPUID answers by leaf number. Tests set them directly or through setVendor, setSignature and
  // setBrandText.
  std::map<std::uint32_t, CpuidRegisters> leaves;
  bool haveFrequency = true;
  std::int64_t frequency = 10'000'000;
  std::int64_t counterStep = 500'000;       // per sleep: 50 ms at 10 MHz
  std::uint64_t stampStep = 119'980'000;    // per sleep: 2,399.6 MHz over 50 ms
  // Only the sleeps and the begin and end calls are logged; reading a counter or a leaf leaves no
  // entry.
  std::vector<std::string> calls;

  bool hasCpuid() override { return cpuidPresent; }
  CpuidRegisters cpuid(std::uint32_t leaf) override {
    // A leaf that was not set answers with a default CpuidRegisters. Using find keeps the query
    // from adding an entry to the map.
    auto it = leaves.find(leaf);
    return it == leaves.end() ? CpuidRegisters{} : it->second;
  }
  std::uint64_t readTimeStampCounter() override { return stamp_; }
  bool counterFrequency(std::int64_t& ticks) override {
    ticks = frequency;
    return haveFrequency;
  }
  std::int64_t readCounter() override { return counter_; }
  // Both counters advance by their fixed steps whatever ms is, so the ratio between them, and with
  // it the measured clock, does not depend on the length asked for.
  void sleepMs(int ms) override {
    calls.push_back("sleep " + std::to_string(ms));
    counter_ += counterStep;
    stamp_ += stampStep;
  }
  void beginUndisturbed() override { calls.push_back("begin"); }
  void endUndisturbed() override { calls.push_back("end"); }

  // CPUID leaf 0 returns the vendor in the order EBX, EDX, ECX, so "GenuineIntel" is stored as
  // "Genu", "ineI" and "ntel". EAX holds the highest standard leaf, here 2. The text must have at
  // least twelve characters.
  void setVendor(const char* twelve) {
    CpuidRegisters r;
    r.eax = 2;
    std::memcpy(&r.ebx, twelve, 4);
    std::memcpy(&r.edx, twelve + 4, 4);
    std::memcpy(&r.ecx, twelve + 8, 4);
    leaves[0] = r;
  }
  void setSignature(std::uint32_t family, std::uint32_t model, std::uint32_t type, std::uint32_t brand,
                    bool timeStampCounter = true) {
    CpuidRegisters r;
    // Family 6, model 8 and type 0 give 0x683. The values are not masked, so family and model must
    // stay below 16 and type below 4, or they spill into the neighbouring field.
    r.eax = (type << 12) | (family << 8) | (model << 4) | 0x3;  // stepping 3
    // The brand is the low byte of EBX, so a reader that did not mask the rest would see a wrong
    // number.
    r.ebx = brand | 0x00010800u;                                  // other bits of EBX are not the brand
    // Bit 4 of EDX reports the time stamp counter; without it the clock cannot be measured.
    r.edx = timeStampCounter ? 0x10u : 0u;
    leaves[1] = r;
  }

 private:
  // Both counters start away from 0, so a measurement that used an end reading instead of the
  // difference would come out wrong.
  std::int64_t counter_ = 1000;
  std::uint64_t stamp_ = 5000;
};

// Runs identify alone, so the result is the name without brand text or clock.
std::string nameOf(const char* vendor, std::uint32_t family, std::uint32_t model, std::uint32_t type,
                   std::uint32_t brand) {
  FakeProcessor cpu;
  cpu.setVendor(vendor);
  cpu.setSignature(family, model, type, brand);
  ProcessorRecord record(cpu);
  record.identify();
  return record.name;
}

}  // namespace

// Type 3 is passed throughout because it adds no prefix to the name. The micro sign is the single
// byte 0xB5, not UTF-8; the m after it is no hex digit, so the escape ends there. The brand has no
// fixed meaning across models: Celeron is brand 1 for model 8 but brand 3 for model 11.
TEST(ProcessorRecord, IntelNamesByFamilyModelAndBrand) {
  const struct {
    std::uint32_t family, model, brand;
    const char* text;
  } cases[] = {
      {3, 9, 0, "Intel i386"},
      {4, 8, 0, "Intel i486 DX4"},
      {4, 9, 0, "Intel i486 DX4"},
      {4, 6, 0, "Intel i486 (Unknown model)"},
      {5, 8, 0, "Intel Pentium MMX (P55C core), 0.25 \xB5m"},
      {5, 9, 0, "Intel Pentium (Unknown P5-model)"},
      {6, 5, 0, "Intel Pentium II/Xeon/Celeron Model 5 core, 0.25\xB5m"},
      {6, 8, 1, "Intel Celeron"},
      {6, 8, 2, "Intel Pentium III"},
      {6, 8, 3, "Intel Pentium III Xeon"},
      {6, 8, 5, "Intel Pentium III core unknown model,"},
      {6, 10, 5, "Intel Pentium III core unknown model"},
      {6, 11, 3, "Intel Celeron Tualatin core 0.13\xB5m"},
      {6, 11, 4, "Intel Pentium III Tualatin core 0.13\xB5m"},
      {6, 11, 7, "Intel Celeron mobile Tualatin core 0.13\xB5m"},
      {6, 11, 1, "Intel Pentium III Tualatin core unknown model 0.13\xB5m"},
      {6, 15, 0, "Intel Pentium Pro (Unknown model)"},
      {15, 0, 8, "Intel Pentium 4 Willamette (A-Step)"},
      {15, 0, 9, "Intel Pentium 4 Willamette Xeon (A-Step)"},
      {15, 1, 8, "Intel Pentium 4 Willamette"},
      {15, 2, 10, "Intel Pentium 4 Northwood"},
      {15, 2, 9, "Intel Pentium 4 Northwood"},
      {15, 2, 8, "Intel Pentium 4 Northwood Xeon"},
      {15, 3, 8, "Intel Pentium 4 (Unknown model)"},
      {7, 0, 0, "Intel (Unknown model)"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(nameOf("GenuineIntel", c.family, c.model, 3, c.brand), c.text)
        << c.family << "/" << c.model << "/" << c.brand;
}

TEST(ProcessorRecord, AmdNamesByFamilyAndModel) {
  const struct {
    std::uint32_t family, model;
    const char* text;
  } cases[] = {
      {4, 14, "AMD 5x86"},        {4, 0, "AMD 80486 or 5x86 (Unknown model)"},
      {5, 6, "AMD K6 0.30 \xB5m"}, {5, 13, "AMD K6-2+ or K6-III+ 0.18 \xB5m"},
      {5, 4, "AMD K5 or K6 (Unknown model)"}, {6, 4, "AMD Athlon (Thunderbird core)"},
      {6, 8, "AMD K7 (Unknown model)"},       {15, 1, "AMD (Unknown model)"},
  };
  for (const auto& c : cases) EXPECT_EQ(nameOf("AuthenticAMD", c.family, c.model, 3, 0), c.text);
}

// Types 0, 1 and 2 each put their own words before the name, and type 3 puts none. A vendor that
// is not recognised stays plain "Unknown" for all four types.
TEST(ProcessorRecord, TypePrefixesAndOtherVendors) {
  EXPECT_EQ(nameOf("GenuineIntel", 6, 8, 0, 2), "Original OEM Intel Pentium III");
  EXPECT_EQ(nameOf("GenuineIntel", 6, 8, 1, 2), "Overdrive Intel Pentium III");
  EXPECT_EQ(nameOf("AuthenticAMD", 6, 2, 2, 0), "Dual-capable AMD Athlon 0.18 \xB5m");
  EXPECT_EQ(nameOf("AuthenticAMD", 6, 2, 3, 0), "AMD Athlon 0.18 \xB5m");
  for (std::uint32_t type = 0; type < 4; ++type) EXPECT_EQ(nameOf("CyrixInstead", 5, 2, type, 0), "Unknown");
}

TEST(ProcessorRecord, IdentifyFillsVendorAndLeaves) {
  FakeProcessor cpu;
  cpu.setVendor("GenuineIntel");
  // The highest extended leaf is answered in EAX of leaf 0x80000000, while the maxLeaf of 2
  // expected below comes from setVendor.
  cpu.leaves[0x80000000u].eax = 0x80000008u;
  cpu.setSignature(6, 11, 0, 4);
  ProcessorRecord record(cpu);
  record.identify();
  EXPECT_EQ(record.vendor, "GenuineIntel");
  EXPECT_EQ(record.maxLeaf, 2u);
  EXPECT_EQ(record.maxExtendedLeaf, 0x80000008u);
  EXPECT_EQ(record.family, 6u);
  EXPECT_EQ(record.model, 11u);
  EXPECT_EQ(record.type, 0u);
  EXPECT_EQ(record.brand, 4u);
}

namespace {
// Puts a brand text of up to 48 characters into the three extended leaves, zero-filled.
void setBrandText(FakeProcessor& cpu, const std::string& text, std::uint32_t maxExtendedLeaf = 0x80000008u) {
  cpu.leaves[0x80000000u].eax = maxExtendedLeaf;
  char bytes[48] = {};
  // A longer text is cut at 48 bytes, and a shorter one leaves zeros behind it.
  std::memcpy(bytes, text.data(), std::min<std::size_t>(text.size(), sizeof bytes));
  for (std::uint32_t i = 0; i < 3; ++i) {
    CpuidRegisters r;
    // Each leaf carries 16 bytes in the order EAX, EBX, ECX, EDX, which differs from the order of
    // the vendor text.
    std::memcpy(&r.eax, bytes + 16 * i, 4);
    std::memcpy(&r.ebx, bytes + 16 * i + 4, 4);
    std::memcpy(&r.ecx, bytes + 16 * i + 8, 4);
    std::memcpy(&r.edx, bytes + 16 * i + 12, 4);
    cpu.leaves[0x80000002u + i] = r;
  }
}
}  // namespace

TEST(ProcessorRecord, TheProcessorsOwnBrandTextFollowsTheModelText) {
  // A text of 48 characters fills the three leaves and leaves no room for a closing zero, so the
  // reader has to stop at the length.
  const std::string full48 = "Quillfen Q9 Forty-Eight Characters Exactly 48 ch";
  ASSERT_EQ(full48.size(), 48u);
  // The brand text needs leaves 0x80000002 to 0x80000004: a highest leaf of 0x80000004 is just
  // enough, and with 0x80000003 the text is left out altogether. Blanks at both ends are trimmed,
  // and a text of blanks alone adds nothing, not even a second space.
  const struct {
    const char* vendor;
    std::string brand;
    std::uint32_t maxExtendedLeaf;
    std::string described;
  } cases[] = {
      {"AuthenticAMD", "AMD EPYC 7B13 64-Core Processor", 0x80000008u,
       "Original OEM AMD (Unknown model) AMD EPYC 7B13 64-Core Processor 2400 MHz"},
      {"GenuineIntel", "       Intel(R) Xeon(R) CPU E5-2680 v4 @ 2.40GHz  ", 0x80000008u,
       "Original OEM Intel Pentium III Intel(R) Xeon(R) CPU E5-2680 v4 @ 2.40GHz 2400 MHz"},
      {"GenuineIntel", full48, 0x80000004u, "Original OEM Intel Pentium III " + full48 + " 2400 MHz"},
      {"HygonGenuine", "Hygon C86 7185 32-core Processor", 0x8000001Fu, "Unknown Hygon C86 7185 32-core Processor 2400 MHz"},
      {"GenuineIntel", "Intel(R) Pentium(R) 4 CPU", 0x80000003u, "Original OEM Intel Pentium III 2400 MHz"},  // leaves missing
      {"GenuineIntel", "    ", 0x80000008u, "Original OEM Intel Pentium III 2400 MHz"},  // blanks only
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.brand);
    FakeProcessor cpu;
    cpu.setVendor(c.vendor);
    // AMD rows get family 15, which has no model name, and the others family 6, model 8, brand 2,
    // the Pentium III. Type 0 adds "Original OEM" where the vendor is known.
    cpu.setSignature(c.vendor[0] == 'A' ? 15 : 6, 8, 0, 2);
    setBrandText(cpu, c.brand, c.maxExtendedLeaf);
    ProcessorRecord record(cpu);
    // describe identifies the processor and measures the clock by itself, with no earlier call
    // needed.
    EXPECT_EQ(record.describe(), c.described);
  }
}

// 500,000 counter ticks at 10 MHz are 0.05 s, and 119,980,000 stamp ticks in that time make
// 2,399,600,000 Hz, shown rounded as 2400 MHz. A length of 0 measures nothing and returns the last
// result, which is 0 before the first measurement.
TEST(ProcessorRecord, ClockIsStampTicksPerCounterSecondMeasuredUndisturbed) {
  FakeProcessor cpu;
  cpu.setVendor("GenuineIntel");
  cpu.setSignature(6, 8, 0, 2);
  ProcessorRecord record(cpu);
  EXPECT_EQ(record.measureClock(0), 0u);  // never measured
  EXPECT_TRUE(cpu.calls.empty());
  EXPECT_EQ(record.measureClock(50), 2'399'600'000u);
  EXPECT_EQ(cpu.calls, (std::vector<std::string>{"begin", "sleep 50", "end"}));
  EXPECT_EQ(record.measureClock(0), 2'399'600'000u);
  EXPECT_EQ(record.describe(), "Original OEM Intel Pentium III 2400 MHz");
}

TEST(ProcessorRecord, MachinesThatCannotMeasure) {
  FakeProcessor noCounter;
  noCounter.setVendor("AuthenticAMD");
  noCounter.setSignature(6, 4, 0, 0, /*timeStampCounter=*/false);
  ProcessorRecord withoutStamp(noCounter);
  EXPECT_EQ(withoutStamp.measureClock(50), 0u);
  EXPECT_EQ(withoutStamp.describe(), "Original OEM AMD Athlon (Thunderbird core) 0 MHz");
  EXPECT_TRUE(noCounter.calls.empty());  // priorities never touched

  FakeProcessor noFrequency;
  noFrequency.setSignature(6, 4, 0, 0);
  noFrequency.haveFrequency = false;
  // Without a counter frequency the ticks cannot be turned into seconds, so the result is 0
  // although the time stamp counter is present.
  EXPECT_EQ(ProcessorRecord(noFrequency).measureClock(50), 0u);

  FakeProcessor stopped;  // a counter that does not move cannot divide
  stopped.setSignature(6, 4, 0, 0);
  stopped.counterStep = 0;
  ProcessorRecord stoppedRecord(stopped);
  EXPECT_EQ(stoppedRecord.measureClock(50), 0u);
  EXPECT_EQ(stopped.calls.back(), "end");  // restored all the same

  // Without CPUID the name and vendor stay empty, so the description begins with the space that
  // would follow the name.
  FakeProcessor noCpuid;
  noCpuid.cpuidPresent = false;
  ProcessorRecord bare(noCpuid);
  EXPECT_EQ(bare.describe(), " 0 MHz");
  EXPECT_EQ(bare.vendor, "");
}

// The real name and speed differ between machines, so only the form of the text and a lower bound
// of 100 MHz are checked. The vendor and clock are expected only on x86-64, where CPUID is part of
// the architecture. describe must run first, because it fills both fields.
TEST(ProcessorRecord, ThisMachineHasAName) {
  ProcessorRecord record(platformProcessor());
  const std::string description = record.describe();
  EXPECT_NE(description.find(" MHz"), std::string::npos);
#if defined(__x86_64__)
  EXPECT_FALSE(record.vendor.empty());
  EXPECT_GT(record.clockHz, 100'000'000u);
#endif
}
