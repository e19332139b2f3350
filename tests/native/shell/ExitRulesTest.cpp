/*
 * Checks the decisions about what ends the saver: mouse moves, keys, loss of activation, close
 * requests and system commands. The tests build an ExitRules from an ExitRuleState plus the two
 * mode flags, full screen and escape-only, feed it one event and compare the answer. The rules
 * work on the caller's state rather than a copy: a test reads the move count from it after a move,
 * and a field set after construction changes the next answer. That is why many tests use a
 * temporary ExitRules and keep only the state.
 */
#include "shell/ExitRules.h"

#include <gtest/gtest.h>

namespace {
// Packs a client position the way a mouse message carries it: x in the low 16 bits, y in the high
// 16. Both masks are needed for negative values. For y = -20 the high half becomes 0xFFEC, and
// without the mask on x the sign bits of x = -5 would overwrite that half.
MessageLParam position(int x, int y) {
  return static_cast<MessageLParam>((static_cast<std::uint32_t>(y & 0xFFFF) << 16) | (x & 0xFFFF));
}
}  // namespace

TEST(ExitRules, InputCountsOnlyInFullScreenWithoutPasswordOrEscapeOnly) {
  struct Case {
    bool fullScreen, passwordShown, escapeOnly, allowed;
  } cases[] = {
      {true, false, false, true},   {false, false, false, false}, {true, true, false, false},
      {true, false, true, false},   {false, false, true, false},
  };
  for (const Case& c : cases) {
    ExitRuleState state;
    // The password flag lives in the state and the two modes in the rules, so a password prompt
    // can begin during a run without new rules being built.
    state.passwordCheckActive = c.passwordShown;
    ExitRules rules(state, c.fullScreen, c.escapeOnly);
    EXPECT_EQ(rules.isInputAllowed(), c.allowed);
    EXPECT_EQ(rules.keyOrButtonClosesSaver(), c.allowed);
  }
}

TEST(ExitRules, SixthMoveToANewPositionRequestsClosing) {
  ExitRuleState state;
  ExitRules rules(state, true, false);
  // The first move always counts, since the stored position starts at (-1, -1).
  for (int i = 0; i < 5; ++i) EXPECT_FALSE(rules.onMouseMove(position(i, 0))) << i;
  // The moves to x = 0 to 4 each differ from the one before, so the count is 5 and still none has
  // asked for closing. The repeat of (4, 0) must leave it at 5, otherwise a message without real
  // movement would be the sixth move.
  EXPECT_EQ(state.mouseMoveCount, 5);
  EXPECT_FALSE(rules.onMouseMove(position(4, 0)));  // same position: not counted
  EXPECT_EQ(state.mouseMoveCount, 5);
  EXPECT_TRUE(rules.onMouseMove(position(4, 1)));
  EXPECT_EQ(state.lastMouseX, 4);
  EXPECT_EQ(state.lastMouseY, 1);
}

// A change of the display layout moves the window under a cursor that stays:
// the move message at the cursor's new client position is no move, and only
// real moves after it count, from where the window put the cursor.
TEST(ExitRules, AWindowMovedUnderTheCursorIsNoMouseMove) {
  ExitRuleState state;
  ExitRules rules(state, true, false);
  // Brings the count to 5, one short of closing, so that a single move counted by mistake shows at
  // once as a true result.
  for (int i = 0; i < 5; ++i) rules.onMouseMove(position(100 + i, 50));
  ASSERT_EQ(state.mouseMoveCount, 5);
  // Stores the cursor's new client position without counting it. The message at (1124, 50) then
  // equals the stored position and is dropped, while (1125, 50) differs by one pixel and becomes
  // the sixth move.
  rules.onWindowMoved(1124, 50);  // a monitor came in left of the primary
  EXPECT_FALSE(rules.onMouseMove(position(1124, 50)));
  EXPECT_EQ(state.mouseMoveCount, 5);
  EXPECT_TRUE(rules.onMouseMove(position(1125, 50)));
}

