// Switching the display to the resolution a full-screen run asks for, and back.
// The requested mode is looked up among the modes the driver lists (a listed
// mode of its size and depth stands in when its refresh rate is not listed);
// a mode the driver does not list is never asked for: the display keeps its
// current mode. When the driver refuses a listed mode, looser requests follow
// (next listed size and depth without its refresh rate, then depth alone
// followed by size alone), and a failure is explained to the user in a
// message box. The platform sits behind DisplayModeDriver so the fallback
// logic runs natively against a fake.
#pragma once
#include <cstdint>
#include <string>

// Which fields of a mode record a change request sets (the platform's DM_* bits).
namespace display_mode_fields {
inline constexpr std::uint32_t kDepth = 0x00040000;   // DM_BITSPERPEL
inline constexpr std::uint32_t kWidth = 0x00080000;   // DM_PELSWIDTH
inline constexpr std::uint32_t kHeight = 0x00100000;  // DM_PELSHEIGHT
}  // namespace display_mode_fields

// Results of a change request (the platform's DISP_CHANGE_* values).
namespace display_change {
inline constexpr int kSuccessful = 0;
inline constexpr int kRestart = 1;
inline constexpr int kFailed = -1;
inline constexpr int kBadMode = -2;
}  // namespace display_change

// The fields of a display mode record this operation reads and writes.
struct DisplayModeRecord {
  int width = 0;
  int height = 0;
  int depth = 0;    // bits per pixel
  int refresh = 0;  // hertz
  std::uint32_t fieldMask = 0;
};

class DisplayModeDriver {
 public:
  virtual ~DisplayModeDriver() = default;
  // Fills `mode` with listed mode `index` (from 0); false past the end, leaving `mode` as it was.
  virtual bool readMode(int index, DisplayModeRecord& mode) = 0;
  // Asks for `mode` as a temporary full-screen change; a display_change result.
  virtual int requestMode(const DisplayModeRecord& mode) = 0;
  // Puts the display back into its default mode.
  virtual void restoreDefaultMode() = 0;
  // Shows a failure message (error icon, no owner).
  virtual void showFailure(const std::string& text, const std::string& caption) = 0;
  // Writes one line to the debugger's output.
  virtual void writeDebugLine(const std::string& line) = 0;
};

enum class ModeSwitchResult {
  InRequestedMode,  // switched, or the default mode restored
  NotListed,        // no listed mode fits the request: nothing was changed
  Failed,           // the driver refused every request; a message was shown
};

// The failure message for the last change result, filled from the mode record.
std::string displayModeFailureText(int lastResult, const DisplayModeRecord& mode);

// The line written when a requested mode is not listed.
std::string modeNotListedLine(int width, int height, int depth, int refresh);

// A width, height or depth of 0 restores the default mode (InRequestedMode).
ModeSwitchResult switchDisplayMode(DisplayModeDriver& driver, int width, int height, int depth, int refresh);

// The same on the platform's display (DisplayModeSwitch_win.cpp).
ModeSwitchResult switchDisplayMode(int width, int height, int depth, int refresh);
