// One row per stored setting: its value number, the field it lives in (which
// also gives its kind), its default and the dialog control that shows it. The
// framework's table (FrameworkSettings.h) and the effect's
// (effect/GlyphRainSettings.h) are arrays of these rows; the defaults, the bulk
// load and save, the dialog's wiring and the tests all walk them, so adding a
// setting is one row (and its control in the resource script).
#pragma once
#include <span>

#include "settings/SettingsStore.h"
#include "shell/ChoiceTable.h"

// What the dialog offers for a numeric setting on a slider: its smallest and
// largest value, the slider steps per unit, and how far an arrow key and Page
// Up or Page Down move it (in units of the value).
struct SettingRange {
  float minimum;
  float maximum;
  float scale;
  float arrowStep = 0.0f;  // 0: one slider step
  float pageStep = 0.0f;   // 0: the track bar's own (a fifth of the range)
};

// How the dialog shows a setting. The pages wire check boxes, drop-downs,
// sliders, colour swatches and text boxes from the row alone; display-mode
// lists are filled by the screen options page from the modes the display offers.
enum class ControlKind { None, CheckBox, DropDown, Slider, ColorSwatch, TextBox, DisplayModeList };

struct SettingControl {
  ControlKind kind = ControlKind::None;
  int id = 0;                        // the control's id in the resource script (shell/DialogIds.h)
  const char* tooltip = nullptr;     // packed product text; null: no tooltip
  const ChoiceTable* choices = nullptr;  // drop-down: its list; the value is an entry's number
  SettingRange range{};              // slider
  int readOutId = 0;                 // slider: the text that shows the value; 0: none
};

constexpr SettingControl checkBox(int id, const char* tooltip) { return {ControlKind::CheckBox, id, tooltip}; }
constexpr SettingControl dropDown(int id, const char* tooltip, const ChoiceTable& choices) {
  return {ControlKind::DropDown, id, tooltip, &choices};
}
constexpr SettingControl slider(int id, int readOutId, SettingRange range, const char* tooltip) {
  return {ControlKind::Slider, id, tooltip, nullptr, range, readOutId};
}
constexpr SettingControl colorSwatch(int id, const char* tooltip) { return {ControlKind::ColorSwatch, id, tooltip}; }
constexpr SettingControl textBox(int id, const char* tooltip) { return {ControlKind::TextBox, id, tooltip}; }
constexpr SettingControl displayModeList(int id, const char* tooltip) {
  return {ControlKind::DisplayModeList, id, tooltip};
}

// A setting's value when nothing is stored; only the member of the field's kind is used.
struct SettingDefault {
  int integer = 0;                   // integers, and colours as 0x00BBGGRR
  float real = 0.0f;
  const char* packedText = nullptr;  // packed product text; null: empty
};

template <typename Owner>
struct SettingRow {
  int number;                          // the stored value's number (000_NNN)
  ValueTarget (*target)(Owner& owner);  // the field, its kind and, for a text, its capacity
  SettingDefault defaultValue;
  SettingControl control{};
};

// Writes the default into the field, by the field's kind; a text is cut to the buffer.
void putDefault(const SettingDefault& value, ValueTarget target);

// Every row's field to its default, in row order.
template <typename Owner>
void applyDefaults(std::span<const SettingRow<Owner>> rows, Owner& owner) {
  for (const SettingRow<Owner>& row : rows) putDefault(row.defaultValue, row.target(owner));
}
