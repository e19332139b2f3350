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
  ASSERT_GE(glyphLooks().size(), 5u);
  for (const GlyphLook& look : glyphLooks()) {
    SCOPED_TRACE(look.number);
    EXPECT_TRUE(numbers.insert(look.number).second);
    EXPECT_GE(look.number, 1);
    EXPECT_EQ(glyphLookOf(look.number), &look);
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
    for (int flag : {look.sparks, look.backgroundNoise, look.backgroundLines, look.hallucinogenic, look.glyphRotation})
      EXPECT_TRUE(flag == 0 || flag == 1);
  }
  EXPECT_EQ(glyphLookOf(kCustomLook), nullptr);
  EXPECT_EQ(glyphLookOf(-1), nullptr);
  EXPECT_EQ(glyphLookOf(99), nullptr);
}

TEST(GlyphLooks, ALookSetsItsOptionsAndColoursAndLeavesTheRest) {
  for (const GlyphLook& look : glyphLooks()) {
    SCOPED_TRACE(look.number);
    GlyphRainSettings settings;
    std::strcpy(settings.messageLine1, "kept");
    settings.fontWeight = 300;
    applyGlyphLook(look, settings);
    EXPECT_TRUE(holdsGlyphLook(settings, look));
    EXPECT_EQ(settings.highlightColor, themeColors(look.colorTheme)->highlight);
    EXPECT_FLOAT_EQ(settings.highlightRgb.red, unpackColor(themeColors(look.colorTheme)->highlight).red);
    EXPECT_STREQ(settings.messageLine1, "kept");
    EXPECT_EQ(settings.fontWeight, 300);
    for (const GlyphLook& other : glyphLooks()) {
      if (other.number == look.number) continue;
      EXPECT_FALSE(holdsGlyphLook(settings, other)) << other.number;
    }
  }
}

TEST(GlyphLooks, ChangingAnyOfItsOptionsLeavesTheLook) {
  const GlyphLook& look = glyphLooks().back();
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
    GlyphRainSettings settings;
    applyGlyphLook(look, settings);
    change(settings);
    EXPECT_FALSE(holdsGlyphLook(settings, look)) << "change " << i++;
  }
}

TEST(GlyphLooks, TheRandomLookIsAnyOfThemAlike) {
  RandomGenerator random(7);
  std::map<int, int> drawn;
  constexpr int kDraws = 5000;
  for (int i = 0; i < kDraws; ++i) ++drawn[randomGlyphLook(random).number];
  ASSERT_EQ(drawn.size(), glyphLooks().size());
  for (const auto& [number, count] : drawn) {
    EXPECT_GT(count, kDraws / static_cast<int>(glyphLooks().size()) * 8 / 10) << number;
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
  for (const Case& c : {Case{FullScreen, 1, true}, Case{Preview, 1, false}, Case{FullScreen, 0, false}}) {
    SCOPED_TRACE(c.mode);
    state.runMode = c.mode;
    std::set<int> looks;
    for (int run = 0; run < 20; ++run) {
      services.clock.advanceSeconds(0.037);
      GlyphRainEffect effect(effectServices(services));
      effect.runState = &state;
      effect.settings.lookEachRun = c.eachRun;
      effect.settings.look = kCustomLook;
      effect.settings.density = 123;
      effect.beforeRun();
      if (c.looksChange) {
        const GlyphLook* look = glyphLookOf(effect.settings.look);
        ASSERT_NE(look, nullptr);
        EXPECT_TRUE(holdsGlyphLook(effect.settings, *look));
        looks.insert(look->number);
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
