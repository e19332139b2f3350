/*
 * Tells whether a path names a regular file that can be opened, and reads one whole through stdio
 * in 64 KiB chunks, counting the bytes against the caller's limit as they arrive.
 */
#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <memory>
#include <new>

#include "assets/FileBytes.h"

FileState checkFile(const char* path, std::uint64_t& sizeBytes) {
  sizeBytes = 0;
  struct stat facts {};
  if (!path || !*path) return FileState::Missing;
  if (stat(path, &facts) != 0) return errno == ENOENT || errno == ENOTDIR ? FileState::Missing : FileState::Unreadable;
  if (!S_ISREG(facts.st_mode)) return FileState::Unreadable;
  // Opening is the test of access: stat also succeeds on a file whose contents this account may
  // not read.
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path, "rb"), &std::fclose);
  if (!file) return FileState::Unreadable;
  sizeBytes = static_cast<std::uint64_t>(facts.st_size);
  return FileState::Found;
}

ResultCode readWholeFile(const char* path, std::vector<std::uint8_t>& contents, std::size_t maxBytes) {
  if (!path) return kResultFail;
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path, "rb"), &std::fclose);
  if (!file) return kResultFail;
  contents.clear();
  std::uint8_t chunk[64 * 1024];
  try {
    for (;;) {
      const std::size_t got = std::fread(chunk, 1, sizeof chunk, file.get());
      // The contents never exceed maxBytes, so this subtraction cannot wrap, whereas size plus got
      // could overflow near SIZE_MAX.
      if (got > maxBytes - contents.size()) {
        contents.clear();
        return kResultFail;
      }
      contents.insert(contents.end(), chunk, chunk + got);
      if (got < sizeof chunk) break;
    }
  } catch (const std::bad_alloc&) {
    return kResultOutOfMemory;
  }
  // A short chunk ends the loop at the end of the file and on a read error alike; only ferror
  // tells them apart.
  return std::ferror(file.get()) ? kResultFail : kResultOk;
}
