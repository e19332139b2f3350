/*
 * Runs the effect's bulk load and save of its settings against two substitute stores: one that
 * logs the value names asked of it and keeps no data, and the in-memory store of the test fixture.
 * The expected order and the texts to overfill are derived from the two setting tables, while a
 * golden list pins what a save of the defaults writes. The tests plant raw values, run a load, a
 * save or both on an effect built over a store, and then compare the effect's fields or the stored
 * bytes.
 */
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "../settings/SettingsTestSupport.h"
#include "../shell/SettingRowChecks.h"
#include "StoredSettingsGolden.h"
#include "TestEffectServices.h"
#include "effect/GlyphRainEffect.h"
#include "shell/FrameworkSettings.h"

namespace {

// Records the order of value names that a bulk operation reads or writes.
class RecordingBackend : public SettingsBackend {
 public:
  // Filled by the keys through a reference, so the log spans every key handed out and is still
  // there when they are gone.
  std::vector<std::string> names;
  // Set before failCreate is looked at, so it also holds the rights of a refused request.
  std::uint32_t lastAccess = 0;
  bool failCreate = false;

  std::unique_ptr<SettingsKey> createKey(SettingsRoot, const std::string&, std::uint32_t access) override {
    lastAccess = access;
    if (failCreate) return nullptr;
    // The key refers to this backend's list, so the backend must outlive it.
    return std::make_unique<Key>(names);
  }
  // Load and save are both expected to come through createKey: one that used openKey would get no
  // key and log no name.
  std::unique_ptr<SettingsKey> openKey(SettingsRoot, const std::string&, std::uint32_t) override { return nullptr; }

 private:
  class Key : public SettingsKey {
   public:
    explicit Key(std::vector<std::string>& names) : names_(names) {}
    // Answers as if the value were missing and leaves the outputs untouched, so a load has to
    // carry on to the next row by itself.
    bool queryValue(const char* name, void*, std::uint32_t, std::uint32_t&, std::uint32_t&) override {
      names_.push_back(name);
      return false;
    }
    // Logs into the same list as queryValue, so a load that asked for one value through both calls
    // would show its name twice and fail the order comparison.
    bool queryWholeValue(const char* name, std::vector<unsigned char>&, std::uint32_t&) override {
      names_.push_back(name);
      return false;
    }
    // Claims success though the bytes are dropped, because the order tests expect the save to
    // return true.
    bool setValue(const char* name, std::uint32_t, const void*, std::uint32_t) override {
      names_.push_back(name);
      return true;
    }

   private:
    std::vector<std::string>& names_;
  };
};

// The framework's rows, then the effect's.
std::vector<std::string> expectedBulkOrder() {
  std::vector<std::string> names;
  for (const FrameworkSetting& row : frameworkSettings()) names.push_back(valueName(0, row.number));
  for (const GlyphRainSetting& row : glyphRainSettingsTable()) names.push_back(valueName(0, row.number));
  return names;
}

void expectFrameworkDefaults(SaverFramework& s) { setting_rows::expectDefaults(frameworkSettings(), s); }

void expectSameColor(const ColorRgb& a, const ColorRgb& b) {
  EXPECT_EQ(a.red, b.red);
  EXPECT_EQ(a.green, b.green);
  EXPECT_EQ(a.blue, b.blue);
}

// Every stored field alike, and the colour triples made from them.
void expectSameSettings(GlyphRainSettings a, GlyphRainSettings b) {
  for (const GlyphRainSetting& row : glyphRainSettingsTable())
    EXPECT_TRUE(setting_rows::sameValue(row.target(a), row.target(b))) << valueName(0, row.number);
  // A load that read the packed colours but did not unpack them would pass the loop above and fail
  // here.
  expectSameColor(a.baseRgb, b.baseRgb);
  expectSameColor(a.highlightRgb, b.highlightRgb);
  expectSameColor(a.backgroundRgb, b.backgroundRgb);
  expectSameColor(a.noiseRgb, b.noiseRgb);
}

// A stored value as `reg query` shows it: a DWORD as 0x in lower case, binary
// data as upper-case hex bytes, a text up to its terminator.
GoldenValue registryView(const std::string& name, const StoredValue& value) {
  std::string data;
  // Large enough for the longest number, 0xffffffff: ten characters and a terminator.
  char digits[16];
  switch (value.type) {
    case value_type::kInteger: {
      std::uint32_t integer = 0;
      // Copies at most four bytes: a shorter value leaves the rest of the integer zero, a longer
      // one is cut, and neither is read past its end.
      std::memcpy(&integer, value.data.data(), std::min<std::size_t>(value.data.size(), 4));
      std::snprintf(digits, sizeof digits, "0x%x", integer);
      return {name, "REG_DWORD", digits};
    }
    case value_type::kBinary:
      for (unsigned char byte : value.data) {
        std::snprintf(digits, sizeof digits, "%02X", byte);
        data += digits;
      }
      return {name, "REG_BINARY", data};
    case value_type::kText: {
      // Without a zero byte, end is the vector's end. The condition below tests that first, since
      // end + 1 would then be out of range. The added words make a badly ended text visible in the
      // golden comparison.
      const auto end = std::find(value.data.begin(), value.data.end(), 0);
      data.assign(value.data.begin(), end);
      // Texts are stored as their characters and one terminator.
      if (end == value.data.end() || end + 1 != value.data.end()) data += " (not ended by one terminator)";
      return {name, "REG_SZ", data};
    }
    default:
      // Carries the type's number, so that a failed comparison tells what was stored.
      return {name, "type " + std::to_string(value.type), ""};
  }
}

}  // namespace

