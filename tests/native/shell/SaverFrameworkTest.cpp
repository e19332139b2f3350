/*
 * Checks the base saver class by itself: the state its constructor leaves, the results of its
 * overridable operations, and the version text it shows. The objects are built on the services of
 * a TestServices, which is declared first so that it outlives the saver using it. The version
 * checks tie three sources together: the displayed text, the programVersion constant and the
 * project's version macro.
 */
#include "shell/SaverFramework.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <type_traits>

#include "BuildConfig.h"
#include "TestServices.h"

TEST(SaverFramework, ConstructionSetsTheDefaults) {
  TestServices services;
  const SaverFramework saver(services.saver());
  EXPECT_TRUE(saver.notReady);
  EXPECT_FALSE(saver.displayAsleep);
  EXPECT_EQ(saver.reserved000, 1);
  EXPECT_EQ(saver.reserved003, 1);
  EXPECT_EQ(saver.showFrameRate, 0);
  EXPECT_EQ(saver.supportPowerDown, 1);
  EXPECT_EQ(saver.reserved012, 0);
  EXPECT_EQ(saver.noVersionNotice, 0);
  EXPECT_EQ(saver.showDateTime, 0);
  EXPECT_EQ(saver.targetFrameRate, 2);
  EXPECT_EQ(saver.useOtherMode, 0);
  EXPECT_EQ(saver.modeWidth + saver.modeHeight + saver.modeDepth + saver.modeRefresh, 0);
  EXPECT_EQ(saver.blendOnOpen, 0);
  EXPECT_EQ(saver.blendOnClose, 0);
  EXPECT_EQ(saver.exitOnEscapeOnly, 0);
  EXPECT_EQ(saver.layeredLibrary, nullptr);
  EXPECT_EQ(saver.reserved005, 1.0f);
  EXPECT_STREQ(saver.latestVersion.c_str(), "");
  EXPECT_STREQ(saver.notifiedVersion.c_str(), "");
  EXPECT_EQ(saver.dialogPaintDc, nullptr);
  EXPECT_EQ(saver.currentAlpha, 0);
  EXPECT_EQ(saver.closingFade, 0);
  EXPECT_STREQ(saver.musicPath.c_str(), "");
  // Capacities are checked along with the contents, since shrinking a buffer would leave the
  // empty-text checks passing.
  EXPECT_EQ(saver.musicPath.capacity(), 260);
  EXPECT_EQ(saver.latestVersion.capacity(), 32);
}

// A class that overrides nothing is a working, empty saver.
TEST(SaverFramework, BaseOperationsAreHarmless) {
  TestServices services;
  SaverFramework saver(services.saver());
  // Null arguments are fine here because the base versions have nothing to do with them; 0 is the
  // neutral result a derived class inherits for any operation it leaves alone.
  EXPECT_EQ(saver.initialize(nullptr, nullptr), 0);
  EXPECT_EQ(saver.setUpGraphics(nullptr, nullptr), 0);
  EXPECT_EQ(saver.runFrame(nullptr, nullptr), 0);
  EXPECT_EQ(saver.paint(nullptr, nullptr), 0);
  EXPECT_EQ(saver.shutDown(nullptr, nullptr), 0);
  EXPECT_EQ(saver.windowMessageHook(nullptr, 0, 0, 0), 0);
  saver.setDefaults(nullptr, 0);
  saver.resize(nullptr);
  saver.beforeRun();
  saver.displayPoweringDown();
  EXPECT_EQ(saver.targetFrameRate, 2);  // none of them touches the settings
}

TEST(SaverFramework, VersionTextShowsTheProgramVersion) {
  TestServices services;
  SaverFramework saver(services.saver());
  TextBuffer<32> text;
  // Comparing addresses shows that the caller's own buffer is returned, not a copy, so the call
  // can be used directly as an expression.
  EXPECT_EQ(&saver.versionText(text), &text);
  EXPECT_STREQ(text.c_str(), "Version " GLYPHRAIN_VERSION_TEXT);
}

// The version the program reports is the one its version block carries.
TEST(SaverFramework, ProgramVersionIsTheProjectVersion) {
  // Formatting and parsing are checked separately, so the number and the text must agree in both
  // directions.
  EXPECT_EQ(versionNumberText(programVersion), GLYPHRAIN_VERSION_TEXT);
  EXPECT_EQ(programVersion, readVersionNumberAt(GLYPHRAIN_VERSION_TEXT));
}

// The entry destroys the effect through a base pointer.
static_assert(std::has_virtual_destructor_v<SaverFramework>);
