// The decisions of the saver window that end a full-screen run: which input
// counts, how much mouse movement is needed, what "Exit on Escape key only"
// changes, when the password is asked, which system commands are swallowed.
// Kept apart from the window procedure (SaverWindow_win.cpp) so they are
// tested natively; their state is the framework's (SaverFramework::exitRuleState),
// shared by every saver window of the process.
#pragma once
#include <cstdint>

#include "base/PlatformTypes.h"

// Milliseconds after the window's creation during which no password is asked.
inline constexpr std::uint32_t kPasswordGraceMilliseconds = 3000;
// Counted mouse moves that are tolerated; the next one requests closing.
inline constexpr int kMouseMoveLimit = 5;

// The platform's numbers that the rules compare against.
inline constexpr MessageWParam kEscapeKey = 0x1B;  // VK_ESCAPE
namespace system_command {
inline constexpr MessageWParam kNextWindow = 0xF040;    // SC_NEXTWINDOW
inline constexpr MessageWParam kPrevWindow = 0xF050;    // SC_PREVWINDOW
inline constexpr MessageWParam kClose = 0xF060;         // SC_CLOSE
inline constexpr MessageWParam kScreenSave = 0xF140;    // SC_SCREENSAVE
inline constexpr MessageWParam kMonitorPower = 0xF170;  // SC_MONITORPOWER
}  // namespace system_command

// What the window does with a system command in full screen.
enum class SystemCommandAction {
  Swallow,          // return 0, the platform never sees it
  DisplayPowerDown, // set displayAsleep, tell the effect, then default handling
  DisplayPowerUp,   // clear displayAsleep, then default handling
  Default,
};

// What a close message does in full screen.
enum class CloseAction {
  Ignore,        // no input asked for it, or the password is already on screen
  Destroy,       // within the grace period: close without a password
  AskPassword,   // close only if the password check allows it
};

// What releasing a key does.
enum class KeyUpAction { None, RequestClose, Quit };

struct ExitRuleState {
  std::uint32_t windowCreatedTick = 0;  // tick count at the first window's creation message
  bool windowCreated = false;           // the first window of the run has been created
  bool passwordCheckActive = false;     // while the password verification runs
  bool closeRequested = false;          // input asked to close; never cleared again
  int mouseMoveCount = 0;               // moves to a new position; never reset
  int lastMouseX = -1;                  // last counted position, client coordinates
  int lastMouseY = -1;
};

class ExitRules {
 public:
  ExitRules(ExitRuleState& state, bool fullScreen, bool exitOnEscapeOnly)
      : state_(state), fullScreen_(fullScreen), exitOnEscapeOnly_(exitOnEscapeOnly) {}

  // Full screen, no password on screen and not restricted to the Escape key.
  bool isInputAllowed() const { return fullScreen_ && !state_.passwordCheckActive && !exitOnEscapeOnly_; }
  // A key press or a mouse button requests closing.
  bool keyOrButtonClosesSaver() const { return isInputAllowed(); }
  // Losing activation requests closing, even in Escape-only mode; but not
  // when it goes to the saver's own new window (the ordinary twin that
  // replaces the layered one after the opening fade).
  bool activationLossClosesSaver(bool activated, bool toSaversOwnWindow) const {
    return fullScreen_ && !state_.passwordCheckActive && !activated && !toSaversOwnWindow;
  }
  // A saver window's creation message: the grace period counts from the
  // run's first window, not from a twin made later in the run.
  void onWindowCreated(std::uint32_t nowTick);
  KeyUpAction onKeyUp(MessageWParam key) const;
  // Counts a move to a new position; true when it is the one that requests closing.
  bool onMouseMove(MessageLParam position);
  // The window moved under a cursor that stayed (the display layout changed):
  // the cursor's new client position is taken as where it was, so the move
  // message that follows is not counted.
  void onWindowMoved(int cursorX, int cursorY);
  SystemCommandAction onSystemCommand(MessageWParam command, MessageLParam argument) const;
  // Whether the cursor is removed over the window.
  bool hidesCursor() const { return fullScreen_ && !state_.passwordCheckActive; }
  // On a close message in full screen, `nowTick` being the current tick count.
  CloseAction onClose(std::uint32_t nowTick) const;

 private:
  ExitRuleState& state_;
  bool fullScreen_;
  bool exitOnEscapeOnly_;
};
