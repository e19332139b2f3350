/*
 * Checks the designed looks, numbered sets of rain options that can be laid over a
 * GlyphRainSettings and recognised in it again. Most tests follow one round trip: applyGlyphLook
 * writes a look's options, a test may then alter some, and holdsGlyphLook or lookAfterChange tells
 * whether the look still stands. The tables behind designedGlyphLooks and glyphLookList are shared
 * by the tests, which compare their entries by address as well as by number. One test goes through
 * GlyphRainEffect instead, where the run mode and lookEachRun must be set before beforeRun is
 * called.
 */
#include "effect/GlyphLooks.h"

#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <set>

#include "TestEffectServices.h"
#include "TestServices.h"
#include "effect/ColorThemes.h"
#include "effect/GlowLook.h"
#include "effect/GlyphRainEffect.h"
#include "shell/RunState.h"

TEST(GlyphLooks, ClassicIsTheDefaultsAndTheDefaultLook) {
  const GlyphRainSettings defaults;
  EXPECT_EQ(defaults.look, kClassicLook);
  EXPECT_EQ(defaults.lookEachRun, 0);
  const GlyphLook* classic = glyphLookOf(kClassicLook);
  ASSERT_NE(classic, nullptr);
  EXPECT_TRUE(holdsGlyphLook(defaults, *classic));
  GlyphRainSettings applied;
  // Glow and density are moved off their defaults first, so the comparisons at the end fail if
  // applying the look skips either of them.
  applied.glow = kGlowStrong;
  applied.density = 2;
  applyGlyphLook(*classic, applied);
  EXPECT_TRUE(holdsGlyphLook(applied, *classic));
  EXPECT_EQ(applied.glow, defaults.glow);
  EXPECT_EQ(applied.density, defaults.density);
}

// Each look is a set the page can show: a designed theme, a built-in set, and
// values inside the sliders' ranges; numbers from 1, once each.
TEST(GlyphLooks, EveryLookIsOneThePageCanShow) {
  std::set<int> numbers;
  ASSERT_GE(designedGlyphLooks().size(), 5u);
  for (const GlyphLookEntry& entry : designedGlyphLooks()) {
    SCOPED_TRACE(entry.number);
    // Has to stop the test when it fails, because the next line dereferences the optional.
    ASSERT_TRUE(entry.data.has_value());
    const GlyphLook& look = *entry.data;
    EXPECT_TRUE(numbers.insert(entry.number).second);
    EXPECT_GE(entry.number, 1);
    // Compares addresses: the lookup must hand out the table's own entry, not an equal look from
    // elsewhere.
    EXPECT_EQ(glyphLookOf(entry.number), &look);
    EXPECT_NE(themeColors(look.colorTheme), nullptr);
    EXPECT_GE(look.characterSet, kRain1);
    EXPECT_LE(look.characterSet, kInvaders) << "no set that needs a file or a font of the user's";
    EXPECT_GE(look.glyphMode3D, kGlyphMode3DDisable);
    EXPECT_LE(look.glyphMode3D, kGlyphMode3DMirrory);
    EXPECT_GE(look.density, kDensityRange.minimum);
    EXPECT_LE(look.density, kDensityRange.maximum);
    EXPECT_GE(look.fallSpeed, kFallSpeedRange.minimum);
    EXPECT_LE(look.fallSpeed, kFallSpeedRange.maximum);
    EXPECT_GE(look.zoomSpeed, kZoomSpeedRange.minimum);
    EXPECT_LE(look.zoomSpeed, kZoomSpeedRange.maximum);
    EXPECT_GE(look.glow, kGlowOff);
    EXPECT_LE(look.glow, kGlowAutomatic);
    // The flags are plain ints, so nothing in their type keeps a table entry from holding 2 or -1.
    for (int flag : {look.sparks, look.backgroundNoise, look.backgroundLines, look.hallucinogenic, look.glyphRotation})
      EXPECT_TRUE(flag == 0 || flag == 1);
  }
  // Callers must be ready for null: Custom is a number one can choose but has no options behind
  // it, and it gets the same answer as a number below or above the table.
  EXPECT_EQ(glyphLookOf(kCustomLook), nullptr);
  EXPECT_EQ(glyphLookOf(-1), nullptr);
  EXPECT_EQ(glyphLookOf(99), nullptr);
}

