// Reads a whole file into memory: the ".tex" files and the common image files
// a texture can come from.
#pragma once
#include <cstdint>
#include <vector>

#include "base/ResultCode.h"

// Opens `path` only if it exists, letting others read it at the same time.
// kResultFail when it cannot be opened or read, kResultOutOfMemory.
[[nodiscard]] ResultCode readWholeFile(const char* path, std::vector<std::uint8_t>& contents);
