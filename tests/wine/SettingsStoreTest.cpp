// The settings store against the real registry: a driver program saves and loads
// through it, and Wine's own reg tool plants and reads the values.
#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "../support/StoredSettingsGolden.h"
#include "base/ProductTexts.h"
#include "support/CapturedProcess.h"
#include "support/ConfigDialogDriver.h"
#include "support/SaverProcess.h"
#include "support/SettingNumbers.h"

using wine_test::numberOf;
using wine_test::runCaptured;

namespace {

// The HKCU prefix is only for command lines of the reg tool; the direct registry calls below pass
// the root as its own argument and the bare path after it.
const std::string kKey = "HKCU\\" + plainText(texts::kSettingsKeyPath);

// Both the start and the exit code are checked without stopping the test, so the caller still gets
// the output to compare. The quotes around the path keep a directory with spaces in one piece.
std::string runDriver(const std::string& arguments, DWORD expectedExit = 0) {
  auto run = runCaptured("\"" + wine_test::besideTestProgram("settings_store_driver.exe") + "\" " + arguments, 20000);
  EXPECT_TRUE(run.started);
  EXPECT_EQ(run.exitCode, expectedExit) << arguments << "\n" << run.output;
  return run.output;
}

// The /f switch overwrites an existing value without a question, which would otherwise leave the
// tool waiting for an answer. A failed ASSERT leaves only this helper; the calling test goes on.
// The data goes between quotes, so it must not contain any.
void regAdd(const std::string& name, const std::string& type, const std::string& data) {
  auto run = runCaptured("reg add \"" + kKey + "\" /v " + name + " /t " + type + " /d \"" + data + "\" /f", 20000);
  ASSERT_EQ(run.exitCode, 0u) << run.output;
}

// "name=value" lines to a map.
std::map<std::string, std::string> fieldsOf(const std::string& output) {
  std::map<std::string, std::string> fields;
  std::istringstream lines(output);
  for (std::string line; std::getline(lines, line);) {
    // Only the first equals sign splits the line, so a value may contain more of them. Lines
    // without one are skipped, and a repeated name keeps its last value.
    const auto equals = line.find('=');
    if (equals != std::string::npos) fields[line.substr(0, equals)] = line.substr(equals + 1);
  }
  return fields;
}

struct RegEntry {
  std::string type, data;
};

// Parses "reg query" output: "    NAME    TYPE    DATA" lines.
std::map<std::string, RegEntry> regQuery() {
  auto run = runCaptured("reg query \"" + kKey + "\"", 20000);
  EXPECT_EQ(run.exitCode, 0u) << run.output;
  std::map<std::string, RegEntry> entries;
  std::istringstream lines(run.output);
  for (std::string line; std::getline(lines, line);) {
    // Value lines are indented by four spaces; the line naming the key and the blank lines are
    // not, and drop out here.
    if (line.rfind("    ", 0) != 0) continue;
    // The search starts behind the indent. For "    000_017    REG_SZ    x" typeStart is 11 and
    // dataStart 21, which gives the name 7 characters from position 4 and the type 6 characters
    // from position 15.
    const auto typeStart = line.find("    ", 4);
    const auto dataStart = line.find("    ", typeStart + 4);
    if (typeStart == std::string::npos) continue;
    const std::string name = line.substr(4, typeStart - 4);
    // An empty text may come without the second separator; the rest of the line is then the type.
    // Otherwise the data is everything behind the separator, further runs of spaces included.
    if (dataStart == std::string::npos) {
      entries[name] = {line.substr(typeStart + 4), ""};
    } else {
      entries[name] = {line.substr(typeStart + 4, dataStart - typeStart - 4), line.substr(dataStart + 4)};
    }
  }
  return entries;
}

// Passing no buffer makes the registry report just the size, in bytes and with any stored
// terminator. A missing key gives 0, which differs from the 1 byte of an empty text.
DWORD storedByteCount(const char* name) {
  HKEY key = nullptr;
  if (RegOpenKeyExA(HKEY_CURRENT_USER, plainText(texts::kSettingsKeyPath).c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS)
    return 0;
  DWORD size = 0;
  RegQueryValueExA(key, name, nullptr, nullptr, nullptr, &size);
  RegCloseKey(key);
  return size;
}

// Opening a key does not create it, so asking leaves the state under test unchanged.
bool settingsKeyExists() {
  HKEY key = nullptr;
  if (RegOpenKeyExA(HKEY_CURRENT_USER, plainText(texts::kSettingsKeyPath).c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS)
    return false;
  RegCloseKey(key);
  return true;
}

}  // namespace

TEST(SettingsStore, SavedDefaultsShowTheirRegistryTypesAndData) {
  wine_test::deleteSettingsKey();
  runDriver("save-defaults");

  const std::string line1 = plainText(texts::kDefaultMessageLine1);
  const std::vector<GoldenValue> expected = savedDefaults();
  const auto actual = regQuery();
  ASSERT_EQ(actual.size(), expected.size());
  for (const GoldenValue& entry : expected) {
    SCOPED_TRACE(entry.name);
    auto found = actual.find(entry.name);
    ASSERT_NE(found, actual.end());
    EXPECT_EQ(found->second.type, entry.type);
    EXPECT_EQ(found->second.data, entry.data);
  }
  // Texts are stored as their characters and one terminator.
  EXPECT_EQ(storedByteCount("000_017"), 1u);
  EXPECT_EQ(storedByteCount("000_075"), 1u);
  EXPECT_EQ(storedByteCount("000_114"), line1.size() + 1);
}

// Texts an earlier version stored through the ANSI functions, in the system's
// code page (this process's; CTest runs this test under German and Japanese
// locales too, whose code pages are 1252 and 932): the store reads them as they
// were meant, in UTF-8, and a save keeps them so that the ANSI functions read
// the same bytes again.
TEST(SettingsStore, TextsAnEarlierVersionStoredInTheCodePageReadBackTheSame) {
  const struct {
    UINT codePage;
    std::string ansi;
    std::string utf8;
  } samples[] = {
      {1252, "Gr\xFC\xDF" "e", "Gr\xC3\xBC\xC3\x9F" "e"},      // Grüße
      {932, "\x89\xB9\x8A\x79", "\xE9\x9F\xB3\xE6\xA5\xBD"},  // 音楽 in Shift-JIS
      {936, "\xD3\xEA", "\xE9\x9B\xA8"},                       // 雨 in GBK
      {949, "\xBA\xF1", "\xEB\xB9\x84"},                       // 비 in the Korean code page
  };
  char expected[16] = {};
  if (GetEnvironmentVariableA("GLYPHRAIN_EXPECTED_CODE_PAGE", expected, sizeof expected) > 0) {
    ASSERT_EQ(GetACP(), static_cast<UINT>(std::atoi(expected))) << "the locale CTest asked for";
  }
  const auto sample = std::find_if(std::begin(samples), std::end(samples),
                                   [](const auto& s) { return s.codePage == GetACP(); });
  ASSERT_NE(sample, std::end(samples)) << "no sample for code page " << GetACP();
  const struct {
    const char* field;
    int number;
    std::string ansi;
    std::string utf8;
  } texts[] = {
      {"messageLine1", numberOf(&GlyphRainSettings::messageLine1), sample->ansi + " 1", sample->utf8 + " 1"},
      {"musicPath", numberOf(&SaverFramework::musicPath), "C:\\" + sample->ansi + ".mp3", "C:\\" + sample->utf8 + ".mp3"},
      {"picturePath", numberOf(&GlyphRainSettings::picturePath), "C:\\" + sample->ansi + ".png",
       "C:\\" + sample->utf8 + ".png"},
  };
  wine_test::deleteSettingsKey();
  for (const auto& text : texts) wine_test::stored::putText(text.number, text.ansi);  // RegSetValueExA, as before

  const auto fields = fieldsOf(runDriver("load"));
  for (const auto& text : texts) EXPECT_EQ(fields.at(text.field), text.utf8) << text.field;
  runDriver("resave");
  for (const auto& text : texts) {
    EXPECT_EQ(wine_test::stored::text(text.number), text.ansi) << text.field << " through the ANSI function";
    EXPECT_EQ(wine_test::stored::utf8Text(text.number), text.utf8) << text.field << " through the wide function";
  }
}

TEST(SettingsStore, PlantedMisfitsLoadWithoutHarm) {
  wine_test::deleteSettingsKey();
  const std::string fullBuffer(2 * 260, '4');  // 260 bytes of 'D' and no terminator
  struct Plant {
    const char* name;
    const char* type;
    std::string data;
    const char* field;
    std::string loaded;
  } plants[] = {
      {"000_017", "REG_SZ", std::string(300, 'x'), "musicPath", std::string(259, 'x')},  // too long: as far as it fits
      {"000_075", "REG_SZ", std::string(40, 'v'), "latestVersion", std::string(31, 'v')},
      {"000_076", "REG_SZ", std::string(31, 'w'), "notifiedVersion", std::string(31, 'w')},
      {"000_005", "REG_DWORD", "0x40000000", "reserved005", "2"},  // the bits of 2.0
      {"000_018", "REG_BINARY", "0500", "targetFrameRate", "5"},   // 2 bytes, zero-extended
      {"000_011", "REG_DWORD", "0xFFFFFFFF", "modeRefresh", "-1"},
      {"000_100", "REG_BINARY", "0102030405060708", "glyphMode3D", "1"},  // too long: default
      {"000_112", "REG_BINARY", "00000000", "fallSpeed", "0.100000001"},  // 0.0 becomes 0.1
      {"000_113", "REG_BINARY", "0000", "zoomSpeed", "0"},
      {"000_114", "REG_BINARY", fullBuffer, "messageLine1", std::string(259, 'D')},
      {"000_115", "REG_DWORD", "0x44434241", "messageLine2", "ABCD"},
  };
  for (const Plant& p : plants) regAdd(p.name, p.type, p.data);

  const auto fields = fieldsOf(runDriver("load"));
  for (const Plant& p : plants) {
    SCOPED_TRACE(p.name);
    ASSERT_TRUE(fields.count(p.field));
    EXPECT_EQ(fields.at(p.field), p.loaded);
  }
  // Values that were not planted keep their defaults.
  EXPECT_EQ(fields.at("density"), "10000");
  EXPECT_EQ(fields.at("supportPowerDown"), "1");
  EXPECT_EQ(fields.at("messageLine2").size(), 4u);
}

TEST(SettingsStore, SingleReadNeverCreatesTheKeyAndSeesThePresenceOfTheMarker) {
  wine_test::deleteSettingsKey();
  // This read has to come while no key exists; the check after it shows that reading did not
  // create one. A missing value is reported as -1 together with found=0.
  EXPECT_EQ(runDriver("read-single 78"), "found=0 value=-1\n");
  EXPECT_FALSE(settingsKeyExists());

  runDriver("load");  // a bulk load leaves an empty key behind
  EXPECT_TRUE(settingsKeyExists());
  // The bulk load falls back to defaults without writing them. The query needs the key to exist,
  // as the tool fails on a missing one.
  EXPECT_TRUE(regQuery().empty());
  EXPECT_EQ(runDriver("read-single 78"), "found=0 value=-1\n");

  // Zero is planted on purpose: the marker counts by being there, so found must turn to 1 although
  // the value is 0.
  regAdd("000_078", "REG_DWORD", "0");
  EXPECT_EQ(runDriver("read-single 78"), "found=1 value=0\n");
}

TEST(SettingsStore, SingleTextWriteStoresTheWholeVersionBuffer) {
  wine_test::deleteSettingsKey();
  // The text "2.1" needs 4 bytes with its terminator, yet 32 are stored, the size given as the
  // last argument. The bulk save differs: it stores just the characters and one terminator.
  EXPECT_EQ(runDriver("write-version 75 2.1 32"), "found=1 text=2.1\n");
  EXPECT_EQ(storedByteCount("000_075"), 32u);
  const auto entries = regQuery();
  ASSERT_TRUE(entries.count("000_075"));
  EXPECT_EQ(entries.at("000_075").type, "REG_SZ");
}
