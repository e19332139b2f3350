/*
 * Opens files through Win32 by their UTF-8 path, letting others read but not write them meanwhile,
 * and either reports their state and size or reads them whole with a single ReadFile call.
 */
#include <windows.h>

#include <new>

#include "assets/FileBytes.h"
#include "base/ScopedHandles.h"
#include "base/WideText.h"

namespace {
// The path is UTF-8: any name the file system holds opens.
HANDLE openForReading(const char* path) {
  return CreateFileW(wideOf(path).c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
}

// The errors of a name whose file, folder, drive or share is not there.
bool isMissing(DWORD error) {
  switch (error) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_DRIVE:
    case ERROR_NOT_READY:  // a removable drive without its medium
    case ERROR_DEV_NOT_EXIST:
    case ERROR_BAD_NETPATH:
    case ERROR_BAD_NET_NAME:
    case ERROR_INVALID_NAME:
      return true;
    default:
      return false;
  }
}
}  // namespace

FileState checkFile(const char* path, std::uint64_t& sizeBytes) {
  sizeBytes = 0;
  if (!path || !*path) return FileState::Missing;
  const HANDLE opened = openForReading(path);
  // Taken before the handle is wrapped, since a later API call may replace the thread's last
  // error.
  const DWORD openError = GetLastError();
  const ScopedHandle file(opened);
  if (!file.isOpen()) return isMissing(openError) ? FileState::Missing : FileState::Unreadable;
  LARGE_INTEGER size;
  // Some names open something other than a disk file, such as a device or a pipe; those count as
  // Unreadable.
  if (GetFileType(file.get()) != FILE_TYPE_DISK || !GetFileSizeEx(file.get(), &size) || size.QuadPart < 0)
    return FileState::Unreadable;
  sizeBytes = static_cast<std::uint64_t>(size.QuadPart);
  return FileState::Found;
}

ResultCode readWholeFile(const char* path, std::vector<std::uint8_t>& contents, std::size_t maxBytes) {
  if (!path) return kResultFail;
  const ScopedHandle file(openForReading(path));
  if (!file.isOpen()) return kResultFail;
  LARGE_INTEGER size;
  // ReadFile counts in a DWORD, so a size above 0x7FFFFFFF is refused, like one above maxBytes,
  // before any buffer is allocated.
  if (!GetFileSizeEx(file.get(), &size) || size.QuadPart < 0 || size.QuadPart > 0x7FFFFFFF ||
      static_cast<std::uint64_t>(size.QuadPart) > maxBytes)
    return kResultFail;
  try {
    contents.resize(static_cast<std::size_t>(size.QuadPart));
  } catch (const std::bad_alloc&) {
    return kResultOutOfMemory;
  }
  DWORD read = 0;
  if (contents.empty()) return kResultOk;
  const DWORD wanted = static_cast<DWORD>(contents.size());
  // A short read is a failure too. The contents then keep the length they were resized to, so they
  // mean nothing unless the result is kResultOk.
  if (!ReadFile(file.get(), contents.data(), wanted, &read, nullptr) || read != wanted) return kResultFail;
  return kResultOk;
}
