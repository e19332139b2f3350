// Owners for the platform handles the saver run and its window borrow: a
// library loaded by name for a few optional functions, and a window's device
// context. Each releases its handle when it goes out of scope (Windows only:
// ScopedHandles_win.cpp).
#pragma once
#include "base/PlatformTypes.h"

class LoadedLibrary {
 public:
  // Loads the system library `name` from the system folder only; isLoaded() tells whether it worked.
  explicit LoadedLibrary(const char* name);
  ~LoadedLibrary();
  LoadedLibrary(const LoadedLibrary&) = delete;
  LoadedLibrary& operator=(const LoadedLibrary&) = delete;

  bool isLoaded() const { return module_ != nullptr; }
  ModuleHandle handle() const { return module_; }
  // The exported function `name`, or null when the library or the function is missing.
  void* function(const char* name) const;

 private:
  ModuleHandle module_;
};

class WindowDeviceContext {
 public:
  explicit WindowDeviceContext(WindowHandle window);  // GetDC
  ~WindowDeviceContext();                             // ReleaseDC
  WindowDeviceContext(const WindowDeviceContext&) = delete;
  WindowDeviceContext& operator=(const WindowDeviceContext&) = delete;

  DeviceContext get() const { return dc_; }

 private:
  WindowHandle window_;
  DeviceContext dc_;
};
