/*
 * Connects the mode-switching logic to the Windows display calls. Each successful readMode stores
 * the full DEVMODEA in record_, and requestMode starts from that copy, so the two share state
 * through the driver object. A driver lives for one switch and keeps nothing between switches.
 */
#include <windows.h>

#include "shell/DisplayModeSwitch.h"

namespace {
// The display of this process. Keeps the whole record the enumeration filled,
// so a request carries every field the driver listed, not only the four the
// fallback logic looks at.
class PlatformDisplayModeDriver : public DisplayModeDriver {
 public:
  bool readMode(int index, DisplayModeRecord& mode) override {
    DEVMODEA listed{};
    // EnumDisplaySettingsA needs the structure size filled in before the call.
    listed.dmSize = sizeof listed;
    if (!EnumDisplaySettingsA(nullptr, static_cast<DWORD>(index), &listed)) return false;
    record_ = listed;
    mode = {static_cast<int>(listed.dmPelsWidth), static_cast<int>(listed.dmPelsHeight),
            static_cast<int>(listed.dmBitsPerPel), static_cast<int>(listed.dmDisplayFrequency), listed.dmFields};
    return true;
  }

  int requestMode(const DisplayModeRecord& mode) override {
    // record_ is the last entry read, which need not be the one being requested, so size, depth,
    // rate and mask are all overwritten from mode.
    DEVMODEA requested = record_;
    requested.dmSize = sizeof requested;
    requested.dmPelsWidth = static_cast<DWORD>(mode.width);
    requested.dmPelsHeight = static_cast<DWORD>(mode.height);
    requested.dmBitsPerPel = static_cast<DWORD>(mode.depth);
    requested.dmDisplayFrequency = static_cast<DWORD>(mode.refresh);
    requested.dmFields = mode.fieldMask;
    return ChangeDisplaySettingsA(&requested, CDS_FULLSCREEN);
  }

  // A null mode with no flags returns the display to the mode stored in the registry.
  void restoreDefaultMode() override { ChangeDisplaySettingsA(nullptr, 0); }

  void showFailure(const std::string& text, const std::string& caption) override {
    MessageBoxA(nullptr, text.c_str(), caption.c_str(), MB_OK | MB_ICONERROR);
  }

  void writeDebugLine(const std::string& line) override { OutputDebugStringA(line.c_str()); }

 private:
  DEVMODEA record_{};
};
}  // namespace

ModeSwitchResult switchDisplayMode(int width, int height, int depth, int refresh) {
  PlatformDisplayModeDriver driver;
  return switchDisplayMode(driver, width, height, depth, refresh);
}
