// Files of glyph options: what is written, that a file read back gives the
// same options, and that every kind of damaged, oversized or later file is
// refused with a message naming what is wrong, changing nothing.
#include "effect/GlyphOptionsFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <string>
#include <vector>

#include "../shell/SettingRowChecks.h"
#include "effect/CharacterSets.h"
#include "effect/ColorThemes.h"
#include "effect/GlowLook.h"
#include "effect/GlyphLooks.h"
#include "effect/GlyphModes.h"

using namespace setting_rows;

namespace {

// A test helper that returns a reference must return something even when the number is unknown. It
// records a failure and hands back the first row, since the ASSERT macros work only in functions
// returning void.
const GlyphRainSetting& rowOf(int number) {
  for (const GlyphRainSetting& row : glyphRainSettingsTable())
    if (row.number == number) return row;
  ADD_FAILURE() << "no row " << number;
  return glyphRainSettingsTable().front();
}

// Finds a row by the address it points at: each row's target is taken on the same settings object
// and compared with the member asked for. Gives -1 if no row edits that member.
int numberOfField(int GlyphRainSettings::*field) {
  GlyphRainSettings settings;
  for (const GlyphRainSetting& row : glyphRainSettingsTable())
    if (row.target(settings).field == &(settings.*field)) return row.number;
  return -1;
}

// Every row's field the same in both, the picture's path aside.
void expectSameOptions(GlyphRainSettings a, GlyphRainSettings b) {
  // Both settings are taken by value because a row's target hands out a writable pointer into the
  // object it is given.
  for (const GlyphRainSetting& row : glyphRainSettingsTable()) {
    // Reading a file must leave the path alone, so it may rightly differ between the two; callers
    // compare it on their own.
    if (row.target(a).field == a.picturePath) continue;
    SCOPED_TRACE(row.number);
    EXPECT_TRUE(sameValue(row.target(a), row.target(b)));
  }
}

// Settings with every option away from its default, texts that need escapes
// among them: quotes, a backslash, a tab, UTF-8 of other scripts and a byte of
// a code page that starts no UTF-8 sequence.
GlyphRainSettings unusualSettings() {
  GlyphRainSettings s;
  // Starts from a designed look and keeps its number, then changes options that look sets. The
  // file therefore names a look its other lines contradict, and reading it back works only if
  // those lines win.
  applyGlyphLook(*designedGlyphLooks()[2].data, s);
  s.look = designedGlyphLooks()[2].number;
  // Colours are packed with red in the lowest byte, so this one has red 0x56, green 0x34 and blue
  // 0x12, and a file shows it as #563412.
  s.baseColor = 0x00123456;
  s.colorTheme = kCustomTheme;
  s.fallSpeed = 2.35f;
  s.zoomSpeed = -42.5f;
  s.density = 123;
  std::snprintf(s.messageLine1, sizeof s.messageLine1, "%s", "Say \"hi\" \\ to\tall");
  // The lone byte E9 is followed by a space, so it starts no valid sequence. The number sign, the
  // equals sign and the percent sign must pass as plain text inside the quotes.
  std::snprintf(s.messageLine2, sizeof s.messageLine2, "%s", "caf\xE9 # = 100%");
  std::snprintf(s.fontName, sizeof s.fontName, "%s", "\xD0\x94\xD0\xB6");
  std::snprintf(s.fontSigns, sizeof s.fontSigns, "%s", "\xE6\x97\xA5\xF0\x9F\x8C\xA7 ab");
  s.fontWeight = 300;
  s.fontItalic = 1;
  s.fontSignsMirrored = 1;
  s.keepPictureColours = 1;
  s.lookEachRun = 1;
  s.glow = kGlowOff;
  std::snprintf(s.picturePath, sizeof s.picturePath, "%s", "C:\\Users\\someone\\signs.png");
  // Has to come after the packed colours are set, since the float triples are computed from them.
  s.unpackColors();
  return s;
}

// Needs text whose lines all end in CR LF, the last one too, as glyphOptionsFileText writes it.
// For "A\r\nB\r\n" the starts are 0 and 3, and the next, 6, is the size and ends the loop.
std::vector<std::string> linesOf(const std::string& text) {
  std::vector<std::string> lines;
  for (std::size_t start = 0; start < text.size();) {
    const std::size_t end = text.find("\r\n", start);
    lines.push_back(text.substr(start, end - start));
    start = end + 2;
  }
  return lines;
}

// `count` rain signs (U+96E8), three bytes of UTF-8 each.
std::string rainSigns(int count) {
  std::string signs;
  for (int i = 0; i < count; ++i) signs += "\xE9\x9B\xA8";
  return signs;
}

}  // namespace

