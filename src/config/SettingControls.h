// The dialog's half of the settings' rows (shell/SettingRow.h): each row names
// the control that shows its setting, and these put the setting into that
// control and take it back. The pages walk their table and call these for the
// rows' controls, so a new row needs no code of its page.
#pragma once
#include <cstdint>
#include <vector>

#include "base/PlatformTypes.h"
#include "config/SliderBinding.h"
#include "shell/SettingRow.h"

// Gives the control the row's tooltip; nothing when the row has none.
void addSettingTooltip(WindowHandle page, const SettingControl& control);

// Once per dialog, what screen readers hear of the control beyond the system's
// own (AccessibleControls.h): a slider its read-out, a swatch is a button with
// its colour, a list says its entry, each named by its label. Others: nothing.
void describeSettingControl(WindowHandle page, const SettingControl& control, ValueTarget value);

// Once per dialog: describeSettingControl, and a slider is bound to its value in
// `sliders` (SliderBinding.h) and a text box takes no more characters than the
// value holds. Other controls need nothing more.
void bindSettingControl(WindowHandle page, const SettingControl& control, ValueTarget value,
                        std::vector<SliderBinding>& sliders);

// The value into its control: a check box's state, a drop-down's entries in
// their places and the selection of the entry that stores the value (none for
// a number the list does not have), a text box's text. Sliders
// show their values through applySliders(); other kinds show nothing here.
void showSetting(WindowHandle page, const SettingControl& control, ValueTarget value);

// The control's state into the value: checked or not, the number of the
// drop-down's selected entry (a stored number outside the list is kept until
// the user picks an entry), the text box's text cut to the value's capacity. Other kinds: nothing.
void takeSetting(WindowHandle page, const SettingControl& control, ValueTarget value);

// The packed colour 0x00BBGGRR a colour swatch's row holds.
std::uint32_t& swatchColour(ValueTarget value);
