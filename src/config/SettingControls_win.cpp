/*
 * Moves settings between their fields and the dialog's controls, choosing the way by the control's
 * kind. A ValueTarget carries an untyped pointer to the field, so reads and writes reach the
 * setting directly and the row's kind must match the field's real type. Binding comes first and
 * gives sliders their list entry and text boxes their limit; showing and taking then handle check
 * boxes, drop-downs and text boxes. Sliders pass through the binding list instead.
 */
#include <windows.h>

#include <cstring>
#include <string>

#include "config/AccessibleControls.h"
#include "config/DialogControls.h"
#include "config/SettingControls.h"
#include "config/SliderBinding.h"
#include "base/EncodedText.h"
#include "base/UnicodeText.h"
#include "base/WideText.h"

namespace {

// The cast is unchecked: call it only for rows whose field is an int.
int& integerIn(ValueTarget value) { return *static_cast<int*>(value.field); }

// The UTF-16 units a text box takes. The font set's signs (a Unicode text)
// take two for each sign their UTF-8 buffer holds at 4 bytes a sign (a sign
// beyond the first plane is a pair of units and 4 bytes; one of the first
// plane a unit and up to 3); every other text its field's characters.
int unitLimit(ValueTarget value) {
  // The division drops a partial sign: a capacity of 65 leaves 64 bytes, 16 signs, so 32 units.
  if (value.unicode) return (value.capacity - 1) / 4 * 2;
  return (value.characters > 0 ? value.characters : value.capacity) - 1;
}

void showText(HWND page, int id, ValueTarget value) {
  SetDlgItemTextW(page, id, wideOf(static_cast<const char*>(value.field)).c_str());
}

void takeText(HWND page, int id, ValueTarget value) {
  // One unit more than the limit, because GetDlgItemTextW counts the closing zero in the size it
  // is given.
  std::wstring units(static_cast<std::size_t>(unitLimit(value)) + 1, L'\0');
  const int length = GetDlgItemTextW(page, id, units.data(), static_cast<int>(units.size()));
  units.resize(static_cast<std::size_t>(length < 0 ? 0 : length));
  const std::string text = utf8OfWide(units);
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

// Each call for a slider appends another binding, so a second call for the same control would list
// it twice.
void bindSettingControl(WindowHandle page, const SettingControl& control, ValueTarget value,
                        std::vector<SliderBinding>& sliders) {
  describeSettingControl(page, control, value);
  switch (control.kind) {
    case ControlKind::Slider: {
      // Exactly one of the two target pointers is passed, as addSlider asserts; a value that is
      // not a float is taken as an int.
      const bool isFloat = value.kind == ValueTarget::Kind::Float;
      addSlider(sliders, page, control.id, control.readOutId, control.range.minimum, control.range.maximum, control.range.scale,
                isFloat ? static_cast<float*>(value.field) : nullptr, isFloat ? nullptr : &integerIn(value), nullptr,
                control.range.arrowStep, control.range.pageStep);
      return;
    }
    case ControlKind::TextBox:
      SendDlgItemMessageW(page, control.id, EM_SETLIMITTEXT, static_cast<WPARAM>(unitLimit(value)), 0);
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
      showText(page, control.id, value);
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
    case ControlKind::TextBox:
      takeText(page, control.id, value);
      return;
    default:
      return;
  }
}

std::uint32_t& swatchColour(ValueTarget value) { return *static_cast<std::uint32_t*>(value.field); }