// The format, written out once: files people keep and send hold these names
// and words, so a change here is a change of the format and its version.
TEST(GlyphOptionsFile, TheDefaultsAreWrittenAsNamedLines) {
  // Compares the whole text at once, so the order of the lines is fixed as well as the words.
  // Numbers come out in their shortest form, 1 and not 1.0, and a line ending follows the last
  // option too.
  EXPECT_EQ(glyphOptionsFileText(GlyphRainSettings()),
            "Glyph Rain look, version 1\r\n"
            "look = classic\r\n"
            "theme = classic\r\n"
            "base color = #64E175\r\n"
            "highlight color = #C8FFD9\r\n"
            "background color = #001800\r\n"
            "noise color = #000000\r\n"
            "character set = rain1\r\n"
            "3d glyphs = on\r\n"
            "density = 10000\r\n"
            "fall speed = 1\r\n"
            "zoom speed = 10\r\n"
            "sparks = on\r\n"
            "background noise = on\r\n"
            "background lines = on\r\n"
            "hallucinogenic mode = off\r\n"
            "glyph rotation = off\r\n"
            "glow = automatic\r\n"
            "message line 1 = \"Take a break,\"\r\n"
            "message line 2 = \"watch it rain.\"\r\n"
            "font = \"Arial\"\r\n"
            "font weight = 700\r\n"
            "font italic = off\r\n"
            "font signs = \"\"\r\n"
            "reversed signs = off\r\n"
            "own picture colors = off\r\n"
            "different look each run = off\r\n");
}

TEST(GlyphOptionsFile, HoldsEveryRowButThePicturesPath) {
  GlyphRainSettings settings;
  const std::span<const int> numbers = glyphOptionsFileNumbers();
  for (const GlyphRainSetting& row : glyphRainSettingsTable()) {
    SCOPED_TRACE(row.number);
    // Counting exactly one, rather than searching, also catches a row that is listed twice and
    // would be written on two lines, which the reader refuses as a name given again.
    const bool written = std::count(numbers.begin(), numbers.end(), row.number) == 1;
    EXPECT_EQ(written, row.target(settings).field != settings.picturePath);
  }
  // Together with the loop this rules out numbers that belong to no row: each row but one is
  // present once, so a stray number would make the sizes differ.
  EXPECT_EQ(numbers.size() + 1, glyphRainSettingsTable().size());
}

TEST(GlyphOptionsFile, ReadsBackWhatItWroteAndKeepsThePicture) {
  const GlyphRainSettings written = unusualSettings();
  const std::string text = glyphOptionsFileText(written);
  // In the file itself the line reads with a backslash before each inner quote, a doubled
  // backslash, and a backslash and t for the tab.
  EXPECT_NE(text.find("message line 1 = \"Say \\\"hi\\\" \\\\ to\\tall\""), std::string::npos) << text;
  // A byte that is not UTF-8 is written as the four characters \xE9, which keeps the file valid
  // UTF-8 and still gives the same byte back.
  EXPECT_NE(text.find("message line 2 = \"caf\\xE9 # = 100%\""), std::string::npos) << text;
  // Valid UTF-8 is written as it is, so names in other scripts stay readable in an editor.
  EXPECT_NE(text.find("font = \"\xD0\x94\xD0\xB6\""), std::string::npos) << text;
  EXPECT_EQ(text.find("signs.png"), std::string::npos) << "the picture's path stays on its computer";
  GlyphRainSettings read;
  // The reading side has its own picture path and an odd density: the path must survive the read
  // and the density must be replaced by 123.
  std::snprintf(read.picturePath, sizeof read.picturePath, "%s", "D:\\mine.png");
  read.density = 7;
  // An empty optional means the file was accepted; a value would be the refusal.
  ASSERT_FALSE(readGlyphOptionsFile(text, read).has_value());
  expectSameOptions(read, written);
  EXPECT_STREQ(read.picturePath, "D:\\mine.png");
  EXPECT_FLOAT_EQ(read.baseRgb.red, written.baseRgb.red) << "the colours are unpacked";
  EXPECT_FLOAT_EQ(read.baseRgb.blue, written.baseRgb.blue);
  // Writing what was read gives the same bytes, so exporting and importing again and again does
  // not drift.
  EXPECT_EQ(glyphOptionsFileText(read), text);
}

