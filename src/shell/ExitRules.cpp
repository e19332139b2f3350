#include "shell/ExitRules.h"

void ExitRules::onWindowCreated(std::uint32_t nowTick) {
  if (state_.windowCreated) return;
  state_.windowCreated = true;
  state_.windowCreatedTick = nowTick;
}

KeyUpAction ExitRules::onKeyUp(MessageWParam key) const {
  if (!exitOnEscapeOnly_ || key != kEscapeKey) return KeyUpAction::None;
  // Full screen goes through the close message so the password rule applies.
  return fullScreen_ ? KeyUpAction::RequestClose : KeyUpAction::Quit;
}

bool ExitRules::onMouseMove(MessageLParam position) {
  if (!isInputAllowed()) return false;
  const auto packed = static_cast<std::uint32_t>(position);
  const int x = static_cast<std::int16_t>(packed & 0xFFFF);
  const int y = static_cast<std::int16_t>(packed >> 16);
  if (x == state_.lastMouseX && y == state_.lastMouseY) return false;
  state_.lastMouseX = x;
  state_.lastMouseY = y;
  ++state_.mouseMoveCount;
  return state_.mouseMoveCount > kMouseMoveLimit;
}

void ExitRules::onWindowMoved(int cursorX, int cursorY) {
  state_.lastMouseX = cursorX;
  state_.lastMouseY = cursorY;
}

SystemCommandAction ExitRules::onSystemCommand(MessageWParam command, MessageLParam argument) const {
  if (!fullScreen_) return SystemCommandAction::Default;
  // The four low bits of a system command are the platform's own.
  switch (command & 0xFFF0) {
    case system_command::kNextWindow:
    case system_command::kPrevWindow:
    case system_command::kClose:
    case system_command::kScreenSave:
      return SystemCommandAction::Swallow;
    case system_command::kMonitorPower:
      // 1 is low power, 2 is off; anything else (-1) turns the display on.
      return argument == 1 || argument == 2 ? SystemCommandAction::DisplayPowerDown
                                            : SystemCommandAction::DisplayPowerUp;
    default:
      return SystemCommandAction::Default;
  }
}

CloseAction ExitRules::onClose(std::uint32_t nowTick) const {
  if (!state_.closeRequested || state_.passwordCheckActive) return CloseAction::Ignore;
  // Unsigned difference: correct across a wrap of the tick count.
  return nowTick - state_.windowCreatedTick > kPasswordGraceMilliseconds ? CloseAction::AskPassword
                                                                          : CloseAction::Destroy;
}