TEST(GlyphLooks, ALookSetsItsOptionsAndColoursAndLeavesTheRest) {
  for (const GlyphLookEntry& entry : designedGlyphLooks()) {
    SCOPED_TRACE(entry.number);
    const GlyphLook& look = *entry.data;
    GlyphRainSettings settings;
    // A message and a font weight stand for the options outside a look; both are set off their
    // defaults, so resetting them would show as clearly as overwriting them.
    std::strcpy(settings.messageLine1, "kept");
    settings.fontWeight = 300;
    applyGlyphLook(look, settings);
    EXPECT_TRUE(holdsGlyphLook(settings, look));
    // The look stores only a theme number, so applying it has to copy the theme's packed colours
    // and also refresh the float triples made from them.
    EXPECT_EQ(settings.highlightColor, themeColors(look.colorTheme)->highlight);
    EXPECT_FLOAT_EQ(settings.highlightRgb.red, unpackColor(themeColors(look.colorTheme)->highlight).red);
    EXPECT_STREQ(settings.messageLine1, "kept");
    EXPECT_EQ(settings.fontWeight, 300);
    // No two looks may share all their options, or the same settings would count as holding both
    // and the number shown would be ambiguous.
    for (const GlyphLookEntry& other : designedGlyphLooks()) {
      if (other.number == entry.number) continue;
      EXPECT_FALSE(holdsGlyphLook(settings, *other.data)) << other.number;
    }
  }
}

TEST(GlyphLooks, ChangingAnyOfItsOptionsLeavesTheLook) {
  // The changes below that assign a fixed value, such as kNumeric or kGlowOff, prove something
  // only while the last look has a different one. A new look added at the end of the table has to
  // be checked against them.
  const GlyphLook& look = *designedGlyphLooks().back().data;
  // The unary plus turns each lambda into a plain function pointer. Without it every lambda has
  // its own type and the list's element type could not be deduced.
  const auto changes = {
      +[](GlyphRainSettings& s) { s.colorTheme = kCustomTheme; },
      +[](GlyphRainSettings& s) { s.baseColor ^= 1; },
      +[](GlyphRainSettings& s) { s.characterSet = kNumeric; },
      +[](GlyphRainSettings& s) { s.glyphMode3D = kGlyphMode3DMirrory; },
      +[](GlyphRainSettings& s) { s.density += 1; },
      +[](GlyphRainSettings& s) { s.fallSpeed += 0.1f; },
      +[](GlyphRainSettings& s) { s.zoomSpeed -= 1.0f; },
      +[](GlyphRainSettings& s) { s.sparks ^= 1; },
      +[](GlyphRainSettings& s) { s.backgroundNoise ^= 1; },
      +[](GlyphRainSettings& s) { s.backgroundLines ^= 1; },
      +[](GlyphRainSettings& s) { s.hallucinogenic ^= 1; },
      +[](GlyphRainSettings& s) { s.glyphRotation ^= 1; },
      +[](GlyphRainSettings& s) { s.glow = kGlowOff; },
  };
  int i = 0;
  for (auto change : changes) {
    // Fresh settings for each change, so that one difference alone has to be enough to leave the
    // look.
    GlyphRainSettings settings;
    applyGlyphLook(look, settings);
    change(settings);
    EXPECT_FALSE(holdsGlyphLook(settings, look)) << "change " << i++;
  }
}

TEST(GlyphLooks, TheRandomLookIsAnyOfThemAlike) {
  // A fixed starting number makes the draws the same on each test run, so the bound on the counts
  // cannot fail now and then by chance.
  RandomGenerator random(7);
  std::map<int, int> drawn;
  constexpr int kDraws = 5000;
  for (int i = 0; i < kDraws; ++i) ++drawn[randomGlyphLook(random).number];
  ASSERT_EQ(drawn.size(), designedGlyphLooks().size());
  for (const auto& [number, count] : drawn) {
    // Each look must get at least about 80% of an even share: with 5 looks that is 5000 / 5 * 8 /
    // 10, so more than 800 draws. The cast keeps the sum in int, to match the signed count.
    EXPECT_GT(count, kDraws / static_cast<int>(designedGlyphLooks().size()) * 8 / 10) << number;
    EXPECT_NE(glyphLookOf(number), nullptr);
  }
}

