// The saver framework's own stored values, in the one order in which the bulk
// load and save walks them (the effect's values follow, numbered from 100).
#pragma once
#include <span>

#include "settings/SettingsStore.h"
#include "shell/SaverFramework.h"

struct FrameworkSetting {
  int number;
  ValueTarget (*target)(SaverFramework& saver);
};

// 000 to 005, 007 to 017, 075, 076, 018, 019; number 006 is not used.
std::span<const FrameworkSetting> frameworkSettings();