TEST(ExitRules, MousePositionsAreSignedSixteenBitHalves) {
  ExitRuleState state;
  ExitRules rules(state, true, false);
  // The halves must be sign-extended: -5 travels as 0xFFFB, which would come out as 65531 if read
  // unsigned. Such positions occur when the cursor is left of or above the window's client origin.
  rules.onMouseMove(position(-5, -20));
  EXPECT_EQ(state.lastMouseX, -5);
  EXPECT_EQ(state.lastMouseY, -20);
  // (-1, -1) is the starting value, so a first move there is not new.
  ExitRuleState fresh;
  ExitRules freshRules(fresh, true, false);
  freshRules.onMouseMove(position(-1, -1));
  EXPECT_EQ(fresh.mouseMoveCount, 0);
}

TEST(ExitRules, MovesDoNotCountInPreviewOrEscapeOnlyMode) {
  for (bool fullScreen : {false, true}) {
    ExitRuleState state;
    // Passing the same flag twice gives the two modes wanted: preview without escape-only, then
    // full screen with it. Ten different positions are more than the six that close an ordinary
    // full screen run.
    ExitRules rules(state, fullScreen, /*escapeOnly*/ fullScreen);
    for (int i = 0; i < 10; ++i) EXPECT_FALSE(rules.onMouseMove(position(i, i)));
    EXPECT_EQ(state.mouseMoveCount, 0);
  }
}

// Outside escape-only mode a key release does nothing, even for Escape; there
// keyOrButtonClosesSaver decides. Within it, full screen asks for closing, while the preview quits
// directly.
TEST(ExitRules, EscapeReleaseClosesOnlyInEscapeOnlyMode) {
  ExitRuleState state;
  EXPECT_EQ(ExitRules(state, true, true).onKeyUp(kEscapeKey), KeyUpAction::RequestClose);
  EXPECT_EQ(ExitRules(state, false, true).onKeyUp(kEscapeKey), KeyUpAction::Quit);
  EXPECT_EQ(ExitRules(state, true, true).onKeyUp('A'), KeyUpAction::None);
  EXPECT_EQ(ExitRules(state, true, false).onKeyUp(kEscapeKey), KeyUpAction::None);
  EXPECT_EQ(ExitRules(state, false, false).onKeyUp(kEscapeKey), KeyUpAction::None);
}

// Unlike mouse and keys, a loss of activation ignores the escape-only flag. A true first argument,
// the preview or a running password check each keep the saver open; without the last, a prompt
// that takes the activation would close the saver beneath it.
TEST(ExitRules, LosingActivationClosesFullScreenEvenInEscapeOnlyMode) {
  ExitRuleState state;
  EXPECT_TRUE(ExitRules(state, true, true).activationLossClosesSaver(false, false));
  EXPECT_TRUE(ExitRules(state, true, false).activationLossClosesSaver(false, false));
  EXPECT_FALSE(ExitRules(state, true, false).activationLossClosesSaver(true, false));
  EXPECT_FALSE(ExitRules(state, false, false).activationLossClosesSaver(false, false));
  state.passwordCheckActive = true;
  EXPECT_FALSE(ExitRules(state, true, false).activationLossClosesSaver(false, false));
}

TEST(ExitRules, HandingActivationToTheSaversOwnTwinIsNoLoss) {
  const struct {
    bool escapeOnly;
  } cases[] = {{false}, {true}};
  for (const auto& c : cases) {
    ExitRuleState state;
    EXPECT_FALSE(ExitRules(state, true, c.escapeOnly).activationLossClosesSaver(false, true)) << c.escapeOnly;
    // The answer alone is not enough: a close request left in the state would let a later onClose
    // go through.
    EXPECT_FALSE(state.closeRequested);
  }
}

TEST(ExitRules, TheGracePeriodCountsFromTheRunsFirstWindow) {
  ExitRuleState state;
  ExitRules rules(state, true, false);
  rules.onWindowCreated(1000);
  rules.onWindowCreated(5200);  // the ordinary twin after the opening fade
  // The first tick is kept. Had 5200 replaced 1000, the close at 5300 would seem 100 ms into the
  // run and be granted without a password, instead of 4300 ms.
  EXPECT_EQ(state.windowCreatedTick, 1000u);
  state.closeRequested = true;
  EXPECT_EQ(rules.onClose(5300), CloseAction::AskPassword);  // past three seconds since the run's start
}

