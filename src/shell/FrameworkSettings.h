// The saver framework's own stored settings, one row each (shell/SettingRow.h),
// in the one order in which the bulk load and save walks them (the effect's
// values follow, numbered from 100). Construction gives every field its row's
// default; the screen options page wires its controls from the rows.
#pragma once
#include <span>

#include "shell/SaverFramework.h"
#include "shell/SettingRow.h"

using FrameworkSetting = SettingRow<SaverFramework>;

// 000 to 005, 007 to 017, 075, 076, 018 to 022; number 006 is not used.
std::span<const FrameworkSetting> frameworkSettings();
