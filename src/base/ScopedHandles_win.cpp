#include <windows.h>

#include "base/ScopedHandles.h"

// Only the system folder is searched: a file of the same name beside the program
// (a downloads folder, say) must never be loaded in the system library's place.
LoadedLibrary::LoadedLibrary(const char* name)
    : module_(LoadLibraryExA(name, nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32)) {}

LoadedLibrary::~LoadedLibrary() {
  if (module_) FreeLibrary(module_);
}

void* LoadedLibrary::function(const char* name) const {
  return module_ ? reinterpret_cast<void*>(GetProcAddress(module_, name)) : nullptr;
}

WindowDeviceContext::WindowDeviceContext(WindowHandle window) : window_(window), dc_(GetDC(window)) {}

WindowDeviceContext::~WindowDeviceContext() {
  if (dc_) ReleaseDC(window_, dc_);
}