// A message line keeps as many characters of any script as the dialog lets one
// type (259), though in UTF-8 they take three times as many bytes.
TEST(GlyphOptionsFile, AMessageLineAsLongAsItsSettingHoldsComesBackInAnyScript) {
  GlyphRainSettings written;
  // The capacity is 260 characters, so this is 259 signs, or 777 bytes.
  const std::string line = rainSigns(GlyphRainSettings::kTextCapacity - 1);
  // The array has to hold the line and its closing zero, or snprintf would cut it and the test
  // would compare a shortened text.
  ASSERT_LT(line.size(), sizeof written.messageLine1);
  std::snprintf(written.messageLine1, sizeof written.messageLine1, "%s", line.c_str());
  GlyphRainSettings read;
  ASSERT_FALSE(readGlyphOptionsFile(glyphOptionsFileText(written), read).has_value());
  EXPECT_EQ(std::string(read.messageLine1), line);
}

// Each entry of each list by its own word and back, so a new entry without a word fails here.
TEST(GlyphOptionsFile, EveryEntryOfEveryListComesBack) {
  // For each number in each drop-down list, writes settings that hold it, reads them back and
  // compares. It gathers the written lines per list, to see that no two numbers share a word.
  struct ListOf {
    int number;
    std::vector<int> entries;
  };
  std::vector<ListOf> lists;
  for (const GlyphRainSetting& row : glyphRainSettingsTable()) {
    if (row.control.kind != ControlKind::DropDown) continue;
    ListOf list{row.number, {}};
    // The entries come from the same choices the control shows, so a list that grows is covered
    // without a change here.
    for (int i = 0; i < row.control.choices->count; ++i) list.entries.push_back(row.control.choices->entry(i).number);
    lists.push_back(list);
  }
  // The look and the glow are lists of the rows too.
  for (int number : {numberOfField(&GlyphRainSettings::look), numberOfField(&GlyphRainSettings::glow)})
    EXPECT_TRUE(std::any_of(lists.begin(), lists.end(), [&](const ListOf& list) { return list.number == number; }))
        << number;
  // Keeps the test from passing with little or nothing in the lists, should the rows stop being
  // marked as drop-downs.
  ASSERT_GE(lists.size(), 5u);
  for (const ListOf& list : lists) {
    std::vector<std::string> words;
    for (int entry : list.entries) {
      SCOPED_TRACE(std::to_string(list.number) + ": " + std::to_string(entry));
      GlyphRainSettings settings;
      // The target points into settings, so the assignment through it sets the option. The cast
      // holds because drop-down rows keep their choice in an int.
      const ValueTarget target = rowOf(list.number).target(settings);
      *static_cast<int*>(target.field) = entry;
      const std::string text = glyphOptionsFileText(settings);
      // This copy is preset to a number other than the entry, 1 for entry 0 and 0 for the rest, so
      // a reader that ignored the line could not pass by luck.
      GlyphRainSettings read;
      *static_cast<int*>(rowOf(list.number).target(read).field) = entry == 0 ? 1 : 0;
      ASSERT_FALSE(readGlyphOptionsFile(text, read).has_value());
      EXPECT_EQ(integerOf(rowOf(list.number).target(read)), entry);
      const std::vector<std::string> lines = linesOf(text);
      const std::span<const int> numbers = glyphOptionsFileNumbers();
      const auto place = std::find(numbers.begin(), numbers.end(), list.number) - numbers.begin();
      words.push_back(lines.at(static_cast<std::size_t>(place) + 1));
    }
    // Sorting puts equal lines side by side for adjacent_find. The lines of one list start with
    // the same name, so equal lines mean equal words.
    std::sort(words.begin(), words.end());
    EXPECT_EQ(std::adjacent_find(words.begin(), words.end()), words.end()) << "two entries share a word";
  }
}

