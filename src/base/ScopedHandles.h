// Owners for every platform handle the program holds: a kernel object (file,
// process, thread, timer), a registry key, a library loaded from the system
// folder, a GDI object and its selection into a device context, a memory or
// a window's device context, a window's paint, a window and a registration
// for power notifications. Each releases its handle
// when it goes out of scope; raw release calls live only here
// (ScopedHandles_win.cpp, Windows only).
#pragma once
#include <memory>

#include "base/PlatformTypes.h"

struct tagPAINTSTRUCT;  // PAINTSTRUCT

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

// A GDI object (brush, pen, font, bitmap, region) deleted with DeleteObject.
// Movable, so that owners can sit in standard containers.
class ScopedGdiObject {
 public:
  explicit ScopedGdiObject(GdiObjectHandle object = nullptr) : object_(object) {}
  ~ScopedGdiObject();
  ScopedGdiObject(ScopedGdiObject&& other) noexcept : object_(other.object_) { other.object_ = nullptr; }
  ScopedGdiObject& operator=(ScopedGdiObject&& other) noexcept;
  ScopedGdiObject(const ScopedGdiObject&) = delete;
  ScopedGdiObject& operator=(const ScopedGdiObject&) = delete;

  bool isOpen() const { return object_ != nullptr; }
  GdiObjectHandle get() const { return object_; }
  // Deletes the object held, then holds `object`.
  void reset(GdiObjectHandle object = nullptr);

 private:
  GdiObjectHandle object_;
};

// A GDI object selected into a device context (SelectObject) for the owner's
// lifetime; the object it replaced is selected again at the end, so that the
// selected one can be deleted. Not for regions, which GDI copies instead.
class ScopedSelection {
 public:
  ScopedSelection(DeviceContext dc, GdiObjectHandle object);
  ~ScopedSelection();
  ScopedSelection(const ScopedSelection&) = delete;
  ScopedSelection& operator=(const ScopedSelection&) = delete;

  // False when the selection failed (a null object or context): nothing to restore.
  bool isSelected() const { return previous_ != nullptr; }

 private:
  DeviceContext dc_;
  GdiObjectHandle previous_;
};

// A memory device context compatible with the screen (CreateCompatibleDC), deleted with DeleteDC.
class MemoryDeviceContext {
 public:
  MemoryDeviceContext();
  ~MemoryDeviceContext();
  MemoryDeviceContext(const MemoryDeviceContext&) = delete;
  MemoryDeviceContext& operator=(const MemoryDeviceContext&) = delete;

  DeviceContext get() const { return dc_; }

 private:
  DeviceContext dc_;
};

// A window's device context (GetDC), released to that window with ReleaseDC.
// Movable and resettable, so that a run can take the DC of a window that
// replaces its own.
class WindowDeviceContext {
 public:
  WindowDeviceContext() = default;
  explicit WindowDeviceContext(WindowHandle window);  // GetDC
  ~WindowDeviceContext();                             // ReleaseDC
  WindowDeviceContext(WindowDeviceContext&& other) noexcept;
  WindowDeviceContext& operator=(WindowDeviceContext&& other) noexcept;
  WindowDeviceContext(const WindowDeviceContext&) = delete;
  WindowDeviceContext& operator=(const WindowDeviceContext&) = delete;

  DeviceContext get() const { return dc_; }
  // Releases the context held; then holds `window`'s (null: none).
  void reset(WindowHandle window = nullptr);

 private:
  WindowHandle window_ = nullptr;
  DeviceContext dc_ = nullptr;
};

// A window's paint (BeginPaint), ended with EndPaint: the device context of the
// part of the window that needs painting, for the owner's lifetime.
class WindowPaint {
 public:
  explicit WindowPaint(WindowHandle window);
  ~WindowPaint();
  WindowPaint(const WindowPaint&) = delete;
  WindowPaint& operator=(const WindowPaint&) = delete;

  DeviceContext get() const { return dc_; }

 private:
  WindowHandle window_;
  std::unique_ptr<tagPAINTSTRUCT> paint_;
  DeviceContext dc_;
};

// A window of ours, destroyed with DestroyWindow.
class ScopedWindow {
 public:
  explicit ScopedWindow(WindowHandle window = nullptr) : window_(window) {}
  ~ScopedWindow();
  ScopedWindow(ScopedWindow&& other) noexcept : window_(other.window_) { other.window_ = nullptr; }
  ScopedWindow& operator=(ScopedWindow&& other) noexcept;
  ScopedWindow(const ScopedWindow&) = delete;
  ScopedWindow& operator=(const ScopedWindow&) = delete;

  WindowHandle get() const { return window_; }
  // Destroys the window held, then holds `window`.
  void reset(WindowHandle window = nullptr);
  // Lets the window go without destroying it (its owner is now someone else) and returns it.
  WindowHandle release();

 private:
  WindowHandle window_;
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
