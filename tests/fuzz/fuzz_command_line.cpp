// The command line is the first outside input the program reads: any bytes
// give one of the four run modes, without reading past the terminator.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "shell/CommandLine.h"
#include "shell/RunState.h"

namespace {
std::int32_t foregroundWindow() { return 1; }
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // An exact-size heap copy, so a read beyond the terminator is caught.
  std::string line(reinterpret_cast<const char*>(data), size);
  const ParsedCommandLine parsed = parseCommandLine(line.c_str(), foregroundWindow);
  if (parsed.runMode < Configure || parsed.runMode > FullScreen) std::abort();
  if (parsed.runMode == FullScreen && parsed.parentWindow != 0) std::abort();
  return 0;
}