// A load is expected to ask for more than a save: 0x2001F contains all the bits of 0x20006. It
// needs the right to create as well, since it makes a missing key.
TEST(LoadOrSaveSettings, WalksTheValuesInTheFixedOrderWithTheStatedRights) {
  for (int save : {0, 1}) {
    RecordingBackend backend;
    TestServices services{backend};
    GlyphRainEffect effect(effectServices(services));
    EXPECT_TRUE(effect.loadOrSaveSettings(nullptr, save, 0));
    EXPECT_EQ(backend.names, expectedBulkOrder());
    EXPECT_EQ(backend.lastAccess, save ? 0x20006u : 0x2001Fu);
  }
}

TEST(LoadOrSaveSettings, KeyThatCannotBeOpenedTouchesNoValue) {
  RecordingBackend backend;
  backend.failCreate = true;
  TestServices services{backend};
  GlyphRainEffect effect(effectServices(services));
  effect.settings.density = 5;
  effect.targetFrameRate = 4;
  // The load comes first and puts density back from 5 to 10000 although it fails; targetFrameRate
  // must come through both failed calls unchanged.
  EXPECT_FALSE(effect.loadOrSaveSettings(nullptr, 0, 0));
  EXPECT_FALSE(effect.loadOrSaveSettings(nullptr, 1, 0));
  EXPECT_TRUE(backend.names.empty());
  EXPECT_EQ(effect.settings.density, 10000) << "the load still applied the effect's defaults";
  EXPECT_EQ(effect.targetFrameRate, 4) << "framework fields keep what they hold";
}

// Effects made in one test share this store, so one can load what another saved. GoogleTest builds
// a new fixture for each test, so nothing carries over between tests.
class BulkStore : public MemoryStoreTest {
 protected:
  TestServices services{store};
};

// The defaults compared here come from the effect itself: the load makes the key but must not
// write any value into it.
TEST_F(BulkStore, LoadFromNothingCreatesAnEmptyKeyAndKeepsDefaults) {
  GlyphRainEffect effect(effectServices(services));
  EXPECT_TRUE(effect.loadOrSaveSettings(nullptr, 0, 0));
  EXPECT_TRUE(store.hasKey(SettingsRoot::CurrentUser, "Software\\Glyph Rain"));
  EXPECT_TRUE(store.valueNames(SettingsRoot::CurrentUser, keyPath).empty());
  expectFrameworkDefaults(effect);
  expectSameSettings(effect.settings, GlyphRainSettings());
}

