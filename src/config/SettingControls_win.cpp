/*
 * Carries values between settings and their dialog controls, with one switch on the control's kind
 * for each direction and another for the binding done once. A ValueTarget points straight at the
 * setting's field, so taking a value changes the setting in place. The control's kind decides how
 * that untyped pointer is read, so a row's kind and its field's type must agree.
 */
#include <windows.h>

#include <cstdio>
#include <string>

#include "config/DialogControls.h"
#include "config/SettingControls.h"
#include "config/SliderBinding.h"
#include "base/EncodedText.h"

namespace {

// Valid only for rows whose field is an int: check boxes, drop-downs and sliders not marked Float.
int& integerIn(ValueTarget value) { return *static_cast<int*>(value.field); }

}  // namespace

void addSettingTooltip(WindowHandle page, const SettingControl& control) {
  if (!control.tooltip) return;
  EncodedText text(control.tooltip);
  addItemTooltip(page, control.id, text.text());
}

void bindSettingControl(WindowHandle page, const SettingControl& control, ValueTarget value) {
  switch (control.kind) {
    case ControlKind::Slider: {
      const bool isFloat = value.kind == ValueTarget::Kind::Float;
      // Exactly one of the two value pointers is set, according to the field's type; the other is
      // null.
      addSlider(page, control.id, control.readOutId, control.range.minimum, control.range.maximum, control.range.scale,
                isFloat ? static_cast<float*>(value.field) : nullptr, isFloat ? nullptr : &integerIn(value), nullptr);
      return;
    }
    case ControlKind::TextBox:
      // The limit leaves out the terminator: a capacity of 64 allows 63 characters.
      SendDlgItemMessageA(page, control.id, EM_SETLIMITTEXT, value.capacity - 1, 0);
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
    case ControlKind::DropDown: {
      EncodedText labels(control.listLabels);
      fillList(page, control.id, entriesFromLines(labels.text()), integerIn(value));
      return;
    }
    case ControlKind::TextBox:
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
      const int selection = ComboBoxList(page, control.id).selection();
      if (selection >= 0) integerIn(value) = selection;
      return;
    }
    case ControlKind::TextBox: {
      const std::string text = itemText(page, control.id, value.capacity);
      // Cuts to capacity - 1 bytes and adds the terminator, so the field is never overrun.
      std::snprintf(static_cast<char*>(value.field), static_cast<std::size_t>(value.capacity), "%s", text.c_str());
      return;
    }
    default:
      return;
  }
}

std::uint32_t& swatchColour(ValueTarget value) { return *static_cast<std::uint32_t*>(value.field); }
