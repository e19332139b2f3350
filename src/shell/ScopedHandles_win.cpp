/*
 * Ties a loaded library and a window's device context to the lifetime of an object: the
 * constructor acquires the handle, the destructor returns it if there is one.
 */
#include <windows.h>

#include "shell/ScopedHandles.h"

LoadedLibrary::LoadedLibrary(const char* name) : module_(LoadLibraryA(name)) {}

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
