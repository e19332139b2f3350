#include <windows.h>

#include "base/ScopedHandles.h"
#include "base/WideText.h"

ScopedHandle::ScopedHandle(KernelHandle handle) { reset(handle); }

ScopedHandle::~ScopedHandle() { reset(); }

void ScopedHandle::reset(KernelHandle handle) {
  if (handle_) CloseHandle(handle_);
  // Some Win32 calls report failure as INVALID_HANDLE_VALUE and others as null; storing both as
  // null lets one test cover them.
  handle_ = handle == INVALID_HANDLE_VALUE ? nullptr : handle;
}

ScopedRegistryKey::~ScopedRegistryKey() {
  if (key_) RegCloseKey(key_);
}

RegistryKeyHandle* ScopedRegistryKey::receive() {
  // The caller writes a new key through the returned pointer, which would otherwise overwrite an
  // open one.
  if (key_) RegCloseKey(key_);
  key_ = nullptr;
  return &key_;
}

LoadedLibrary::LoadedLibrary(const char* name)
    : module_(LoadLibraryExW(wideOf(name).c_str(), nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32)) {}

LoadedLibrary::~LoadedLibrary() {
  if (module_) FreeLibrary(module_);
}

void* LoadedLibrary::function(const char* name) const {
  return module_ ? reinterpret_cast<void*>(GetProcAddress(module_, name)) : nullptr;
}

ScopedGdiObject::~ScopedGdiObject() { reset(); }

ScopedGdiObject& ScopedGdiObject::operator=(ScopedGdiObject&& other) noexcept {
  if (this != &other) {
    reset(other.object_);
    other.object_ = nullptr;
  }
  return *this;
}

void ScopedGdiObject::reset(GdiObjectHandle object) {
  if (object_) DeleteObject(object_);
  object_ = object;
}

ScopedSelection::ScopedSelection(DeviceContext dc, GdiObjectHandle object)
    : dc_(dc), previous_(dc && object ? SelectObject(dc, object) : nullptr) {
  if (previous_ == HGDI_ERROR) previous_ = nullptr;
}

ScopedSelection::~ScopedSelection() {
  if (previous_) SelectObject(dc_, previous_);
}

MemoryDeviceContext::MemoryDeviceContext() : dc_(CreateCompatibleDC(nullptr)) {}

MemoryDeviceContext::~MemoryDeviceContext() {
  if (dc_) DeleteDC(dc_);
}

WindowDeviceContext::WindowDeviceContext(WindowHandle window) { reset(window); }

WindowDeviceContext::~WindowDeviceContext() { reset(); }

WindowDeviceContext::WindowDeviceContext(WindowDeviceContext&& other) noexcept
    : window_(other.window_), dc_(other.dc_) {
  other.window_ = nullptr;
  other.dc_ = nullptr;
}

WindowDeviceContext& WindowDeviceContext::operator=(WindowDeviceContext&& other) noexcept {
  if (this != &other) {
    reset();
    window_ = other.window_;
    dc_ = other.dc_;
    other.window_ = nullptr;
    other.dc_ = nullptr;
  }
  return *this;
}

void WindowDeviceContext::reset(WindowHandle window) {
  if (dc_) ReleaseDC(window_, dc_);
  window_ = window;
  dc_ = window ? GetDC(window) : nullptr;
}

WindowPaint::WindowPaint(WindowHandle window)
    : window_(window), paint_(std::make_unique<PAINTSTRUCT>()), dc_(BeginPaint(window, paint_.get())) {}

WindowPaint::~WindowPaint() {
  if (dc_) EndPaint(window_, paint_.get());
}

ScopedWindow::~ScopedWindow() { reset(); }

ScopedWindow& ScopedWindow::operator=(ScopedWindow&& other) noexcept {
  if (this != &other) reset(other.release());
  return *this;
}

void ScopedWindow::reset(WindowHandle window) {
  if (window_) DestroyWindow(window_);
  window_ = window;
}

WindowHandle ScopedWindow::release() {
  WindowHandle window = window_;
  window_ = nullptr;
  return window;
}

ScopedPowerNotification::~ScopedPowerNotification() { reset(); }

void ScopedPowerNotification::reset(PowerNotificationHandle handle) {
  if (handle_) UnregisterPowerSettingNotification(handle_);
  handle_ = handle;
}
