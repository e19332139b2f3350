#include <windows.h>
#include <commctrl.h>

#include "config/DialogControls.h"
#include "config/SliderBinding.h"
#include "base/WideText.h"

namespace {
// The decimal sign of the user's number format ("," in German), read at each
// change so that a change in the system's settings shows at the next move; "."
// when the locale gives none.
std::string userDecimalSign() {
  wchar_t sign[8] = {};  // the system's limit is four characters
  if (GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, LOCALE_SDECIMAL, sign, 8) <= 1) return ".";
  return utf8OfWide(sign);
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
    SendMessageW(trackBar, TBM_SETRANGE, FALSE, MAKELPARAM(range.low, range.high));
    if (const int arrow = sliderSteps(binding, binding.arrowStep)) SendMessageW(trackBar, TBM_SETLINESIZE, 0, arrow);
    if (const int page = sliderSteps(binding, binding.pageStep)) SendMessageW(trackBar, TBM_SETPAGESIZE, 0, page);
    SendMessageW(trackBar, TBM_SETPOS, TRUE, sliderPosition(binding));
    showSliderValue(binding);
  }
}

void readSlider(const std::vector<SliderBinding>& list, WindowHandle trackBar) {
  for (const SliderBinding& binding : list) {
    if (!trackBar || GetDlgItem(binding.window, binding.trackBarId) != trackBar) continue;
    storeSliderPosition(binding, static_cast<int>(SendMessageW(trackBar, TBM_GETPOS, 0, 0)));
    showSliderValue(binding);
  }
}
