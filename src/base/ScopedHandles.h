// Owners for every platform handle the program holds: a kernel object (file,
// process, thread, timer), a registry key, a library loaded from the system
// folder, a GDI object, a window's device context and a registration for
// power notifications. Each releases its handle
// when it goes out of scope; raw release calls live only here
// (ScopedHandles_win.cpp, Windows only).
#pragma once
#include "base/PlatformTypes.h"

// A kernel object handle; both "no handle" values (null and INVALID_HANDLE_VALUE) mean none.
class ScopedHandle {
 public:
  explicit ScopedHandle(KernelHandle handle = nullptr);
  ~ScopedHandle();
  ScopedHandle(const ScopedHandle&) = delete;
  ScopedHandle& operator=(const ScopedHandle&) = delete;

  bool isOpen() const { return handle_ != nullptr; }
  KernelHandle get() const { return handle_; }
  // Closes the handle held, then holds `handle`.
  void reset(KernelHandle handle = nullptr);

 private:
  KernelHandle handle_ = nullptr;
};

// An open registry key; receive() hands the opening call a place for the key.
class ScopedRegistryKey {
 public:
  ScopedRegistryKey() = default;
  ~ScopedRegistryKey();
  ScopedRegistryKey(const ScopedRegistryKey&) = delete;
  ScopedRegistryKey& operator=(const ScopedRegistryKey&) = delete;

  bool isOpen() const { return key_ != nullptr; }
  RegistryKeyHandle get() const { return key_; }
  // Closes the key held and returns where an opening call writes the new one.
  RegistryKeyHandle* receive();

 private:
  RegistryKeyHandle key_ = nullptr;
};

// A library loaded at run time: a system library by name from the system folder
// only, so that a file of the same name beside the program (a downloads folder,
// say) or in the current folder is never loaded in its place; or a library at
// a full path, from exactly there. Every run-time library load of the program
// goes through here.
class LoadedLibrary {
 public:
  // Loads the library `name` (a bare name or a full path); isLoaded() tells whether it worked.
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

// A GDI object (brush, pen, font, bitmap) deleted with DeleteObject.
class ScopedGdiObject {
 public:
  explicit ScopedGdiObject(GdiObjectHandle object) : object_(object) {}
  ~ScopedGdiObject();
  ScopedGdiObject(const ScopedGdiObject&) = delete;
  ScopedGdiObject& operator=(const ScopedGdiObject&) = delete;

  GdiObjectHandle get() const { return object_; }

 private:
  GdiObjectHandle object_;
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

// A window's registration for the notifications of one power setting
// (RegisterPowerSettingNotification), undone when the owner lets it go.
class ScopedPowerNotification {
 public:
  ScopedPowerNotification() = default;
  ~ScopedPowerNotification();
  ScopedPowerNotification(const ScopedPowerNotification&) = delete;
  ScopedPowerNotification& operator=(const ScopedPowerNotification&) = delete;

  bool isRegistered() const { return handle_ != nullptr; }
  // Undoes the registration held, then holds `handle` (null: none).
  void reset(PowerNotificationHandle handle = nullptr);

 private:
  PowerNotificationHandle handle_ = nullptr;
};
