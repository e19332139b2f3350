#include <windows.h>
#include <commctrl.h>

#include "base/UnicodeText.h"
#include "config/DialogControls.h"
#include "config/SliderBinding.h"

namespace {
// The decimal sign of the user's number format ("," in German), read at each
// change so that a change in the system's settings shows at the next move; "."
// when the locale gives none.
std::string userDecimalSign() {
  wchar_t sign[8] = {};  // the system's limit is four characters
  if (GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, LOCALE_SDECIMAL, sign, 8) <= 1) return ".";
  return utf8OfUtf16(reinterpret_cast<const char16_t*>(sign));
}
}  // namespace

void showSliderValue(const SliderBinding& binding) {
  if (binding.readOutId == 0) return;
  setItemTextUtf8(binding.window, binding.readOutId, sliderReadOut(binding, userDecimalSign()));
}

void applySliders(const std::vector<SliderBinding>& list) {
  for (const SliderBinding& binding : list) {
    HWND trackBar = GetDlgItem(binding.window, binding.trackBarId);
    const SliderRange range = sliderRange(binding);
    SendMessageA(trackBar, TBM_SETRANGE, FALSE, MAKELPARAM(range.low, range.high));
    if (const int arrow = sliderSteps(binding, binding.arrowStep)) SendMessageA(trackBar, TBM_SETLINESIZE, 0, arrow);
    if (const int page = sliderSteps(binding, binding.pageStep)) SendMessageA(trackBar, TBM_SETPAGESIZE, 0, page);
    SendMessageA(trackBar, TBM_SETPOS, TRUE, sliderPosition(binding));
    showSliderValue(binding);
  }
}

void readSlider(const std::vector<SliderBinding>& list, WindowHandle trackBar) {
  for (const SliderBinding& binding : list) {
    if (!trackBar || GetDlgItem(binding.window, binding.trackBarId) != trackBar) continue;
    storeSliderPosition(binding, static_cast<int>(SendMessageA(trackBar, TBM_GETPOS, 0, 0)));
    showSliderValue(binding);
  }
}