// With nothing stored, a used object shows the difference between the two halves: the effect's
// settings go back to their defaults, while a framework field changes only if a value is found for
// it.
TEST_F(BulkStore, LoadResetsTheEffectButNotTheFramework) {
  GlyphRainEffect effect(effectServices(services));
  effect.settings.characterSet = 8;
  effect.settings.baseColor = 0x123456;
  effect.settings.unpackColors();
  effect.targetFrameRate = 5;
  std::strcpy(effect.musicPath.data, "C:\\song.mp3");
  effect.loadOrSaveSettings(nullptr, 0, 0);
  EXPECT_EQ(effect.settings.characterSet, 0);
  EXPECT_EQ(effect.settings.baseColor, 0x0075E164u);
  // The triple must be rebuilt from the restored colour: the second-lowest byte of 0x0075E164 is
  // 0xE1, which is 225.
  EXPECT_FLOAT_EQ(effect.settings.baseRgb.green, 225.0f / 255.0f);
  EXPECT_EQ(effect.targetFrameRate, 5);
  EXPECT_STREQ(effect.musicPath.c_str(), "C:\\song.mp3");
}

// The four planted values belong to neither table, so a bulk save must neither rewrite nor remove
// them.
TEST_F(BulkStore, SaveWritesExactlyTheSettingsAndLeavesTheSingleValues) {
  plantInteger("000_006", 66);
  plantInteger("000_077", 3);
  plantInteger("000_078", 1);
  plantFloat("000_081", 99.5f);
  const auto before = [&](const char* name) { return *stored(name); };
  // These are copies taken before the save, so the comparisons below do not look at the store's
  // later state.
  const StoredValue v006 = before("000_006"), v077 = before("000_077"), v078 = before("000_078"),
                    v081 = before("000_081");

  GlyphRainEffect effect(effectServices(services));
  EXPECT_TRUE(effect.loadOrSaveSettings(nullptr, 1, 0));

  std::vector<std::string> expected = expectedBulkOrder();
  for (const char* single : {"000_006", "000_077", "000_078", "000_081"}) expected.push_back(single);
  // The store lists its names sorted, whereas the bulk order follows the tables.
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(store.valueNames(SettingsRoot::CurrentUser, keyPath), expected);
  EXPECT_EQ(stored("000_006")->data, v006.data);
  EXPECT_EQ(stored("000_077")->data, v077.data);
  EXPECT_EQ(stored("000_078")->data, v078.data);
  EXPECT_EQ(stored("000_081")->data, v081.data);
}

// What users' registries hold: a save of the defaults writes every value of
// the stored set, in its order, with its kind and default.
TEST_F(BulkStore, ASaveOfTheDefaultsWritesTheStoredSetInItsOrder) {
  const std::vector<GoldenValue> golden = savedDefaults();
  // Two runs are needed: the recording backend shows the order but drops the bytes, and the memory
  // store keeps the bytes but lists its names sorted.
  RecordingBackend order;
  TestServices recordingServices{order};
  GlyphRainEffect recorded(effectServices(recordingServices));
  ASSERT_TRUE(recorded.loadOrSaveSettings(nullptr, 1, 0));
  std::vector<std::string> goldenNames;
  for (const GoldenValue& value : golden) goldenNames.push_back(value.name);
  EXPECT_EQ(order.names, goldenNames);

  GlyphRainEffect effect(effectServices(services));
  ASSERT_TRUE(effect.loadOrSaveSettings(nullptr, 1, 0));
  for (const GoldenValue& value : golden) {
    SCOPED_TRACE(value.name);
    const std::optional<StoredValue> held = stored(value.name);
    ASSERT_TRUE(held.has_value());
    const GoldenValue seen = registryView(value.name, *held);
    EXPECT_EQ(seen.type, value.type);
    EXPECT_EQ(seen.data, value.data);
  }
}

