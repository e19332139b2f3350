// What one saver run knows about its window: how it was made (so the opening
// fade can make an ordinary twin of it) and the device context it draws on.
#pragma once
#include <cstdint>
#include <string>

#include "base/PlatformTypes.h"
#include "base/ScopedHandles.h"

struct SaverRunWindow {
  std::wstring className;
  std::wstring title;
  std::uint32_t style = 0;
  std::uint32_t extendedStyle = 0;
  WindowHandle parent = nullptr;
  int showCommand = 0;
  WindowDeviceContext deviceContext;  // of the run's mainWindow; released by the run's teardown
};
