// The model-name tables of processor identification: Intel and AMD rows by
// family, model and (for some Intel models) brand; the first matching row wins.
#include "diagnostics/ProcessorRecord.h"

namespace {

// Intel family 6 models 8 and 10 name the product by the brand number.
const char* intelP3Brand(std::uint32_t brand, const char* unknown) {
  // Brand 0 and brands above 3 get the caller's fallback text. It is a parameter because the two
  // callers' texts differ: the one for model 8 ends in a comma.
  switch (brand) {
    case 1: return "Intel Celeron";
    case 2: return "Intel Pentium III";
    case 3: return "Intel Pentium III Xeon";
    default: return unknown;
  }
}

// Takes the model number alone. Model 6 has no row and gets the unknown text, as does any model
// above 9.
const char* intelFamily4(std::uint32_t model) {
  switch (model) {
    case 0: return "Intel i486 DX-25/33";
    case 1: return "Intel i486 DX-50";
    case 2: return "Intel i486 SX";
    case 3: return "Intel i486 DX2 with i487 numeric coprocessor";
    case 4: return "Intel i486 SL";
    case 5: return "Intel i486 SX2";
    case 7: return "Intel i486 write-back enhanced DX2";
    case 8:
    case 9: return "Intel i486 DX4";
    default: return "Intel i486 (Unknown model)";
  }
}

const char* intelFamily5(std::uint32_t model) {
  switch (model) {
    case 0: return "Intel Pentium (P5 A-Step core)";
    case 1: return "Intel Pentium 60/66 (P5 core)";
    case 2: return "Intel Pentium 75-200 (P54C core)";
    case 3: return "Intel Pentium for 486 (P24T overdrive core)";
    case 4: return "Intel Pentium MMX (P55C core)";
    case 7: return "Intel Pentium (P54C core)";
    // \xB5 is the micro sign as a single byte in the Windows Western code page, not UTF-8. The
    // escape ends at the "m" because that is no hex digit; a letter from a to f or a digit right
    // behind it would be read as part of the number.
    case 8: return "Intel Pentium MMX (P55C core), 0.25 \xB5m";
    default: return "Intel Pentium (Unknown P5-model)";
  }
}

// The brand matters for models 8, 10 and 11 only; the other rows ignore it.
const char* intelFamily6(std::uint32_t model, std::uint32_t brand) {
  switch (model) {
    case 0: return "Intel Pentium Pro (P6 A-Step core)";
    case 1: return "Intel Pentium Pro (P6 core)";
    case 3: return "Intel Pentium II Model 3 core, 0.28\xB5m";
    case 5: return "Intel Pentium II/Xeon/Celeron Model 5 core, 0.25\xB5m";
    case 6: return "Intel Pentium II";
    case 7: return "Intel Pentium III/Pentium III Xeon 0.25\xB5m with external L2 cache";
    case 8: return intelP3Brand(brand, "Intel Pentium III core unknown model,");
    case 10: return intelP3Brand(brand, "Intel Pentium III core unknown model");
    case 11:
      // These brand numbers need their own table: 3 is a Celeron here but a Pentium III Xeon in
      // intelP3Brand.
      switch (brand) {
        case 3: return "Intel Celeron Tualatin core 0.13\xB5m";
        case 4: return "Intel Pentium III Tualatin core 0.13\xB5m";
        case 7: return "Intel Celeron mobile Tualatin core 0.13\xB5m";
        default: return "Intel Pentium III Tualatin core unknown model 0.13\xB5m";
      }
    default: return "Intel Pentium Pro (Unknown model)";
  }
}

const char* intelFamily15(std::uint32_t model, std::uint32_t brand) {
  switch (model) {
    // Brand 8 is the plain Pentium 4 for models 0 and 1; any other brand, 0 included, is named
    // Xeon.
    case 0: return brand == 8 ? "Intel Pentium 4 Willamette (A-Step)" : "Intel Pentium 4 Willamette Xeon (A-Step)";
    case 1: return brand == 8 ? "Intel Pentium 4 Willamette" : "Intel Pentium 4 Willamette Xeon";
    // The plain brands are 9 and 10 for this model, so brand 8, plain in the two rows above, gives
    // the Xeon name here.
    case 2: return brand == 9 || brand == 10 ? "Intel Pentium 4 Northwood" : "Intel Pentium 4 Northwood Xeon";
    default: return "Intel Pentium 4 (Unknown model)";
  }
}

const char* amdFamily4(std::uint32_t model) {
  switch (model) {
    case 3: return "AMD 80486 DX2";
    case 7: return "AMD 80486 write-back enhanced DX2";
    case 8: return "AMD 80486 DX4";
    case 9: return "AMD 80486 write-back enhanced DX4";
    case 14: return "AMD 5x86";
    case 15: return "AMD 5x86 write-back enhanced";
    default: return "AMD 80486 or 5x86 (Unknown model)";
  }
}

// Models 0 to 3 are K5 names and 6 to 9 and 13 are K6 names; the gaps (4, 5, 10 to 12) get a text
// that leaves both open.
const char* amdFamily5(std::uint32_t model) {
  switch (model) {
    case 0: return "AMD K5 SSA5 (PR75, PR90, PR100)";
    case 1: return "AMD K5 5k86 (PR120, PR133)";
    case 2: return "AMD K5 5k86 (PR166)";
    case 3: return "AMD K5 5k86 (PR200)";
    case 6: return "AMD K6 0.30 \xB5m";
    case 7: return "AMD K6 0.25 \xB5m";
    case 8: return "AMD K6-2";
    case 9: return "AMD K6-III";
    case 13: return "AMD K6-2+ or K6-III+ 0.18 \xB5m";
    default: return "AMD K5 or K6 (Unknown model)";
  }
}

// Model 5 has no row, so it reads as an unknown K7, like 0 and anything above 7.
const char* amdFamily6(std::uint32_t model) {
  switch (model) {
    case 1: return "AMD Athlon 0.25 \xB5m";
    case 2: return "AMD Athlon 0.18 \xB5m";
    case 3: return "AMD Duron (Spitfire core)";
    case 4: return "AMD Athlon (Thunderbird core)";
    case 6: return "AMD Athlon MP/Mobile Athlon (Palomino core)";
    case 7: return "AMD Mobile Duron (Morgan core)";
    default: return "AMD K7 (Unknown model)";
  }
}

}  // namespace