TEST_F(BulkStore, SavedValuesLoadIntoAFreshObject) {
  GlyphRainEffect saved(effectServices(services));
  saved.showFrameRate = 1;
  saved.reserved005 = 2.5f;
  saved.modeWidth = 1280;
  saved.modeHeight = 720;
  saved.targetFrameRate = 5;
  std::strcpy(saved.musicPath.data, "C:\\Music\\rain.m3u");
  std::strcpy(saved.latestVersion.data, "2.1");
  std::strcpy(saved.notifiedVersion.data, "2.0");
  saved.settings.density = 250;
  saved.settings.zoomSpeed = -42.5f;
  // Only the packed colour is set, not its triple, so the red of 1.0 checked below can come only
  // from the load's own unpacking.
  saved.settings.highlightColor = 0xFF0000FF;
  std::strcpy(saved.settings.messageLine2, "second line");
  ASSERT_TRUE(saved.loadOrSaveSettings(nullptr, 1, 0));

  GlyphRainEffect loaded(effectServices(services));
  ASSERT_TRUE(loaded.loadOrSaveSettings(nullptr, 0, 0));
  EXPECT_EQ(loaded.showFrameRate, 1);
  EXPECT_EQ(loaded.reserved005, 2.5f);
  EXPECT_EQ(loaded.modeWidth, 1280);
  EXPECT_EQ(loaded.modeHeight, 720);
  EXPECT_EQ(loaded.targetFrameRate, 5);
  EXPECT_STREQ(loaded.musicPath.c_str(), "C:\\Music\\rain.m3u");
  EXPECT_STREQ(loaded.latestVersion.c_str(), "2.1");
  EXPECT_STREQ(loaded.notifiedVersion.c_str(), "2.0");
  EXPECT_EQ(loaded.settings.density, 250);
  EXPECT_EQ(loaded.settings.zoomSpeed, -42.5f);
  // The top byte survives the round trip too, although the triple has no place for it.
  EXPECT_EQ(loaded.settings.highlightColor, 0xFF0000FFu);
  EXPECT_FLOAT_EQ(loaded.settings.highlightRgb.red, 1.0f);
  EXPECT_FLOAT_EQ(loaded.settings.highlightRgb.green, 0.0f);
  EXPECT_STREQ(loaded.settings.messageLine2, "second line");
  EXPECT_STREQ(loaded.settings.messageLine1, saved.settings.messageLine1);
}

// The monitors and picture shape choices: both list entries, a value from
// elsewhere and none at all.
TEST_F(BulkStore, ChoiceValuesLoadAsStoredAndSaveBackUnchanged) {
  const struct {
    const char* name;
    int SaverFramework::*field;
  } choices[] = {{"000_019", &SaverFramework::monitors}, {"000_020", &SaverFramework::pictureShape}};
  // Values are not clamped to the list: 7 stays 7, and 0xFFFFFFFF becomes -1 because the field is
  // signed.
  const struct {
    std::optional<std::uint32_t> stored;
    int loaded;
  } cases[] = {{std::nullopt, 1}, {0u, 0}, {1u, 1}, {7u, 7}, {0xFFFFFFFFu, -1}};  // missing first: saves plant it
  for (const auto& choice : choices) {
    for (const auto& c : cases) {
      SCOPED_TRACE(choice.name);
      if (c.stored) plantInteger(choice.name, *c.stored);
      GlyphRainEffect effect(effectServices(services));
      effect.loadOrSaveSettings(nullptr, 0, 0);
      EXPECT_EQ(effect.*choice.field, c.loaded);
      ASSERT_TRUE(effect.loadOrSaveSettings(nullptr, 1, 0));
      // The cast gives the stored bits back: -1 turns into 0xFFFFFFFF again, four bytes of FF.
      EXPECT_EQ(stored(choice.name)->data, littleEndian(static_cast<std::uint32_t>(c.loaded)));
    }
  }
}

