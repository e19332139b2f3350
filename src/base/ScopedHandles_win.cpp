#include <windows.h>

#include "base/ScopedHandles.h"

ScopedHandle::ScopedHandle(KernelHandle handle) { reset(handle); }

ScopedHandle::~ScopedHandle() { reset(); }

void ScopedHandle::reset(KernelHandle handle) {
  if (handle_) CloseHandle(handle_);
  handle_ = handle == INVALID_HANDLE_VALUE ? nullptr : handle;
}

ScopedRegistryKey::~ScopedRegistryKey() {
  if (key_) RegCloseKey(key_);
}

RegistryKeyHandle* ScopedRegistryKey::receive() {
  if (key_) RegCloseKey(key_);
  key_ = nullptr;
  return &key_;
}

LoadedLibrary::LoadedLibrary(const char* name)
    : module_(LoadLibraryExA(name, nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32)) {}

LoadedLibrary::~LoadedLibrary() {
  if (module_) FreeLibrary(module_);
}

void* LoadedLibrary::function(const char* name) const {
  return module_ ? reinterpret_cast<void*>(GetProcAddress(module_, name)) : nullptr;
}

ScopedGdiObject::~ScopedGdiObject() {
  if (object_) DeleteObject(object_);
}

WindowDeviceContext::WindowDeviceContext(WindowHandle window) : window_(window), dc_(GetDC(window)) {}

WindowDeviceContext::~WindowDeviceContext() {
  if (dc_) ReleaseDC(window_, dc_);
}

ScopedPowerNotification::~ScopedPowerNotification() { reset(); }

void ScopedPowerNotification::reset(PowerNotificationHandle handle) {
  if (handle_) UnregisterPowerSettingNotification(handle_);
  handle_ = handle;
}
