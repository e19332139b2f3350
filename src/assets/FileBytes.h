// Reads a whole file into memory: the ".tex" files and the common image files
// a texture can come from.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "base/ResultCode.h"

// Whether a file can be had, told apart for the user: a file, folder or drive
// that is not there (a drive since removed, say) against one that is there
// but cannot be opened (kept from this account, locked, a folder).
enum class FileState { Found, Missing, Unreadable };

// The state of `path` and, when Found, its size in bytes; nothing is read.
FileState checkFile(const char* path, std::uint64_t& sizeBytes);

// Opens `path` only if it exists, letting others read it at the same time.
// kResultFail when it cannot be opened or read, or holds more than `maxBytes`
// (checked before anything is read, and again while reading), kResultOutOfMemory.
[[nodiscard]] ResultCode readWholeFile(const char* path, std::vector<std::uint8_t>& contents,
                                       std::size_t maxBytes = SIZE_MAX);