// Every text of both tables planted longer than its field: each is read as far
// as it fits (a Unicode one in whole signs), and a save of what was loaded
// leaves every stored text as it was, byte for byte.
TEST_F(BulkStore, EveryTextTooLongForItsFieldIsReadAsFarAsItFitsAndSavedBackWhole) {
  GlyphRainEffect effect(effectServices(services));
  // The targets point into effect's own fields, so they show what each later load puts there, and
  // effect must outlive them.
  std::vector<ValueTarget> texts;
  // Runs parallel to texts; the comma in the loops below keeps both pushes under the one
  // condition.
  std::vector<int> numbers;
  for (const FrameworkSetting& row : frameworkSettings())
    if (row.target(effect).kind == ValueTarget::Kind::Text) texts.push_back(row.target(effect)), numbers.push_back(row.number);
  for (const GlyphRainSetting& row : glyphRainSettingsTable())
    if (row.target(effect.settings).kind == ValueTarget::Kind::Text)
      texts.push_back(row.target(effect.settings)), numbers.push_back(row.number);
  ASSERT_GE(texts.size(), 8u) << "music, two versions, two message lines, picture, face and signs";

  const std::string rain = "\xE9\x9B\xA8";  // one sign, three bytes
  std::vector<std::string> planted, expected;
  for (std::size_t i = 0; i < texts.size(); ++i) {
    const ValueTarget& target = texts[i];
    std::string text, kept;
    if (target.unicode) {
      while (text.size() < 1000) text += rain;
      // One byte is kept for the terminator and the rest rounded down to whole signs: a capacity
      // of 128 leaves 127 bytes, of which 126 hold 42 signs.
      kept = text.substr(0, static_cast<std::size_t>(target.capacity - 1) / 3 * 3);
    } else {
      // Each text starts one letter later than the one before, so a text that lands in the wrong
      // field is noticed.
      for (int k = 0; k < 1000; ++k) text.push_back(static_cast<char>('A' + (k + i) % 26));
      // As far as the field's bytes and its characters reach.
      const int characters = target.characters > 0 ? target.characters : target.capacity;
      // The smaller limit wins, less one for the terminator: capacity 260 with 128 characters
      // keeps 127. A character count of 0 sets no limit, and 259 are kept.
      kept = text.substr(0, static_cast<std::size_t>(std::min(target.capacity, characters) - 1));
    }
    // The extra byte stores the terminator along with the text.
    plant(valueName(0, numbers[i]), target.unicode ? value_type::kBinary : value_type::kText,
          std::vector<unsigned char>(text.c_str(), text.c_str() + text.size() + 1));
    planted.push_back(text);
    expected.push_back(kept);
  }

  ASSERT_TRUE(effect.loadOrSaveSettings(nullptr, 0, 0));
  for (std::size_t i = 0; i < texts.size(); ++i)
    EXPECT_EQ(std::string(static_cast<const char*>(texts[i].field)), expected[i]) << valueName(0, numbers[i]);

  // The fields now hold only the beginnings, so a save that simply wrote them out would shorten
  // every stored text.
  ASSERT_TRUE(effect.loadOrSaveSettings(nullptr, 1, 0));
  for (std::size_t i = 0; i < texts.size(); ++i) {
    const std::string name = valueName(0, numbers[i]);
    EXPECT_EQ(stored(name)->data, std::vector<unsigned char>(planted[i].c_str(), planted[i].c_str() + planted[i].size() + 1))
        << name;
  }
}

TEST_F(BulkStore, AFullLengthMusicPathIsReadWholeAndAChangedOneReplacesALongerOne) {
  GlyphRainEffect effect(effectServices(services));
  // With its terminator this text takes 260 bytes.
  plantText("000_017", std::string(259, 'y'));
  effect.loadOrSaveSettings(nullptr, 0, 0);
  EXPECT_EQ(std::string(effect.musicPath.c_str()), std::string(259, 'y'));

  plantText("000_017", std::string(300, 'x'));
  effect.loadOrSaveSettings(nullptr, 0, 0);
  // Once the field no longer holds what was loaded, the save must write it instead of keeping the
  // longer stored text.
  std::strcpy(effect.musicPath.data, "C:\\song.mp3");
  effect.loadOrSaveSettings(nullptr, 1, 0);
  EXPECT_EQ(stored("000_017")->data, (std::vector<unsigned char>{'C', ':', '\\', 's', 'o', 'n', 'g', '.', 'm', 'p', '3', 0}));
}

// The four bytes are taken over as they are; converting the integer's value would give 1073741824
// instead of 2.
TEST_F(BulkStore, ADwordUnderTheReservedFloatReadsItsBits) {
  plantInteger("000_005", 0x40000000u);  // the bits of 2.0f
  GlyphRainEffect effect(effectServices(services));
  effect.loadOrSaveSettings(nullptr, 0, 0);
  EXPECT_EQ(effect.reserved005, 2.0f);
}