// A full-screen run with "A different look each run" shows a designed look;
// a preview, or a run without it, shows the options as stored.
TEST(GlyphLooks, AFullScreenRunTakesALookAtRandomOnlyWhenAsked) {
  TestServices services;
  RunState state;
  struct Case {
    int mode;
    int eachRun;
    bool looksChange;
  };
  // Both conditions are needed: the first case has them together, and each of the others takes one
  // away.
  for (const Case& c : {Case{FullScreen, 1, true}, Case{Preview, 1, false}, Case{FullScreen, 0, false}}) {
    SCOPED_TRACE(c.mode);
    state.runMode = c.mode;
    std::set<int> looks;
    for (int run = 0; run < 20; ++run) {
      // Time has to pass between the runs, because the look drawn differs with the time a run
      // starts; services and its clock are shared by all the cases.
      services.clock.advanceSeconds(0.037);
      GlyphRainEffect effect(effectServices(services));
      effect.runState = &state;
      effect.settings.lookEachRun = c.eachRun;
      // Custom with a density of 123 serves as a marker: if beforeRun applied a look where it
      // should not, one of these two values would give it away.
      effect.settings.look = kCustomLook;
      effect.settings.density = 123;
      effect.beforeRun();
      if (c.looksChange) {
        const GlyphLook* look = glyphLookOf(effect.settings.look);
        ASSERT_NE(look, nullptr);
        EXPECT_TRUE(holdsGlyphLook(effect.settings, *look));
        looks.insert(effect.settings.look);
      } else {
        EXPECT_EQ(effect.settings.look, kCustomLook);
        EXPECT_EQ(effect.settings.density, 123);
      }
    }
    if (c.looksChange) {
      EXPECT_GT(looks.size(), 2u) << "runs at other times take other looks";
    }
  }
}

// The list: the designed looks, then "Custom", which stands for no options.
TEST(GlyphLooks, TheListHoldsEveryDesignedLookAndCustomLast) {
  const std::span<const GlyphLookEntry> list = glyphLookList();
  ASSERT_EQ(list.size(), designedGlyphLooks().size() + 1);
  const GlyphLookEntry* custom = findEntry(list, kCustomLook);
  ASSERT_NE(custom, nullptr);
  // An empty optional is what sets Custom apart, so code that walks this list must test data
  // before using it.
  EXPECT_FALSE(custom->data.has_value());
  EXPECT_EQ(custom->place, static_cast<int>(list.size()) - 1);
  // The addresses must match, so the list and designedGlyphLooks give the same entry objects
  // rather than two copies that could drift apart.
  for (const GlyphLookEntry& entry : designedGlyphLooks()) EXPECT_EQ(findEntry(list, entry.number), &entry);
}

// What the look list shows once an option changed: a look still held stays,
// one no longer held becomes "Custom", and "Custom" or a number no entry has
// stays as it is.
TEST(GlyphLooks, AChangedOptionMakesTheLookCustomOnlyOnceItIsNoLongerHeld) {
  const GlyphLookEntry& arcade = designedGlyphLooks().back();
  struct Case {
    const char* name;
    int look;
    void (*change)(GlyphRainSettings&);
    int shown;
  };
  const Case cases[] = {
      {"held, nothing changed", arcade.number, [](GlyphRainSettings&) {}, arcade.number},
      {"a look's option changed", arcade.number, [](GlyphRainSettings& s) { s.density += 100; }, kCustomLook},
      {"its glow changed", arcade.number, [](GlyphRainSettings& s) { s.glow = kGlowOff; }, kCustomLook},
      {"an option no look sets", arcade.number, [](GlyphRainSettings& s) { s.messageLine1[0] = 'Q'; }, arcade.number},
      {"another look's options", kClassicLook, [](GlyphRainSettings&) {}, kCustomLook},
      {"custom stays", kCustomLook, [](GlyphRainSettings&) {}, kCustomLook},
      {"an unknown number is kept", 77, [](GlyphRainSettings& s) { s.density += 100; }, 77},
      {"a negative one too", -3, [](GlyphRainSettings&) {}, -3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GlyphRainSettings settings;
    // The options are the last look's in every case, whatever number the case then stores. That is
    // how Classic's number comes to stand over options that are not Classic's and has to turn into
    // Custom.
    applyGlyphLook(*arcade.data, settings);
    settings.look = c.look;
    c.change(settings);
    EXPECT_EQ(lookAfterChange(settings), c.shown);
  }
  GlyphRainSettings defaults;
  EXPECT_EQ(lookAfterChange(defaults), kClassicLook) << "the defaults hold Classic";
}
