// The stored value number of a setting, for the end-to-end tests: taken from
// the store's own tables by the field the setting lives in.
#pragma once
#include <gtest/gtest.h>

#include "effect/GlyphRainSettings.h"
#include "effect/GlyphRainSettingsStorage.h"
#include "shell/FrameworkSettings.h"
#include "shell/SaverFramework.h"
#include "support/MachineServices.h"

namespace wine_test {

// Value numbers come from the store's tables, found by the field they hold.
template <typename T>
int numberOf(T SaverFramework::*field) {
  SaverFramework saver(machineServices());
  for (const FrameworkSetting& setting : frameworkSettings())
    if (setting.target(saver).field == static_cast<void*>(&(saver.*field))) return setting.number;
  ADD_FAILURE() << "no stored framework value for this field";
  return -1;
}

template <typename T>
int numberOf(T GlyphRainSettings::*field) {
  GlyphRainSettings settings;
  for (const GlyphRainSetting& setting : glyphRainSettingsTable())
    if (setting.target(settings).field == static_cast<void*>(&(settings.*field))) return setting.number;
  ADD_FAILURE() << "no stored effect value for this field";
  return -1;
}

}  // namespace wine_test
