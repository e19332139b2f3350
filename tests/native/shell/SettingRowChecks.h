// Checks that hold for every table of setting rows (shell/SettingRow.h), run
// over the framework's table and the effect's: well-formed rows, defaults that
// construction applies, and every value stored under its own number with its
// own kind and read back.
#pragma once
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "../settings/SettingsTestSupport.h"
#include "base/EncodedText.h"
#include "shell/SettingRow.h"

namespace setting_rows {

inline std::string decoded(const char* packed) {
  EncodedText text(packed);
  return text.text();
}

// A drop-down's labels in the dialog's order.
inline std::vector<std::string> labelsOf(const SettingControl& control) {
  return labelsInPlaceOrder(*control.choices);
}

inline int integerOf(ValueTarget value) {
  int integer;
  std::memcpy(&integer, value.field, sizeof integer);
  return integer;
}
inline float realOf(ValueTarget value) { return *static_cast<const float*>(value.field); }
inline std::string textOf(ValueTarget value) { return static_cast<const char*>(value.field); }

// Numbers and fields once each; a default of the field's own kind that fits it;
// drop-downs with labels that hold the default; sliders whose range holds it;
// tooltips that say something; one control per id (but the display-mode lists,
// where width and height share one). `owner` is any object the rows store.
template <typename Owner>
void expectWellFormedRows(std::span<const SettingRow<Owner>> rows, Owner& owner) {
  std::set<int> numbers;
  std::set<void*> fields;
  std::set<int> controlIds;
  for (const SettingRow<Owner>& row : rows) {
    SCOPED_TRACE(valueName(kSettingsGroup, row.number));
    const ValueTarget value = row.target(owner);
    const SettingDefault& byDefault = row.defaultValue;
    EXPECT_TRUE(numbers.insert(row.number).second) << "number used twice";
    EXPECT_TRUE(fields.insert(value.field).second) << "field stored twice";
    switch (value.kind) {
      case ValueTarget::Kind::Integer:
        EXPECT_EQ(byDefault.real, 0.0f) << "a fraction given for an integer";
        EXPECT_EQ(byDefault.packedText, nullptr) << "a text given for an integer";
        break;
      case ValueTarget::Kind::Float:
        EXPECT_EQ(byDefault.integer, 0) << "an integer given for a float";
        EXPECT_EQ(byDefault.packedText, nullptr) << "a text given for a float";
        break;
      case ValueTarget::Kind::Text:
        EXPECT_EQ(byDefault.integer, 0) << "an integer given for a text";
        EXPECT_EQ(byDefault.real, 0.0f) << "a fraction given for a text";
        EXPECT_LT(static_cast<int>(decoded(byDefault.packedText).size()), value.capacity) << "default cut";
        break;
      case ValueTarget::Kind::None:
        ADD_FAILURE() << "a row without a field";
        break;
    }
    const SettingControl& control = row.control;
    if (control.kind == ControlKind::None) {
      EXPECT_EQ(control.id, 0);
      EXPECT_EQ(control.tooltip, nullptr);
      continue;
    }
    EXPECT_GT(control.id, 0);
    if (control.kind != ControlKind::DisplayModeList) {
      EXPECT_TRUE(controlIds.insert(control.id).second) << "control shared";
    }
    // Every control says what it does (the lists of one display mode share the resolution list's).
    if (control.kind != ControlKind::DisplayModeList) {
      EXPECT_NE(control.tooltip, nullptr) << "control " << control.id << " has no tooltip";
    }
    if (control.tooltip) {
      EXPECT_FALSE(decoded(control.tooltip).empty());
    }
    if (control.kind == ControlKind::DropDown) {
      ASSERT_EQ(value.kind, ValueTarget::Kind::Integer);
      ASSERT_NE(control.choices, nullptr);
      const std::vector<std::string> labels = labelsOf(control);
      for (const std::string& label : labels) EXPECT_FALSE(label.empty()) << "an empty entry ends the list";
      EXPECT_GE(placeOfNumber(*control.choices, byDefault.integer), 0) << "the default is not in the list";
    } else {
      EXPECT_EQ(control.choices, nullptr);
    }
    if (control.kind == ControlKind::Slider) {
      EXPECT_NE(control.range.scale, 0.0f);
      EXPECT_LT(control.range.minimum, control.range.maximum);
      const float number =
          value.kind == ValueTarget::Kind::Float ? byDefault.real : static_cast<float>(byDefault.integer);
      EXPECT_GE(number, control.range.minimum);
      EXPECT_LE(number, control.range.maximum);
    }
    if (control.kind == ControlKind::CheckBox || control.kind == ControlKind::ColorSwatch) {
      EXPECT_EQ(value.kind, ValueTarget::Kind::Integer);
    }
    if (control.kind == ControlKind::TextBox) {
      EXPECT_EQ(value.kind, ValueTarget::Kind::Text);
    }
  }
}

// Every field of a freshly made owner holds its row's default.
template <typename Owner>
void expectDefaults(std::span<const SettingRow<Owner>> rows, Owner& owner) {
  for (const SettingRow<Owner>& row : rows) {
    SCOPED_TRACE(valueName(kSettingsGroup, row.number));
    const ValueTarget value = row.target(owner);
    switch (value.kind) {
      case ValueTarget::Kind::Integer: EXPECT_EQ(integerOf(value), row.defaultValue.integer); break;
      case ValueTarget::Kind::Float: EXPECT_EQ(realOf(value), row.defaultValue.real); break;
      case ValueTarget::Kind::Text: EXPECT_EQ(textOf(value), decoded(row.defaultValue.packedText)); break;
      case ValueTarget::Kind::None: break;
    }
  }
}

// Both fields hold the same value (a text up to its end).
inline bool sameValue(ValueTarget a, ValueTarget b) {
  if (a.kind != b.kind) return false;
  if (a.kind == ValueTarget::Kind::Text) return textOf(a) == textOf(b);
  return std::memcmp(a.field, b.field, 4) == 0;
}

// A value unlike every default, different for each row.
inline void putProbe(ValueTarget value, int rowIndex) {
  const std::string text = "probe " + std::to_string(rowIndex);
  switch (value.kind) {
    case ValueTarget::Kind::Integer: {
      const int integer = 7000 + rowIndex;
      std::memcpy(value.field, &integer, sizeof integer);
      break;
    }
    case ValueTarget::Kind::Float: *static_cast<float*>(value.field) = 7.25f + static_cast<float>(rowIndex); break;
    case ValueTarget::Kind::Text: std::snprintf(static_cast<char*>(value.field), value.capacity, "%s", text.c_str()); break;
    case ValueTarget::Kind::None: break;
  }
}

// What the store holds for the probe: the kind's value type and bytes (a
// Unicode text's UTF-8 bytes as binary data).
inline StoredValue storedProbe(const ValueTarget& value, int rowIndex) {
  const ValueTarget::Kind kind = value.kind;
  auto littleEndian = [](std::uint32_t value) {
    return std::vector<unsigned char>{static_cast<unsigned char>(value), static_cast<unsigned char>(value >> 8),
                                      static_cast<unsigned char>(value >> 16), static_cast<unsigned char>(value >> 24)};
  };
  std::uint32_t bits = 0;
  switch (kind) {
    case ValueTarget::Kind::Integer:
      return {value_type::kInteger, littleEndian(static_cast<std::uint32_t>(7000 + rowIndex))};
    case ValueTarget::Kind::Float: {
      const float real = 7.25f + static_cast<float>(rowIndex);
      std::memcpy(&bits, &real, sizeof bits);
      return {value_type::kBinary, littleEndian(bits)};
    }
    default: {
      const std::string text = "probe " + std::to_string(rowIndex);
      return {value.unicode ? value_type::kBinary : value_type::kText,
              std::vector<unsigned char>(text.c_str(), text.c_str() + text.size() + 1)};
    }
  }
}

}  // namespace setting_rows
