/*
 * Checks the table that describes the glyph rain's settings against the settings object, the
 * registry values and the dialog's lists. Each row's target() leads to one field of the object it
 * is given, so the same table can fill one object, save it and compare it with a second one loaded
 * from the same key.
 */
#include <gtest/gtest.h>

#include "../shell/SettingRowChecks.h"
#include "effect/GlyphRainSettings.h"
#include "effect/GlyphRainSettingsStorage.h"

using namespace setting_rows;

using GlyphRainSettingRows = MemoryStoreTest;

TEST_F(GlyphRainSettingRows, AreWellFormedAndConstructionAppliesTheirDefaults) {
  GlyphRainSettings rowsOwner;
  expectWellFormedRows(glyphRainSettingsTable(), rowsOwner);
  GlyphRainSettings settings;
  expectDefaults(glyphRainSettingsTable(), settings);
}

TEST_F(GlyphRainSettingRows, EveryValueIsStoredUnderItsNumberWithItsKindAndReadBack) {
  const std::span<const GlyphRainSetting> rows = glyphRainSettingsTable();
  GlyphRainSettings saved;
  // The probe is made from the row's index, so storedProbe can rebuild the expected bytes from the
  // same index after the save.
  for (std::size_t i = 0; i < rows.size(); ++i) putProbe(rows[i].target(saved), static_cast<int>(i));
  auto key = store.createKey(SettingsRoot::CurrentUser, keyPath, key_access::kReadWrite);
  // The second argument chooses the direction: 1 saves, 0 loads.
  accessGlyphRainSettings(saved, 1, *key, kSettingsGroup, kEffectFirstNumber);
  GlyphRainSettings loaded;
  accessGlyphRainSettings(loaded, 0, *key, kSettingsGroup, kEffectFirstNumber);
  for (std::size_t i = 0; i < rows.size(); ++i) {
    SCOPED_TRACE(valueName(kSettingsGroup, rows[i].number));
    const ValueTarget value = rows[i].target(loaded);
    const std::optional<StoredValue> held = stored(valueName(kSettingsGroup, rows[i].number));
    ASSERT_TRUE(held.has_value());
    const StoredValue expected = storedProbe(value, static_cast<int>(i));
    EXPECT_EQ(held->type, expected.type);
    EXPECT_EQ(held->data, expected.data);
    EXPECT_TRUE(sameValue(value, rows[i].target(saved)));
  }
}

// The named values of the two lists match their entries, one label per value.
TEST_F(GlyphRainSettingRows, ListsHoldOneEntryPerNamedValue) {
  GlyphRainSettings settings;
  struct Case {
    int* field;
    int lastValue;
    const char* lastLabel;
  } cases[] = {{&settings.glyphMode3D, kGlyphMode3DMirrory, "Mirrory"}, {&settings.characterSet, kInstalledFont, "Font..."}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lastLabel);
    // The row is found by the address of its field, so the test does not depend on the order of
    // the table.
    const GlyphRainSetting* row = nullptr;
    for (const GlyphRainSetting& setting : glyphRainSettingsTable())
      if (setting.target(settings).field == c.field) row = &setting;
    ASSERT_NE(row, nullptr);
    const std::vector<std::string> labels = labelsOf(row->control);
    // The values count from 0, so the last one is one less than the number of labels.
    ASSERT_EQ(labels.size(), static_cast<std::size_t>(c.lastValue + 1));
    EXPECT_EQ(labels[c.lastValue], c.lastLabel);
  }
}
