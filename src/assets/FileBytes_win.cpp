/*
 * Sizes the buffer from the file's length, then fills it with a single read.
 */
#include <windows.h>

#include <new>

#include "assets/FileBytes.h"
#include "base/ScopedHandles.h"

ResultCode readWholeFile(const char* path, std::vector<std::uint8_t>& contents) {
  if (!path) return kResultFail;
  const ScopedHandle file(
      CreateFileA(path, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!file.isOpen()) return kResultFail;
  LARGE_INTEGER size;
  // The upper limit keeps the size within the DWORD that ReadFile takes.
  if (!GetFileSizeEx(file.get(), &size) || size.QuadPart < 0 || size.QuadPart > 0x7FFFFFFF) return kResultFail;
  try {
    contents.resize(static_cast<std::size_t>(size.QuadPart));
  } catch (const std::bad_alloc&) {
    return kResultOutOfMemory;
  }
  DWORD read = 0;
  if (contents.empty()) return kResultOk;
  const DWORD wanted = static_cast<DWORD>(contents.size());
  // A read that succeeds but delivers fewer bytes than the measured size also counts as a failure.
  if (!ReadFile(file.get(), contents.data(), wanted, &read, nullptr) || read != wanted) return kResultFail;
  return kResultOk;
}
