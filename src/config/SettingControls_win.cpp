#include <windows.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "config/AccessibleControls.h"
#include "config/DialogControls.h"
#include "config/SettingControls.h"
#include "config/SliderBinding.h"
#include "base/EncodedText.h"
#include "base/UnicodeText.h"

namespace {

int& integerIn(ValueTarget value) { return *static_cast<int*>(value.field); }

// A Unicode text box takes two UTF-16 units for each sign its UTF-8 buffer
// holds at 4 bytes a sign (a sign beyond the first plane is a pair of units
// and 4 bytes; one of the first plane a unit and up to 3): as many signs of
// any plane as the buffer holds fit in the box.
int unicodeUnitLimit(ValueTarget value) { return (value.capacity - 1) / 4 * 2; }

void showUnicodeText(HWND page, int id, ValueTarget value) {
  const std::u16string text = utf16OfUtf8(static_cast<const char*>(value.field));
  SetDlgItemTextW(page, id, reinterpret_cast<const wchar_t*>(text.c_str()));
}

void takeUnicodeText(HWND page, int id, ValueTarget value) {
  std::u16string units(static_cast<std::size_t>(unicodeUnitLimit(value)) + 1, u'\0');
  const int length = GetDlgItemTextW(page, id, reinterpret_cast<wchar_t*>(units.data()), static_cast<int>(units.size()));
  units.resize(static_cast<std::size_t>(length < 0 ? 0 : length));
  const std::string text = utf8OfUtf16(units);
  // Kept as far as the buffer holds whole signs: never a sign cut in two.
  const std::size_t kept = utf8CutLength(text, static_cast<std::size_t>(value.capacity) - 1);
  std::memcpy(value.field, text.data(), kept);
  static_cast<char*>(value.field)[kept] = '\0';
}

}  // namespace

void addSettingTooltip(WindowHandle page, const SettingControl& control) {
  if (!control.tooltip) return;
  EncodedText text(control.tooltip);
  addItemTooltip(page, control.id, text.text());
}

void describeSettingControl(WindowHandle page, const SettingControl& control, ValueTarget value) {
  switch (control.kind) {
    case ControlKind::Slider:
      describeSlider(page, control.id, control.readOutId);
      return;
    case ControlKind::ColorSwatch:
      describeSwatch(page, control.id, &swatchColour(value));
      return;
    case ControlKind::DropDown:
    case ControlKind::DisplayModeList:
      describeList(page, control.id);
      return;
    default:
      return;
  }
}

void bindSettingControl(WindowHandle page, const SettingControl& control, ValueTarget value,
                        std::vector<SliderBinding>& sliders) {
  describeSettingControl(page, control, value);
  switch (control.kind) {
    case ControlKind::Slider: {
      const bool isFloat = value.kind == ValueTarget::Kind::Float;
      addSlider(sliders, page, control.id, control.readOutId, control.range.minimum, control.range.maximum, control.range.scale,
                isFloat ? static_cast<float*>(value.field) : nullptr, isFloat ? nullptr : &integerIn(value), nullptr,
                control.range.arrowStep, control.range.pageStep);
      return;
    }
    case ControlKind::TextBox:
      if (value.unicode) remakeAsUnicodeWindow(page, control.id);
      SendDlgItemMessageA(page, control.id, EM_SETLIMITTEXT, value.unicode ? unicodeUnitLimit(value) : value.capacity - 1,
                          0);
      return;
    default:
      return;
  }
}

void showSetting(WindowHandle page, const SettingControl& control, ValueTarget value) {
  switch (control.kind) {
    case ControlKind::CheckBox:
      setCheck(page, control.id, integerIn(value));
      return;
    case ControlKind::DropDown:
      fillList(page, control.id, labelsInPlaceOrder(*control.choices), placeOfNumber(*control.choices, integerIn(value)));
      return;
    case ControlKind::TextBox:
      if (value.unicode)
        showUnicodeText(page, control.id, value);
      else
        SetDlgItemTextA(page, control.id, static_cast<const char*>(value.field));
      return;
    default:
      return;
  }
}

void takeSetting(WindowHandle page, const SettingControl& control, ValueTarget value) {
  switch (control.kind) {
    case ControlKind::CheckBox:
      integerIn(value) = isChecked(page, control.id);
      return;
    case ControlKind::DropDown: {
      (void)numberAtPlace(*control.choices, ComboBoxList(page, control.id).selection(), integerIn(value));
      return;
    }
    case ControlKind::TextBox: {
      if (value.unicode) {
        takeUnicodeText(page, control.id, value);
        return;
      }
      const std::string text = itemText(page, control.id, value.capacity);
      std::snprintf(static_cast<char*>(value.field), static_cast<std::size_t>(value.capacity), "%s", text.c_str());
      return;
    }
    default:
      return;
  }
}

std::uint32_t& swatchColour(ValueTarget value) { return *static_cast<std::uint32_t*>(value.field); }
