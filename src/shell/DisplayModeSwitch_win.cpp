/*
 * Carries the mode-switching logic to the real display through the Windows display settings calls.
 * The free function at the end builds a driver for one switch, and the platform-independent
 * overload decides which modes are read and requested. Reading and requesting are coupled: a
 * request starts from the record of the last successful read, so the mode to ask for must be the
 * one read last.
 */
#include <windows.h>

#include "shell/DisplayModeSwitch.h"
#include "base/WideText.h"

namespace {
// The display of this process. Keeps the whole record the enumeration filled,
// so a request carries every field the driver listed, not only the four the
// fallback logic looks at.
class PlatformDisplayModeDriver : public DisplayModeDriver {
 public:
  bool readMode(int index, DisplayModeRecord& mode) override {
    DEVMODEW listed{};
    listed.dmSize = sizeof listed;
    if (!EnumDisplaySettingsW(nullptr, static_cast<DWORD>(index), &listed)) return false;
    // Stored only after a successful read, so running past the end of the list keeps the last
    // listed mode.
    record_ = listed;
    mode = {static_cast<int>(listed.dmPelsWidth), static_cast<int>(listed.dmPelsHeight),
            static_cast<int>(listed.dmBitsPerPel), static_cast<int>(listed.dmDisplayFrequency), listed.dmFields};
    return true;
  }

  int requestMode(const DisplayModeRecord& mode) override {
    DEVMODEW requested = record_;
    requested.dmSize = sizeof requested;
    requested.dmPelsWidth = static_cast<DWORD>(mode.width);
    requested.dmPelsHeight = static_cast<DWORD>(mode.height);
    requested.dmBitsPerPel = static_cast<DWORD>(mode.depth);
    requested.dmDisplayFrequency = static_cast<DWORD>(mode.refresh);
    // The mask decides which of the values count: with kDepth alone, the width and height copied
    // above are ignored.
    requested.dmFields = mode.fieldMask;
    return ChangeDisplaySettingsW(&requested, CDS_FULLSCREEN);
  }

  void restoreDefaultMode() override { ChangeDisplaySettingsW(nullptr, 0); }

  void showFailure(const std::string& text, const std::string& caption) override {
    MessageBoxW(nullptr, wideOf(text).c_str(), wideOf(caption).c_str(), MB_OK | MB_ICONERROR);
  }

  void writeDebugLine(const std::string& line) override { OutputDebugStringW(wideOf(line).c_str()); }

 private:
  DEVMODEW record_{};
};
}  // namespace

ModeSwitchResult switchDisplayMode(int width, int height, int depth, int refresh) {
  PlatformDisplayModeDriver driver;
  return switchDisplayMode(driver, width, height, depth, refresh);
}