// Picks the table by family, then the row by model and brand: family 6, model 11, brand 4 goes
// through intelFamily6 to "Intel Pentium III Tualatin core 0.13" micrometres. Numbers are matched
// exactly, so family 16 is unknown even though 15 is listed. The result is a string literal in
// every case: never null, valid for the whole run and not to be freed.
const char* intelModelText(std::uint32_t family, std::uint32_t model, std::uint32_t brand) {
  switch (family) {
    // Family 3 has one name, whatever the model and brand.
    case 3: return "Intel i386";
    case 4: return intelFamily4(model);
    case 5: return intelFamily5(model);
    case 6: return intelFamily6(model, brand);
    case 15: return intelFamily15(model, brand);
    default: return "Intel (Unknown model)";
  }
}

// Works like intelModelText but takes no brand, as none of the AMD tables needs one. Families
// other than 4, 5 and 6 get the general unknown text, 15 among them.
const char* amdModelText(std::uint32_t family, std::uint32_t model) {
  switch (family) {
    case 4: return amdFamily4(model);
    case 5: return amdFamily5(model);
    case 6: return amdFamily6(model);
    default: return "AMD (Unknown model)";
  }
}

// The named types end in a blank, so a model name can follow directly: type 1 before "Intel i386"
// reads "Overdrive Intel i386". Other types give an empty text rather than null, so the prefix can
// be joined without a test.
const char* processorTypePrefix(std::uint32_t type) {
  switch (type) {
    case 0: return "Original OEM ";
    case 1: return "Overdrive ";
    case 2: return "Dual-capable ";
    default: return "";
  }
}
