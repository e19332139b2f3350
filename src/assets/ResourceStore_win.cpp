// The program file's own resources of the string type "RT_RCDATA" (not the
// predefined numeric raw-data type). FindResourceW matches names without
// regard to case; the resource compiler stores them in upper case.
#include <windows.h>

#include "assets/ResourceStore.h"
#include "base/WideText.h"

ResultCode findPackedResource(const char* name, ResourceBytes& resource) {
  if (!name) return kResultFail;
  HMODULE module = GetModuleHandleW(nullptr);
  if (!module) return kResultFail;
  HRSRC found = FindResourceW(module, wideOf(name).c_str(), L"RT_RCDATA");
  if (!found) return kResultFail;
  HGLOBAL loaded = LoadResource(module, found);
  if (!loaded) return kResultFail;
  const void* bytes = LockResource(loaded);
  const DWORD size = SizeofResource(module, found);
  if (!bytes) return kResultFail;
  resource.data = static_cast<const std::uint8_t*>(bytes);
  resource.size = size;
  return kResultOk;
}
