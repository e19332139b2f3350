/*
 * Checks two key decisions of the dialogs: pageStepForKey turns a key and its modifiers into a
 * step of 1, -1 or 0 pages, and isHelpKey tells whether a key asks for help.
 */
#include "config/DialogKeys.h"

#include <gtest/gtest.h>

namespace {

struct KeyCase {
  unsigned key;
  bool control;
  bool shift;
  int step;
};

// Shift reverses Ctrl+Tab, but with the Ctrl+Page keys it cancels the step, since those keys
// already have a direction each.
TEST(DialogKeys, CtrlTabAndCtrlPageKeysStepThroughThePagesAndNothingElseDoes) {
  constexpr unsigned kTab = 0x09, kPageUp = 0x21, kPageDown = 0x22, kLetterA = 0x41, kRight = 0x27;
  const KeyCase cases[] = {
      {kTab, true, false, 1},       {kTab, true, true, -1},       {kPageDown, true, false, 1},
      {kPageUp, true, false, -1},   {kTab, false, false, 0},      {kTab, false, true, 0},
      {kPageDown, false, false, 0}, {kPageUp, false, false, 0},   {kPageDown, true, true, 0},
      {kPageUp, true, true, 0},     {kLetterA, true, false, 0},   {kRight, true, false, 0},
  };
  for (const KeyCase& c : cases)
    EXPECT_EQ(pageStepForKey(c.key, c.control, c.shift), c.step)
        << "key " << c.key << " ctrl " << c.control << " shift " << c.shift;
}

// isHelpKey is not told about Shift, so Shift+F1 gives the same answer as F1; Ctrl or Alt rules it
// out.
TEST(DialogKeys, F1WithOrWithoutShiftAsksForHelp) {
  constexpr unsigned kF1 = 0x70, kF2 = 0x71, kLetterH = 0x48;
  const struct {
    unsigned key;
    bool control, alt, help;
  } cases[] = {{kF1, false, false, true},  {kF1, true, false, false}, {kF1, false, true, false},
               {kF2, false, false, false}, {kLetterH, false, false, false}};
  for (const auto& c : cases)
    EXPECT_EQ(isHelpKey(c.key, c.control, c.alt), c.help) << "key " << c.key << " ctrl " << c.control << " alt " << c.alt;
}

}  // namespace
