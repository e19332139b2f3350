/*
 * Decides from a key code and modifier states alone what a key press means, without touching a
 * window.
 */
#include "config/DialogKeys.h"

namespace {
constexpr unsigned kTabKey = 0x09;
constexpr unsigned kPageUpKey = 0x21;
constexpr unsigned kPageDownKey = 0x22;
constexpr unsigned kF1Key = 0x70;
}  // namespace

int pageStepForKey(unsigned virtualKey, bool control, bool shift) {
  if (!control) return 0;
  // Tested before the Shift rule below, so that Ctrl+Shift+Tab still gives -1.
  if (virtualKey == kTabKey) return shift ? -1 : 1;
  if (shift) return 0;  // Ctrl+Shift+PgDn and PgUp select text in some controls; leave them
  if (virtualKey == kPageDownKey) return 1;
  if (virtualKey == kPageUpKey) return -1;
  return 0;
}

bool isHelpKey(unsigned virtualKey, bool control, bool alt) { return virtualKey == kF1Key && !control && !alt; }
