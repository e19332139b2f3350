#include "shell/CommandLine.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "shell/RunState.h"

namespace {
constexpr std::int32_t kForeground = 777;
std::int32_t foregroundWindow() { return kForeground; }

struct Case {
  const char* commandLine;
  int runMode;
  std::int32_t parentWindow;
};

// Whole command lines as the platform hands them over, program path included.
const Case kCases[] = {
    // No switch at all: the settings dialog with no owner.
    {"", Configure, 0},
    {"glyphrain.scr", Configure, 0},
    {"glyphrain.scr ", Configure, 0},
    {"glyphrain.scr     ", Configure, 0},
    {"\"C:\\Program Files\\Glyph Rain\\glyphrain.scr\"", Configure, 0},
    // The program path: quoted paths are skipped whole, unquoted ones end at the first blank.
    {"\"C:\\Program Files\\Glyph Rain\\glyphrain.scr\" /s", FullScreen, 0},
    {"\"C:\\Program Files\\glyphrain.scr\"/s", FullScreen, 0},       // the closing quote is stepped over, no blank needed
    {"\"C:\\no closing quote /s", Configure, 0},                      // everything is the path
    {"C:\\Program Files\\glyphrain.scr /s", Configure, 0},            // "Files\..." is taken as the switch: letter F
    {"C:\\Saver\\glyphrain.scr /s", FullScreen, 0},
    {"glyphrain.scr\t/s", Configure, 0},                              // a tab does not end the path
    {"glyphrain.scr  \t/s", Configure, 0},                            // nor is it skipped before the switch
    // Preview: the switch character is optional, blanks and colons before the number in any mix.
    {"glyphrain.scr /p 1234", Preview, 1234},
    {"glyphrain.scr /p:1234", Preview, 1234},
    {"glyphrain.scr -P1234", Preview, 1234},
    {"glyphrain.scr p 1234", Preview, 1234},
    {"glyphrain.scr /p : :: 1234", Preview, 1234},
    {"glyphrain.scr    /p 1234", Preview, 1234},
    {"glyphrain.scr /p", Preview, 0},
    {"glyphrain.scr /p   ", Preview, 0},
    {"glyphrain.scr /p 0x1A2B", Preview, 0},                          // the leading zero ends the number
    {"glyphrain.scr /p 12ab", Preview, 12},
    {"glyphrain.scr /p -5", Preview, -5},                             // sign-extended into a handle later
    {"glyphrain.scr /p +42", Preview, 42},
    {"glyphrain.scr /p \t 99", Preview, 99},                          // atoi itself skips white space
    {"glyphrain.scr /p 4294967295", Preview, std::numeric_limits<std::int32_t>::max()},
    {"glyphrain.scr /p -99999999999999999999", Preview, std::numeric_limits<std::int32_t>::min()},
    {"glyphrain.scr /p 2147483647", Preview, 2147483647},
    {"glyphrain.scr /p -2147483648", Preview, std::numeric_limits<std::int32_t>::min()},
    // Full screen: only the first letter counts, no number is read.
    {"glyphrain.scr /s", FullScreen, 0},
    {"glyphrain.scr /S", FullScreen, 0},
    {"glyphrain.scr /save", FullScreen, 0},
    {"glyphrain.scr -s 1234", FullScreen, 0},
    {"glyphrain.scr s", FullScreen, 0},
    // Configure: a bare c is owned by the foreground window, a number names the owner.
    {"glyphrain.scr /c", Configure, kForeground},
    {"glyphrain.scr /C", Configure, kForeground},
    {"glyphrain.scr /c   ", Configure, kForeground},
    {"glyphrain.scr /c : ::", Configure, kForeground},
    {"glyphrain.scr /c:5678", Configure, 5678},
    {"glyphrain.scr /c 5678", Configure, 5678},
    {"glyphrain.scr /c:abc", Configure, 0},                           // characters remain, but no digits
    {"glyphrain.scr /config", Configure, 0},                          // "onfig" remains and reads as 0
    // Change password: the number names the owner.
    {"glyphrain.scr /a 42", ChangePassword, 42},
    {"glyphrain.scr /A:42", ChangePassword, 42},
    {"glyphrain.scr -a", ChangePassword, 0},
    // Anything else is the settings dialog with no owner.
    {"glyphrain.scr /g", Configure, 0},
    {"glyphrain.scr /G 55", Configure, 0},
    {"glyphrain.scr /x", Configure, 0},
    {"glyphrain.scr /x 1234", Configure, 0},
    {"glyphrain.scr /", Configure, 0},
    {"glyphrain.scr -", Configure, 0},
    {"glyphrain.scr //s", Configure, 0},                              // only one switch character is stepped over
    {"glyphrain.scr -/s", Configure, 0},
    {"glyphrain.scr 1234", Configure, 0},
};
}  // namespace

TEST(CommandLine, EveryCaseGivesItsRunModeAndWindow) {
  for (const Case& c : kCases) {
    const ParsedCommandLine parsed = parseCommandLine(c.commandLine, foregroundWindow);
    EXPECT_EQ(parsed.runMode, c.runMode) << '[' << c.commandLine << ']';
    EXPECT_EQ(parsed.parentWindow, c.parentWindow) << '[' << c.commandLine << ']';
  }
}

TEST(CommandLine, NoCommandLineAndNoForegroundAnswer) {
  const ParsedCommandLine none = parseCommandLine(nullptr, foregroundWindow);
  EXPECT_EQ(none.runMode, Configure);
  EXPECT_EQ(none.parentWindow, 0);
  const ParsedCommandLine bareC = parseCommandLine("glyphrain.scr /c", nullptr);
  EXPECT_EQ(bareC.runMode, Configure);
  EXPECT_EQ(bareC.parentWindow, 0);
}

TEST(CommandLine, ForegroundWindowIsAskedOnlyForABareC) {
  static int asked;
  asked = 0;
  auto counting = []() -> std::int32_t { return ++asked; };
  for (const char* line : {"x /s", "x /p 5", "x /c 9", "x /a", "x /g", "x"}) parseCommandLine(line, counting);
  EXPECT_EQ(asked, 0);
  parseCommandLine("x /c", counting);
  EXPECT_EQ(asked, 1);
}

TEST(CommandLine, WindowValuesAreSignExtended) {
  EXPECT_EQ(reinterpret_cast<std::intptr_t>(windowFromCommandLine(1234)), 1234);
  EXPECT_EQ(reinterpret_cast<std::intptr_t>(windowFromCommandLine(-5)), -5);
  EXPECT_EQ(reinterpret_cast<std::uintptr_t>(windowFromCommandLine(std::numeric_limits<std::int32_t>::min())),
            static_cast<std::uintptr_t>(std::intptr_t{std::numeric_limits<std::int32_t>::min()}));
  EXPECT_EQ(windowFromCommandLine(0), nullptr);
}

TEST(ReadDecimal, FollowsAtoi) {
  const struct {
    const char* text;
    std::int32_t value;
  } cases[] = {{"", 0},        {"abc", 0},     {"  \t\n\v\f\r12", 12}, {"-0", 0},      {"--1", 0},
               {"+-1", 0},     {"- 1", 0},     {"007", 7},            {"1 2", 1},      {"99999999999", 2147483647},
               {"2147483648", 2147483647},     {"-2147483649", -2147483647 - 1},      {"123456789012345678901234567890", 2147483647}};
  for (const auto& c : cases) EXPECT_EQ(readDecimal(c.text), c.value) << '[' << c.text << ']';
}