// A stored value no option can take (hand-edited, damaged or of a later
// version) is written as the run takes it, so that the file reads back.
TEST(GlyphOptionsFile, WritesAnOddStoredValueAsTheRunTakesIt) {
  // These values would be refused if written as they stand, or would have no word: a density of
  // 45000, for one, is above the 30000 a file may hold. The writer has to bring each into range
  // first.
  GlyphRainSettings odd;
  odd.characterSet = 99;
  odd.glyphMode3D = -4;
  odd.glow = 12;
  odd.look = 40;
  odd.colorTheme = 77;
  odd.density = 45000;
  odd.fallSpeed = std::numeric_limits<float>::quiet_NaN();
  odd.zoomSpeed = -1000.0f;
  odd.sparks = 5;
  odd.fontWeight = 0;
  odd.noiseColor = 0xFF102030;
  const std::string text = glyphOptionsFileText(odd);
  GlyphRainSettings read;
  ASSERT_FALSE(readGlyphOptionsFile(text, read).has_value()) << text;
  // Compares which table entry the two numbers select, not the numbers: the odd one need not come
  // back, but the rain must look the same.
  EXPECT_EQ(&characterSetLook(read.characterSet), &characterSetLook(odd.characterSet));
  EXPECT_EQ(glyphModeLook(read.glyphMode3D).solidStreams, glyphModeLook(odd.glyphMode3D).solidStreams);
  EXPECT_EQ(glyphModeLook(read.glyphMode3D).mirrored, glyphModeLook(odd.glyphMode3D).mirrored);
  EXPECT_EQ(read.glyphMode3D, kGlyphMode3DEnabled);
  // The strength depends on the renderer's name, so one name alone could agree by chance. A
  // software renderer and a graphics card are both tried.
  for (const char* renderer : {"llvmpipe (LLVM 15.0.6, 256 bits)", "Radeon RX 7600"})
    EXPECT_EQ(glowStrengthFor(read.glow, renderer), glowStrengthFor(odd.glow, renderer));
  EXPECT_EQ(read.look, kCustomLook);
  EXPECT_EQ(themeColors(read.colorTheme), nullptr) << "no theme's colours, as for the odd number";
  EXPECT_EQ(read.density, odd.densityInUse());
  // Not-a-number fails every comparison, so it could slip through a plain range check; it has to
  // end up at the minimum, 0.1. The comparison is exact, so the text must also read back to the
  // very same float.
  EXPECT_EQ(read.fallSpeed, kFallSpeedRange.minimum);
  EXPECT_EQ(read.zoomSpeed, odd.zoomSpeedInUse());
  // Any flag that is not zero counts as on, and reading gives a clean 1 instead of the 5.
  EXPECT_EQ(read.sparks, 1);
  EXPECT_EQ(read.fontWeight, static_cast<int>(kFontWeightRange.minimum));
  // The top byte has no place in the six digits. 0xFF102030 is written as #302010 and comes back
  // without the FF.
  EXPECT_EQ(read.noiseColor, 0x00102030u);
}

// A file trimmed by hand, or of an earlier version that had fewer options:
// what it leaves out takes its default, whatever was set before.
TEST(GlyphOptionsFile, WhatAFileLeavesOutTakesItsDefault) {
  // Starting from settings with nothing at its default makes any option the reader forgets to
  // reset visible.
  GlyphRainSettings settings = unusualSettings();
  ASSERT_FALSE(readGlyphOptionsFile("Glyph Rain look, version 1\n"
                                    "density = 2500\n",
                                    settings)
                   .has_value());
  // The look is compared too: the file names none, so it stays at the default, Classic, although a
  // density of 2500 is not Classic's.
  GlyphRainSettings expected;
  expected.density = 2500;
  expectSameOptions(settings, expected);
  EXPECT_STREQ(settings.picturePath, unusualSettings().picturePath);
}

