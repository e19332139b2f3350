/*
 * Reads a file in 64 KB chunks until a short one, so its size need not be known beforehand.
 */
#include <cstdio>
#include <memory>
#include <new>

#include "assets/FileBytes.h"

ResultCode readWholeFile(const char* path, std::vector<std::uint8_t>& contents) {
  if (!path) return kResultFail;
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path, "rb"), &std::fclose);
  if (!file) return kResultFail;
  contents.clear();
  std::uint8_t chunk[64 * 1024];
  try {
    for (;;) {
      const std::size_t got = std::fread(chunk, 1, sizeof chunk, file.get());
      contents.insert(contents.end(), chunk, chunk + got);
      if (got < sizeof chunk) break;
    }
  } catch (const std::bad_alloc&) {
    return kResultOutOfMemory;
  }
  // A short chunk means either end of file or a read error, and only ferror tells them apart.
  return std::ferror(file.get()) ? kResultFail : kResultOk;
}
