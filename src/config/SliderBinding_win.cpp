#include <windows.h>
#include <commctrl.h>

#include "config/SliderBinding.h"

void showSliderValue(const SliderBinding& binding) {
  if (binding.readOutId == 0) return;
  SetDlgItemTextA(binding.window, binding.readOutId, sliderReadOut(binding).c_str());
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