// A file that names a designed look and leaves out options it sets gives that
// look's values for them, so that "look = storm" alone gives the storm.
TEST(GlyphOptionsFile, WhatAFileNamingALookLeavesOutTakesTheLooksValue) {
  GlyphRainSettings settings = unusualSettings();
  ASSERT_FALSE(readGlyphOptionsFile("Glyph Rain look, version 1\nlook = storm\nmessage line 1 = \"Hi\"\n", settings)
                   .has_value());
  // The look's number is taken from what was read, because the test knows only the word for it.
  const GlyphLook* storm = glyphLookOf(settings.look);
  ASSERT_NE(storm, nullptr);
  // Classic is the default, and defaults hold it, so without this check the next one could pass on
  // a file whose look line was ignored.
  EXPECT_NE(settings.look, kClassicLook);
  EXPECT_TRUE(holdsGlyphLook(settings, *storm));
  EXPECT_STREQ(settings.messageLine1, "Hi");
  EXPECT_EQ(settings.fontWeight, GlyphRainSettings().fontWeight) << "an option no look sets takes its default";

  // Reads into the settings left by the file before; the density of 123 has to override the
  // look's, while options the file omits still come from the look.
  ASSERT_FALSE(readGlyphOptionsFile("Glyph Rain look, version 1\nlook = storm\ndensity = 123\n", settings).has_value());
  EXPECT_EQ(settings.density, 123) << "what the file gives wins over the look";
  EXPECT_EQ(settings.glyphMode3D, storm->glyphMode3D);
  EXPECT_FALSE(holdsGlyphLook(settings, *storm));
}

// What a person may do to a file in an editor: a byte order mark, LF or CR LF,
// blank lines, comments, blanks around the sign, capitals.
TEST(GlyphOptionsFile, TakesAFileAsAnEditorMaySaveIt) {
  // The text mixes both line endings on purpose, has a comment and a blank line, uses a tab before
  // the sign, and ends without a line ending, so the last line must be taken as well.
  GlyphRainSettings settings;
  ASSERT_FALSE(readGlyphOptionsFile("\xEF\xBB\xBF"
                                    "Glyph Rain look, version 1  \r\n"
                                    "\r\n"
                                    "# my favourite\n"
                                    "   Character Set\t=   INVADERS  \r\n"
                                    "Theme=Ice Blue\n"
                                    "noise color = #a0B1c2",
                                    settings)
                   .has_value());
  EXPECT_EQ(settings.characterSet, kInvaders);
  EXPECT_EQ(settings.colorTheme, kIceBlueTheme);
  // The digits run red, green, blue and the packed value the other way: #a0B1c2 gives red A0 in
  // the lowest byte and blue C2 in the third.
  EXPECT_EQ(settings.noiseColor, 0x00C2B1A0u);
  EXPECT_FLOAT_EQ(settings.noiseRgb.red, 0xA0 / 255.0f);
}

