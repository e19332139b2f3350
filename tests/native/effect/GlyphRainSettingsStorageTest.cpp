/*
 * Checks how the glyph rain's settings pass between memory and the registry, using a store held in
 * memory. Loading tests plant raw values first, then let an effect read them and look at its
 * settings; the saving test calls accessGlyphRainSettings directly and looks at the names, types
 * and bytes it leaves. The block of sixteen values is numbered from a base, which is 100 when an
 * effect loads and 40 in the saving test, so fall speed, at offset 12, is 000_112 in one and
 * 000_052 in the other.
 */
#include "effect/GlyphRainSettingsStorage.h"

#include <cmath>
#include <cstring>
#include <limits>

#include "../settings/SettingsTestSupport.h"
#include "TestEffectServices.h"
#include "base/UnicodeText.h"
#include "effect/FontSigns.h"
#include "effect/GlyphRainEffect.h"

class GlyphRainStorage : public MemoryStoreTest {
 protected:
  // Built over the fixture's store, so an effect made from these services reads the values a test
  // has planted.
  TestServices services{store};
};

// The rule is a test for "greater than zero", not a lower limit: 0.05 stays as it is although it
// is less than the substitute 0.1. NaN is not greater than zero either, so it is replaced too.
TEST_F(GlyphRainStorage, FallSpeedThatIsNotPositiveBecomesATenth) {
  struct Case {
    float stored;
    float loaded;
  } cases[] = {{0.0f, 0.1f},  {-0.0f, 0.1f}, {-3.0f, 0.1f}, {std::numeric_limits<float>::quiet_NaN(), 0.1f},
               {0.05f, 0.05f}, {10.0f, 10.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    plantFloat("000_112", c.stored);
    GlyphRainEffect effect(effectServices(services));
    effect.loadOrSaveSettings(nullptr, 0, 0);
    EXPECT_EQ(effect.settings.fallSpeed, c.loaded);
  }
}

// The sixteen values of the block move with its base; the later ones (023 on) keep their numbers.
TEST_F(GlyphRainStorage, SaveWritesSixteenValuesFromTheBaseAndChangesNothingInMemory) {
  GlyphRainSettings settings;
  settings.fallSpeed = 0.0f;  // corrected only when loading
  settings.baseColor = 0x00FFFFFF;  // triples are not unpacked by a save
  auto key = store.createKey(SettingsRoot::CurrentUser, keyPath, key_access::kWrite);
  accessGlyphRainSettings(settings, 1, *key, 0, 40);
  std::vector<std::string> expected;
  for (int n = 23; n <= 24; ++n) expected.push_back(valueName(0, n));
  // The installed font's set, glow, look, a look each run and the picture's own colours, in the store's order.
  for (int n = 25; n <= 33; ++n) expected.push_back(valueName(0, n));
  // Sixteen values from base 40 end at 40 + 15 = 55.
  for (int n = 40; n <= 55; ++n) expected.push_back(valueName(0, n));
  EXPECT_EQ(store.valueNames(SettingsRoot::CurrentUser, keyPath), expected);
  EXPECT_EQ(settings.fallSpeed, 0.0f);
  // Still the default red of 100. Had the save unpacked baseColor, whose low byte is 0xFF, this
  // would be 1.0.
  EXPECT_FLOAT_EQ(settings.baseRgb.red, 100.0f / 255.0f);

  struct Kind {
    const char* name;
    std::uint32_t type;
  } kinds[] = {{"000_040", value_type::kInteger}, {"000_043", value_type::kInteger},
               {"000_051", value_type::kInteger}, {"000_052", value_type::kBinary},
               {"000_053", value_type::kBinary},  {"000_054", value_type::kText},
               {"000_055", value_type::kText},    {"000_023", value_type::kInteger},
               {"000_024", value_type::kText},    {"000_025", value_type::kBinary},
               {"000_026", value_type::kInteger}, {"000_028", value_type::kBinary},
               {"000_030", value_type::kInteger}, {"000_031", value_type::kInteger},
               {"000_032", value_type::kInteger}};
  for (const Kind& k : kinds) EXPECT_EQ(stored(k.name)->type, k.type) << k.name;
  EXPECT_EQ(stored("000_043")->data, littleEndian(0x00FFFFFF));
  EXPECT_EQ(stored("000_047")->data, littleEndian(10000));
  EXPECT_EQ(stored("000_030")->data, littleEndian(3)) << "glow: Automatic";
  EXPECT_EQ(stored("000_031")->data, littleEndian(1)) << "look: Classic";
  // The default zoom speed, written as the four bytes of its IEEE 754 form.
  EXPECT_EQ(stored("000_053")->data, littleEndian(0x41200000));  // 10.0f
  // The stored text includes its terminating zero.
  EXPECT_EQ(stored("000_054")->data.size(), std::strlen(settings.messageLine1) + 1);
}

TEST_F(GlyphRainStorage, LoadReadsEveryFieldInOrderAndUnpacksTheColours) {
  // The order is that of the block: three switches, four packed colours, density, three more
  // switches and the character set. A colour has red in its lowest byte, so 0x000000FF is pure red
  // and 0x00FF0000 pure blue.
  const std::uint32_t integers[] = {2, 0, 0, 0x000000FF, 0x0000FF00, 0x00FF0000, 0xAB808080,
                                    30000, 0, 1, 1, 8};
  // These twelve take 100 to 111; the two floats and the two texts after them complete the
  // sixteen.
  for (int i = 0; i < 12; ++i) plantInteger(valueName(0, 100 + i), integers[i]);
  plantFloat("000_112", 2.5f);
  plantFloat("000_113", -100.0f);
  plantText("000_114", "first");
  plantText("000_115", "second");

  GlyphRainEffect effect(effectServices(services));
  effect.loadOrSaveSettings(nullptr, 0, 0);
  const GlyphRainSettings& s = effect.settings;
  EXPECT_EQ(s.glyphMode3D, 2);
  EXPECT_EQ(s.sparks, 0);
  EXPECT_EQ(s.backgroundNoise, 0);
  EXPECT_EQ(s.density, 30000);
  EXPECT_EQ(s.backgroundLines, 0);
  EXPECT_EQ(s.hallucinogenic, 1);
  EXPECT_EQ(s.glyphRotation, 1);
  EXPECT_EQ(s.characterSet, 8);
  EXPECT_EQ(s.fallSpeed, 2.5f);
  EXPECT_EQ(s.zoomSpeed, -100.0f);
  EXPECT_STREQ(s.messageLine1, "first");
  EXPECT_STREQ(s.messageLine2, "second");
  EXPECT_FLOAT_EQ(s.baseRgb.red, 1.0f);
  EXPECT_FLOAT_EQ(s.highlightRgb.green, 1.0f);
  EXPECT_FLOAT_EQ(s.backgroundRgb.blue, 1.0f);
  EXPECT_FLOAT_EQ(s.noiseRgb.red, 128.0f / 255.0f);  // the top byte is ignored
  EXPECT_FLOAT_EQ(s.noiseRgb.blue, 128.0f / 255.0f);
}

TEST_F(GlyphRainStorage, OverlongMessageLineIsReadAsFarAsItFits) {
  // The last z gives way to the terminating zero, so 259 remain.
  plantText("000_114", std::string(260, 'z'));
  GlyphRainEffect effect(effectServices(services));
  effect.loadOrSaveSettings(nullptr, 0, 0);
  EXPECT_EQ(std::string(effect.settings.messageLine1), std::string(259, 'z'));
}

// The sign text's limit is 96 signs of any plane: 96 emoji (4 bytes each) are
// read whole, and of a longer text of 3-byte signs the run takes the first 96.
TEST_F(GlyphRainStorage, TheSignTextHoldsNinetySixSignsOfAnyPlane) {
  // The limit counts signs, not bytes: 96 emoji take 384 bytes and pass whole, while 100 signs of
  // 3 bytes take only 300 and are cut. The last case has 97 signs and loses exactly the second
  // emoji.
  const struct {
    std::u32string stored;
    std::u32string shown;
  } cases[] = {
      {std::u32string(96, U'\U0001F600'), std::u32string(96, U'\U0001F600')},
      {std::u32string(100, U'雨'), std::u32string(96, U'雨')},
      {std::u32string(95, U'A') + U"\U0001F600\U0001F601", std::u32string(95, U'A') + U"\U0001F600"},
  };
  for (const auto& c : cases) {
    // The value is planted as UTF-8 with its terminating zero, in the binary kind that a save uses
    // for 000_028.
    const std::string bytes = utf8Of(c.stored) + '\0';
    plant("000_028", value_type::kBinary, std::vector<unsigned char>(bytes.begin(), bytes.end()));
    GlyphRainEffect effect(effectServices(services));
    effect.loadOrSaveSettings(nullptr, 0, 0);
    EXPECT_EQ(fontSignsOf(effect.settings.fontSigns), c.shown) << bytes.size() << " bytes";
  }
}
