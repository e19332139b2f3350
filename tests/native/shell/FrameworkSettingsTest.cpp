/*
 * Checks the table of framework settings against the saver object it describes, the settings store
 * and the named constants of the features it controls. Each row links a stored number to a
 * control, a default and a target inside a SaverFramework. The tests follow a value through that
 * link: default to object, object to store and back, and label to constant. A row that is
 * renumbered, or a list whose entries change order, fails here before it can give stored settings
 * another meaning.
 */
#include "shell/FrameworkSettings.h"

#include <gtest/gtest.h>

#include <cstdio>

#include "SettingRowChecks.h"
#include "TestServices.h"
#include "shell/FramePacing.h"
#include "shell/MonitorChoice.h"
#include "shell/PictureShape.h"
#include "shell/PowerPacing.h"
#include "shell/SmoothEdges.h"

using namespace setting_rows;

namespace {

// The services are built on the store inherited from the base class, which exists before this
// member does, so what a saver writes can be read back directly from the store.
class FrameworkSettingRows : public MemoryStoreTest {
 protected:
  TestServices services{store};
};

// Looks a row up by its stored number, not by its place in the table, so rows may be reordered
// freely. Gives null for an unknown number; callers assert on that before using the row.
const FrameworkSetting* rowOf(int number) {
  for (const FrameworkSetting& setting : frameworkSettings())
    if (setting.number == number) return &setting;
  return nullptr;
}

}  // namespace

TEST_F(FrameworkSettingRows, AreWellFormedAndConstructionAppliesTheirDefaults) {
  SaverFramework rowsOwner(services.saver());
  expectWellFormedRows(frameworkSettings(), rowsOwner);
  // A second, untouched object, so that the defaults are those set by construction and not
  // anything left by the row checks before.
  SaverFramework saver(services.saver());
  expectDefaults(frameworkSettings(), saver);
}

TEST_F(FrameworkSettingRows, EveryValueIsStoredUnderItsNumberWithItsKindAndReadBack) {
  const std::span<const FrameworkSetting> rows = frameworkSettings();
  SaverFramework saved(services.saver());
  // Each probe is made from the row's index, and the same index later gives the expected stored
  // form, so both loops must walk the rows in the same order.
  for (std::size_t i = 0; i < rows.size(); ++i) putProbe(rows[i].target(saved), static_cast<int>(i));
  ASSERT_TRUE(saved.loadOrSaveSettings(nullptr, 1, kSettingsGroup));
  // Loading into a separate object matters: reading back into the saved one would pass even if
  // loading did nothing.
  SaverFramework loaded(services.saver());
  ASSERT_TRUE(loaded.loadOrSaveSettings(nullptr, 0, kSettingsGroup));
  for (std::size_t i = 0; i < rows.size(); ++i) {
    SCOPED_TRACE(valueName(kSettingsGroup, rows[i].number));
    const ValueTarget value = rows[i].target(loaded);
    const std::optional<StoredValue> held = stored(valueName(kSettingsGroup, rows[i].number));
    ASSERT_TRUE(held.has_value());
    // Type and bytes in the store are checked as well as the loaded value, since a wrong kind used
    // for both saving and loading would still survive the round trip.
    const StoredValue expected = storedProbe(value, static_cast<int>(i));
    EXPECT_EQ(held->type, expected.type);
    EXPECT_EQ(held->data, expected.data);
    EXPECT_TRUE(sameValue(value, rows[i].target(saved)));
  }
}

// The named values of the lists match their entries: one label per value,
// and each paced rate's label names the rate its period gives.
TEST_F(FrameworkSettingRows, ListsHoldOneEntryPerNamedValue) {
  const FrameworkSetting* frameRate = rowOf(18);
  const FrameworkSetting* monitors = rowOf(19);
  ASSERT_NE(frameRate, nullptr);
  ASSERT_NE(monitors, nullptr);
  const std::vector<std::string> rates = labelsOf(frameRate->control);
  // The constants are positions counted from zero and the unpaced rate is the last, so the list
  // has one entry more than that constant's value.
  ASSERT_EQ(rates.size(), static_cast<std::size_t>(kUnpacedFrameRate + 1));
  for (int rate = kFrameRate10; rate < kUnpacedFrameRate; ++rate) {
    int perSecond = 0;
    // Reads the number at the start of the label; a label beginning with 30 must sit at the
    // position whose period is 1/30 s. "Infinite" has no number, so the loop stops before it.
    ASSERT_EQ(std::sscanf(rates[rate].c_str(), "%d", &perSecond), 1) << rates[rate];
    EXPECT_FLOAT_EQ(framePeriodSeconds(rate), 1.0f / static_cast<float>(perSecond)) << rates[rate];
  }
  EXPECT_EQ(rates[kUnpacedFrameRate], "Infinite");
  EXPECT_EQ(labelsOf(monitors->control).size(), static_cast<std::size_t>(kEveryMonitor + 1));
  EXPECT_EQ(labelsOf(monitors->control)[kPrimaryMonitorOnly], "Primary monitor only");
  const FrameworkSetting* pictureShape = rowOf(20);
  ASSERT_NE(pictureShape, nullptr);
  const std::vector<std::string> shapes = labelsOf(pictureShape->control);
  ASSERT_EQ(shapes.size(), static_cast<std::size_t>(kKeepProportions + 1));
  EXPECT_EQ(shapes[kStretchToScreen], "Stretch to the screen");
  EXPECT_EQ(shapes[kKeepProportions], "Keep proportions");
  // The default is itself a position in the list, so inserting an entry before it would change
  // which choice new users get.
  EXPECT_EQ(pictureShape->defaultValue.integer, kKeepProportions);
  const FrameworkSetting* onBattery = rowOf(22);
  ASSERT_NE(onBattery, nullptr);
  const std::vector<std::string> caps = labelsOf(onBattery->control);
  ASSERT_EQ(caps.size(), static_cast<std::size_t>(kAtMost10OnBattery + 1));
  EXPECT_EQ(caps[kSameFrameRateOnBattery], "Same frame rate");
  EXPECT_EQ(caps[kAtMost30OnBattery], "30 frames a second at most");
  EXPECT_EQ(caps[kAtMost10OnBattery], "10 frames a second at most");
  EXPECT_EQ(onBattery->defaultValue.integer, kAtMost30OnBattery);
  const FrameworkSetting* smoothEdges = rowOf(21);
  ASSERT_NE(smoothEdges, nullptr);
  // Compares the whole list, so an added entry or a swapped pair fails, and then ties two of the
  // positions to their constants.
  EXPECT_EQ(labelsOf(smoothEdges->control), (std::vector<std::string>{"Off", "On", "Automatic"}));
  EXPECT_EQ(labelsOf(smoothEdges->control)[kSmoothEdgesAutomatic], "Automatic");
  EXPECT_EQ(labelsOf(smoothEdges->control)[kSmoothEdgesOn], "On");
  EXPECT_EQ(smoothEdges->defaultValue.integer, kSmoothEdgesAutomatic);
}