// Each refusal names the file, the line and what is wrong, and says that
// nothing was changed; the settings are left exactly as they were.
TEST(GlyphOptionsFile, RefusesADamagedOversizedOrLaterFileAndChangesNothing) {
  const std::string head = "Glyph Rain look, version 1\r\n";
  // One character more than fits, 260 against 259. The case with rain signs has as many characters
  // but 780 bytes, and must be told the same count, so the limit is on characters.
  const std::string longText(GlyphRainSettings::kTextCapacity, 'x');
  const struct {
    std::string file;
    // Some files could be faulted twice, and the order of checks decides. Version 2 with an
    // unknown name must be called a later version, since the name may be valid there, and a
    // version number too big for a 32-bit int is still a later version rather than a broken
    // header.
    GlyphOptionsFault fault;
    // Counted from 1. The oversized file has 0, as the fault lies in no single line. It is the
    // 28-byte header plus 65536 signs, 65564 bytes, told as 65 KB: rounding up keeps the message
    // from saying 64 KB is over a limit of 64 KB.
    int line;
    // Fragments the message must contain, so the wording around them may change without touching
    // this table.
    std::vector<std::string> said;
  } cases[] = {
      {"", GlyphOptionsFault::NotOptions, 1, {"holds no glyph options", "\"Glyph Rain look, version 1\""}},
      {"look = storm\r\n", GlyphOptionsFault::NotOptions, 1, {"its first line must be"}},
      {"Glyph Rain look, version 0\r\n", GlyphOptionsFault::NotOptions, 1, {"holds no glyph options"}},
      {"Glyph Rain look, version one\r\n", GlyphOptionsFault::NotOptions, 1, {"holds no glyph options"}},
      {"Glyph Rain look, version 2\r\nsparkle = lots\r\n", GlyphOptionsFault::LaterVersion, 1,
       {"made by a later version of Glyph Rain", "of version 2", "up to version 1", "Please update"}},
      {"Glyph Rain look, version 99999999999\r\n", GlyphOptionsFault::LaterVersion, 1,
       {"made by a later version", "version 99999999999"}},
      {head + "density = 5\r\nglow = \xC3(\r\n", GlyphOptionsFault::NotUtf8, 3, {"Line 3 of \"C:\\f.txt\" is not UTF-8 text."}},
      {head + "density 5\r\n", GlyphOptionsFault::NotNameValue, 2, {"Line 2", "is not of the form \"name = value\""}},
      {head + " = 5\r\n", GlyphOptionsFault::NotNameValue, 2, {"Line 2", "\"name = value\""}},
      {head + "\r\nsparkle = lots\r\n", GlyphOptionsFault::UnknownName, 3,
       {"Line 3 of \"C:\\f.txt\" names \"sparkle\", which is none of the glyph options."}},
      {head + "density = 5\r\nglow = off\r\nDensity = 6\r\n", GlyphOptionsFault::NameAgain, 4,
       {"Line 4", "sets density again, which line 2 sets already."}},
      {head + "sparks = yes\r\n", GlyphOptionsFault::NotOnOff, 2, {"the value of sparks must be on or off."}},
      {head + "glow = dazzling\r\n", GlyphOptionsFault::NotAWord, 2,
       {"the value of glow must be one of off, soft, strong, automatic."}},
      {head + "character set = Rain1 \"x\"\r\n", GlyphOptionsFault::NotAWord, 2, {"must be one of rain1, rain2,"}},
      {head + "density = 30001\r\n", GlyphOptionsFault::NotAWholeNumber, 2,
       {"Line 2 of \"C:\\f.txt\": the value of density must be a whole number from 0 to 30000."}},
      {head + "density = 12.5\r\n", GlyphOptionsFault::NotAWholeNumber, 2, {"whole number from 0 to 30000"}},
      {head + "density = \r\n", GlyphOptionsFault::NotAWholeNumber, 2, {"whole number from 0 to 30000"}},
      {head + "font weight = 1001\r\n", GlyphOptionsFault::NotAWholeNumber, 2, {"font weight", "from 1 to 1000"}},
      {head + "fall speed = 0.05\r\n", GlyphOptionsFault::NotANumber, 2, {"fall speed must be a number from 0.1 to 10."}},
      {head + "fall speed = 1,5\r\n", GlyphOptionsFault::NotANumber, 2, {"from 0.1 to 10"}},
      {head + "zoom speed = nan\r\n", GlyphOptionsFault::NotANumber, 2, {"zoom speed must be a number from -100 to 100."}},
      {head + "zoom speed = inf\r\n", GlyphOptionsFault::NotANumber, 2, {"from -100 to 100"}},
      {head + "base color = #12345\r\n", GlyphOptionsFault::NotAColor, 2, {"base color", "such as #64E175."}},
      {head + "noise color = #GG0000\r\n", GlyphOptionsFault::NotAColor, 2, {"six hexadecimal digits"}},
      {head + "message line 1 = hello\r\n", GlyphOptionsFault::NotAText, 2, {"message line 1 must be a text in double quotes"}},
      {head + "message line 1 = \"say \"hi\"\"\r\n", GlyphOptionsFault::NotAText, 2, {"double quotes"}},
      {head + "message line 1 = \"bad \\q\"\r\n", GlyphOptionsFault::NotAText, 2, {"double quotes"}},
      {head + "message line 1 = \"cut \\x00 here\"\r\n", GlyphOptionsFault::NotAText, 2, {"double quotes"}},
      {head + "message line 1 = \"ends \\\"\r\n", GlyphOptionsFault::NotAText, 2, {"double quotes"}},
      {head + "message line 2 = \"" + longText + "\"\r\n", GlyphOptionsFault::TextTooManyCharacters, 2,
       {"the text of message line 2 is too long: it holds 260 characters, and message line 2 holds at most 259."}},
      {head + "message line 1 = \"" + rainSigns(GlyphRainSettings::kTextCapacity) + "\"\r\n",
       GlyphOptionsFault::TextTooManyCharacters, 2, {"it holds 260 characters, and message line 1 holds at most 259."}},
      {head + std::string(kGlyphOptionsFileMaxBytes, '#'), GlyphOptionsFault::TooLarge, 0,
       {"The file \"C:\\f.txt\" is too large for glyph options: it holds 65 KB", "at most 64 KB."}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file.substr(0, 120));
    // Several files have a good line before the bad one, such as density = 5. The density must
    // still be 123 afterwards, so the reader may not store anything in the caller's settings
    // before the whole file has passed.
    GlyphRainSettings settings = unusualSettings();
    const std::optional<GlyphOptionsRefusal> refusal = readGlyphOptionsFile(c.file, settings);
    ASSERT_TRUE(refusal.has_value());
    EXPECT_EQ(refusal->fault, c.fault);
    EXPECT_EQ(refusal->line, c.line);
    const std::string message = glyphOptionsRefusalText(*refusal, "C:\\f.txt");
    for (const std::string& part : c.said) EXPECT_NE(message.find(part), std::string::npos) << message;
    EXPECT_NE(message.find("\"C:\\f.txt\""), std::string::npos) << message;
    const std::string note = "\n\nNo option was changed.";
    // The smaller of the two lengths is subtracted, so a message shorter than the note fails the
    // comparison instead of making substr start out of range.
    EXPECT_EQ(message.substr(message.size() - std::min(message.size(), note.size())), note) << message;
    expectSameOptions(settings, unusualSettings());
    EXPECT_STREQ(settings.picturePath, unusualSettings().picturePath);
  }
}

