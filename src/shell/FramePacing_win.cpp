#include <windows.h>

#include "shell/FramePacing.h"

namespace {
void sleepFor(unsigned milliseconds) { Sleep(milliseconds); }
void yieldSlice() { Sleep(0); }
const PacingWaits kWinWaits{sleepFor, yieldSlice};
}  // namespace

const PacingWaits& platformPacingWaits() { return kWinWaits; }
