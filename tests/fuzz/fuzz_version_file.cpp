// The version file comes from a web server: any bytes give either no version or
// a text of at most 31 characters, without reading outside the data.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string_view>

#include "shell/VersionFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // An exact-size heap copy, so a read beyond the end is caught.
  auto copy = std::make_unique<char[]>(size);
  for (std::size_t i = 0; i < size; ++i) copy[i] = static_cast<char>(data[i]);
  const std::string_view file(copy.get(), size);
  if (const auto version = latestVersionInFile(file); version && version->size() >= kVersionTextCapacity) std::abort();
  if (readEntry(file, "latest=").size() >= kVersionTextCapacity) std::abort();
  return 0;
}