// A name a hostile file makes very long is shown cut, never whole.
TEST(GlyphOptionsFile, ShowsOnlyTheStartOfAVeryLongUnknownName) {
  GlyphRainSettings settings;
  // The name is 5003 bytes long and ends in a three-byte character; the bound below covers the
  // whole message, so the sentence around the name has to fit in it too.
  const std::string name = std::string(5000, 'n') + "\xE2\x82\xAC";
  const std::optional<GlyphOptionsRefusal> refusal =
      readGlyphOptionsFile("Glyph Rain look, version 1\n" + name + " = 1\n", settings);
  ASSERT_TRUE(refusal.has_value());
  EXPECT_EQ(refusal->fault, GlyphOptionsFault::UnknownName);
  EXPECT_LT(glyphOptionsRefusalText(*refusal, "f").size(), 200u);
}

TEST(GlyphOptionsFile, TellsAFileThatCouldNotBeReadOrWritten) {
  // Only the fault is given, the other members keep their defaults: these two faults concern the
  // file as a whole and are told without a line.
  EXPECT_EQ(glyphOptionsRefusalText({GlyphOptionsFault::Unreadable}, "C:\\gone.txt"),
            "The file \"C:\\gone.txt\" cannot be read: it is not there, or it cannot be opened.\n\nNo option was changed.");
  const std::string unwritten = glyphOptionsRefusalText({GlyphOptionsFault::Unwritable}, "C:\\locked\\a.txt");
  // Searching backwards from position 0 can match only at the very start, so this tests how the
  // message begins.
  EXPECT_EQ(unwritten.rfind("The glyph options cannot be written to \"C:\\locked\\a.txt\"", 0), 0u) << unwritten;
  EXPECT_EQ(unwritten.find("No option was changed"), std::string::npos) << "an export changes no option";
}