TEST(ExitRules, PasswordIsAskedOnlyAfterTheGracePeriod) {
  ExitRuleState state;
  // The start lies 4096 ms before the wrap, so start + 10000 comes out as tick 5904. Elapsed time
  // must therefore be an unsigned difference, which still gives 10000; comparing the ticks
  // themselves would put the close before the start.
  state.windowCreatedTick = 0xFFFFF000u;  // the tick count wraps during the run
  ExitRules rules(state, true, false);
  EXPECT_EQ(rules.onClose(state.windowCreatedTick + 10000), CloseAction::Ignore);  // no input asked
  state.closeRequested = true;
  EXPECT_EQ(rules.onClose(state.windowCreatedTick + 100), CloseAction::Destroy);
  // The limit belongs to the grace period: exactly at it the window is destroyed, and one
  // millisecond later the password is asked.
  EXPECT_EQ(rules.onClose(state.windowCreatedTick + kPasswordGraceMilliseconds), CloseAction::Destroy);
  EXPECT_EQ(rules.onClose(state.windowCreatedTick + kPasswordGraceMilliseconds + 1), CloseAction::AskPassword);
  // While the password check runs, a further close is ignored even though closing was requested,
  // so a second prompt is not started on top of the first.
  state.passwordCheckActive = true;
  EXPECT_EQ(rules.onClose(state.windowCreatedTick + 10000), CloseAction::Ignore);
}

// In full screen the listed commands are swallowed or turned into display power changes, and an
// unlisted one such as 0xF020 goes to default handling. The rules must mask the low four bits
// before comparing, or kScreenSave | 0x2 would not be recognised. For monitor power the argument
// decides: 1 and 2 mean down, -1 means up.
TEST(ExitRules, SystemCommands) {
  ExitRuleState state;
  ExitRules fullScreen(state, true, false);
  struct Case {
    MessageWParam command;
    MessageLParam argument;
    SystemCommandAction action;
  } cases[] = {
      {system_command::kNextWindow, 0, SystemCommandAction::Swallow},
      {system_command::kPrevWindow, 0, SystemCommandAction::Swallow},
      {system_command::kClose, 0, SystemCommandAction::Swallow},
      {system_command::kScreenSave, 0, SystemCommandAction::Swallow},
      {system_command::kScreenSave | 0x2, 0, SystemCommandAction::Swallow},  // low bits are the platform's
      {system_command::kMonitorPower, 1, SystemCommandAction::DisplayPowerDown},
      {system_command::kMonitorPower, 2, SystemCommandAction::DisplayPowerDown},
      {system_command::kMonitorPower, -1, SystemCommandAction::DisplayPowerUp},
      {0xF020 /*SC_MINIMIZE*/, 0, SystemCommandAction::Default},
  };
  for (const Case& c : cases) EXPECT_EQ(fullScreen.onSystemCommand(c.command, c.argument), c.action) << c.command;
  // A preview leaves even these commands to default handling, since it must not take over the
  // screen saver start or the display's power.
  ExitRules preview(state, false, false);
  EXPECT_EQ(preview.onSystemCommand(system_command::kScreenSave, 0), SystemCommandAction::Default);
  EXPECT_EQ(preview.onSystemCommand(system_command::kMonitorPower, 2), SystemCommandAction::Default);
}

TEST(ExitRules, CursorHiddenInFullScreenExceptDuringThePassword) {
  ExitRuleState state;
  // Escape-only mode still hides the cursor; only the preview and the password check, where the
  // user needs it, show it.
  EXPECT_TRUE(ExitRules(state, true, true).hidesCursor());
  EXPECT_FALSE(ExitRules(state, false, false).hidesCursor());
  state.passwordCheckActive = true;
  EXPECT_FALSE(ExitRules(state, true, false).hidesCursor());
}
