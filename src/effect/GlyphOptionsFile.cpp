/*
 * Turns the glyph settings into a text file of "name = value" lines and back. One table,
 * kOptionLines, drives both directions: each line ties a setting's row number to its name and to
 * the form its value takes, which valueText writes and takeValue reads. Reading works on a fresh
 * copy of the settings and stops at the first fault, so the caller's settings change only when the
 * whole file is accepted. A fault travels back as a refusal record, which glyphOptionsRefusalText
 * later words for the user from the same table.
 */
#include "effect/GlyphOptionsFile.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <span>
#include <vector>

#include "base/EncodedText.h"
#include "base/ProductTexts.h"
#include "base/TextPlaces.h"
#include "base/UnicodeText.h"
#include "effect/CharacterSets.h"
#include "effect/ColorThemes.h"
#include "effect/GlowLook.h"
#include "effect/GlyphLooks.h"
#include "effect/GlyphModes.h"

namespace {

// How long a text of the file is, and the most it may be, both counting its
// terminator, in the unit its setting is limited by: UTF-16 units (what Windows
// and the dialog call characters) for a setting that keeps so many characters
// of any script (a message line: 260), else bytes of UTF-8.
struct TextLength {
  std::size_t length;
  std::size_t limit;
};
// A target with a character limit is measured in UTF-16 units, any other in bytes: a two-byte
// letter such as "é" gives a length of 2 in the first case and 3 in the second, terminator
// included.
TextLength fileTextLength(const ValueTarget& target, std::string_view text) {
  if (target.characters > 0) return {utf16OfUtf8(text).size() + 1, static_cast<std::size_t>(target.characters)};
  return {text.size() + 1, static_cast<std::size_t>(target.capacity)};
}

// A list's entry by the word the file writes for it.
struct NamedNumber {
  int number;
  const char* word;  // packed product text
};

struct WordList {
  std::span<const NamedNumber> words;
  // Serves writing only: a word the list does not have is refused when a file is read, not
  // replaced by this.
  int unknownAs;  // what a stored number no entry has is read as (each list's header says so)
};

constexpr NamedNumber kOnOffWords[] = {{0, texts::kOptionWordOff.c_str()}, {1, texts::kOptionWordOn.c_str()}};

constexpr NamedNumber kCharacterSetWords[] = {
    {kRain1, texts::kOptionWordRain1.c_str()},         {kRain2, texts::kOptionWordRain2.c_str()},
    {kBinary, texts::kOptionWordBinary.c_str()},       {kAllChars, texts::kOptionWordAllChars.c_str()},
    {kNumeric, texts::kOptionWordNumeric.c_str()},     {kSymbols, texts::kOptionWordSymbols.c_str()},
    {kAlphabet, texts::kOptionWordAlphabet.c_str()},   {kAlphaNumeric, texts::kOptionWordAlphaNumeric.c_str()},
    {kInvaders, texts::kOptionWordInvaders.c_str()},   {kOwnPicture, texts::kOptionWordPicture.c_str()},
    {kInstalledFont, texts::kOptionWordFont.c_str()},
};
constexpr WordList kCharacterSetList{kCharacterSetWords, kAllChars};  // drawn as "All chars"

constexpr NamedNumber kGlyphModeWords[] = {
    {kGlyphMode3DDisable, texts::kOptionWordOff.c_str()},
    {kGlyphMode3DEnabled, texts::kOptionWordOn.c_str()},
    {kGlyphMode3DMirrory, texts::kOptionWordMirrory.c_str()},
};
constexpr WordList kGlyphModeList{kGlyphModeWords, kGlyphMode3DEnabled};

constexpr NamedNumber kThemeWords[] = {
    {kClassicTheme, texts::kOptionWordClassic.c_str()},   {kAmberTheme, texts::kOptionWordAmber.c_str()},
    {kIceBlueTheme, texts::kOptionWordIceBlue.c_str()},   {kCrimsonTheme, texts::kOptionWordCrimson.c_str()},
    {kVioletTheme, texts::kOptionWordViolet.c_str()},     {kWhiteOnBlackTheme, texts::kOptionWordWhiteOnBlack.c_str()},
    {kCustomTheme, texts::kOptionWordCustom.c_str()},
};
constexpr WordList kThemeList{kThemeWords, kCustomTheme};  // no theme's colours: the colours as they are

constexpr NamedNumber kGlowWords[] = {
    {kGlowOff, texts::kOptionWordOff.c_str()},
    {kGlowSoft, texts::kOptionWordSoft.c_str()},
    {kGlowStrong, texts::kOptionWordStrong.c_str()},
    {kGlowAutomatic, texts::kOptionWordAutomatic.c_str()},
};
constexpr WordList kGlowList{kGlowWords, kGlowAutomatic};

// The bare numbers are those of the designed looks in GlyphLooks.cpp. A look added there needs its
// word here too, or valueText writes it as "Custom".
constexpr NamedNumber kLookWords[] = {
    {kCustomLook, texts::kOptionWordCustom.c_str()}, {kClassicLook, texts::kOptionWordClassic.c_str()},
    {2, texts::kOptionWordDrizzle.c_str()},          {3, texts::kOptionWordStorm.c_str()},
    {4, texts::kOptionWordTerminal.c_str()},         {5, texts::kOptionWordArcade.c_str()},
};
constexpr WordList kLookList{kLookWords, kCustomLook};  // no designed look's number: "Custom"

// The fallback is not reached in practice, since valueText turns the stored number into 0 or 1
// before it searches the words.
constexpr WordList kOnOffList{kOnOffWords, 1};  // a switch is on when it is not 0

// The form also fixes the type behind the setting's untyped field pointer: a float for Number, a
// character array for Text and an int for the others. A wrong form in kOptionLines would read and
// write the field as the wrong type.
enum class Form { OnOff, Word, WholeNumber, Number, Color, Text };

// One line of the file: the setting's row, the name it goes by and how its value is written.
struct OptionLine {
  int number;         // the row's value number
  const char* name;   // packed product text
  Form form;
  const WordList* words = nullptr;        // Form::Word
  const SettingRange* ownRange = nullptr;  // a number whose row has no slider
};

// The file's order: the look, its colours, the glyphs and their motion, the
// effects, the texts, the font's set and the picture's colours.
constexpr OptionLine kOptionLines[] = {
    {31, texts::kOptionNameLook.c_str(), Form::Word, &kLookList},
    {23, texts::kOptionNameTheme.c_str(), Form::Word, &kThemeList},
    {103, texts::kOptionNameBaseColor.c_str(), Form::Color},
    {104, texts::kOptionNameHighlightColor.c_str(), Form::Color},
    {105, texts::kOptionNameBackgroundColor.c_str(), Form::Color},
    {106, texts::kOptionNameNoiseColor.c_str(), Form::Color},
    {111, texts::kOptionNameCharacterSet.c_str(), Form::Word, &kCharacterSetList},
    {100, texts::kOptionNameGlyphMode3D.c_str(), Form::Word, &kGlyphModeList},
    {107, texts::kOptionNameDensity.c_str(), Form::WholeNumber},
    {112, texts::kOptionNameFallSpeed.c_str(), Form::Number},
    {113, texts::kOptionNameZoomSpeed.c_str(), Form::Number},
    {101, texts::kOptionNameSparks.c_str(), Form::OnOff},
    {102, texts::kOptionNameBackgroundNoise.c_str(), Form::OnOff},
    {108, texts::kOptionNameBackgroundLines.c_str(), Form::OnOff},
    {109, texts::kOptionNameHallucinogenic.c_str(), Form::OnOff},
    {110, texts::kOptionNameGlyphRotation.c_str(), Form::OnOff},
    {30, texts::kOptionNameGlow.c_str(), Form::Word, &kGlowList},
    {114, texts::kOptionNameMessageLine1.c_str(), Form::Text},
    {115, texts::kOptionNameMessageLine2.c_str(), Form::Text},
    {25, texts::kOptionNameFont.c_str(), Form::Text},
    {26, texts::kOptionNameFontWeight.c_str(), Form::WholeNumber, nullptr, &kFontWeightRange},
    {27, texts::kOptionNameFontItalic.c_str(), Form::OnOff},
    {28, texts::kOptionNameFontSigns.c_str(), Form::Text},
    {29, texts::kOptionNameFontSignsMirrored.c_str(), Form::OnOff},
    {33, texts::kOptionNameKeepPictureColours.c_str(), Form::OnOff},
    {32, texts::kOptionNameLookEachRun.c_str(), Form::OnOff},
};

// Derived from kOptionLines at compile time, so that the numbers cannot drift from the lines the
// file really has.
constexpr auto kFileNumbers = [] {
  std::array<int, std::size(kOptionLines)> numbers{};
  for (std::size_t i = 0; i < numbers.size(); ++i) numbers[i] = kOptionLines[i].number;
  return numbers;
}();

const GlyphRainSetting& rowOf(int number) {
  for (const GlyphRainSetting& row : glyphRainSettingsTable())
    if (row.number == number) return row;
  return glyphRainSettingsTable().front();  // never: a test walks every line's row
}

const SettingRange& rangeOf(const OptionLine& line) {
  return line.ownRange ? *line.ownRange : rowOf(line.number).control.range;
}

// Only for lines of the forms OnOff and Word: the others leave `words` null, and it is
// dereferenced here.
const WordList& wordsOf(const OptionLine& line) { return line.form == Form::OnOff ? kOnOffList : *line.words; }

int integerIn(ValueTarget target) { return *static_cast<const int*>(target.field); }
void putInteger(ValueTarget target, int value) { *static_cast<int*>(target.field) = value; }

// A number as short as it can be written and still read back as the same float.
std::string numberText(float value) {
  char text[32];
  // to_chars writes no terminator, so the text is cut at end.ptr. It also ignores the locale: the
  // decimal sign is a point on every system, as from_chars expects when the file is read.
  const std::to_chars_result end = std::to_chars(text, text + sizeof text, value);
  return std::string(text, end.ptr);
}

float keptTo(const SettingRange& range, float value) {
  if (!(value >= range.minimum)) return range.minimum;  // also a value that is not a number
  return value > range.maximum ? range.maximum : value;
}

// The length of the UTF-8 sequence at `at`, 0 where none starts that is well formed.
std::size_t sequenceAt(std::string_view text, std::size_t at) {
  const auto lead = static_cast<unsigned char>(text[at]);
  // Bytes 0x80 to 0xBF only continue a sequence, 0xC0 and 0xC1 could only start an overlong one,
  // and from 0xF5 on the code point would lie past U+10FFFF; all of these give 0.
  const std::size_t length = lead < 0x80 ? 1 : lead < 0xC2 ? 0 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : lead < 0xF5 ? 4 : 0;
  if (length == 0 || at + length > text.size()) return 0;
  const std::string_view sequence = text.substr(at, length);
  // The lead byte alone does not vouch for the bytes after it: the sequence counts only if
  // decoding and encoding it again gives the same bytes.
  return utf8Of(codePointsOfUtf8(sequence)) == sequence ? length : 0;
}

bool isUtf8(std::string_view text) { return utf8Of(codePointsOfUtf8(text)) == text; }

// In double quotes: a quote sign and a backslash escaped, control signs and
// bytes that start no UTF-8 sequence (a text in the system's code page) as
// \xHH, so that any stored bytes come back as they were.
std::string quotedText(std::string_view text) {
  // Walks the text one UTF-8 sequence at a time. A stored "caf" followed by the lone byte 0xE9
  // comes out as "caf\xE9": 0xE9 announces three bytes, but the text ends before them, so
  // sequenceAt gives 0 and the byte is escaped.
  std::string quoted = "\"";
  for (std::size_t at = 0; at < text.size();) {
    const char c = text[at];
    const std::size_t length = sequenceAt(text, at);
    if (c == '"' || c == '\\') {
      quoted += '\\';
      quoted += c;
    } else if (c == '\n') {
      quoted += "\\n";
    } else if (c == '\t') {
      quoted += "\\t";
    } else if (length == 0 || static_cast<unsigned char>(c) < 0x20 || c == 0x7F) {
      // Room for the backslash, the x, two digits and the terminator. The cast to unsigned char
      // matters: a negative char would be widened to a number of many more digits.
      char escape[5];
      std::snprintf(escape, sizeof escape, "\\x%02X", static_cast<unsigned char>(c));
      quoted += escape;
    } else {
      // A whole sequence is copied at once and the step below is skipped, since `at` has already
      // moved past it.
      quoted.append(text.substr(at, length));
      at += length;
      continue;
    }
    ++at;
  }
  return quoted + '"';
}

int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// The text inside the quotes of `value`; none when it is not a quoted text
// (an unknown escape, a quote sign left bare, a zero byte).
std::optional<std::string> unquotedText(std::string_view value) {
  if (value.size() < 2 || value.front() != '"' || value.back() != '"') return std::nullopt;
  std::string text;
  // The bounds leave out both quotes, so a quote sign met inside the loop is a bare one.
  for (std::size_t at = 1; at + 1 < value.size(); ++at) {
    const char c = value[at];
    if (c == '"') return std::nullopt;
    if (c != '\\') {
      text += c;
      continue;
    }
    // In "a\" the backslash is at 2 of 4 characters; stepping to 3 lands on the closing quote, and
    // 3 + 1 reaches the size.
    if (++at + 1 >= value.size()) return std::nullopt;  // a backslash before the closing quote
    switch (value[at]) {
      case '"': text += '"'; break;
      case '\\': text += '\\'; break;
      case 'n': text += '\n'; break;
      case 't': text += '\t'; break;
      case 'x': {
        // Both digits must come before the closing quote. In "\x41", six characters long, the x is
        // at 2 and 2 + 3 is still below 6.
        if (at + 3 >= value.size()) return std::nullopt;
        const int high = hexDigit(value[at + 1]), low = hexDigit(value[at + 2]);
        // A zero byte would end the text early in its field, which is read up to its terminator.
        if (high < 0 || low < 0 || (high == 0 && low == 0)) return std::nullopt;
        text += static_cast<char>(high * 16 + low);
        // Leaves `at` on the second digit; the loop's own step then moves past it.
        at += 2;
        break;
      }
      default:
        return std::nullopt;
    }
  }
  return text;
}

// Folds only the letters A to Z, whatever the locale, so other bytes of a UTF-8 name must match
// exactly.
char lowered(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool sameWord(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (lowered(a[i]) != lowered(b[i])) return false;
  return true;
}

std::string_view trimmed(std::string_view text) {
  const auto isBlank = [](char c) { return c == ' ' || c == '\t'; };
  while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
  return text;
}

// Takes the settings non-const only because a row's target does; nothing is written to them.
std::string valueText(const OptionLine& line, GlyphRainSettings& settings) {
  const ValueTarget target = rowOf(line.number).target(settings);
  switch (line.form) {
    case Form::OnOff:
    case Form::Word: {
      const WordList& list = wordsOf(line);
      // Any switch value other than 0 is written as on, so that a stored 5, say, does not miss
      // both words.
      const int stored = line.form == Form::OnOff ? (integerIn(target) != 0) : integerIn(target);
      // Looks for the stored number first and for the fallback second: a glyphMode3D of 7 finds no
      // entry and is written with the word of kGlyphMode3DEnabled, which is also how glyphModeLook
      // treats it.
      for (int number : {stored, list.unknownAs})
        for (const NamedNumber& entry : list.words)
          if (entry.number == number) return plainText(entry.word);
      return {};  // never: every list's unknownAs is one of its words (a test checks)
    }
    case Form::WholeNumber: {
      const SettingRange& range = rangeOf(line);
      const int value = integerIn(target);
      const int lowest = static_cast<int>(range.minimum), highest = static_cast<int>(range.maximum);
      // A stored value outside the range is written as the nearest limit. takeValue refuses values
      // out of range, so without this a file written here could not be read back.
      return std::to_string(value < lowest ? lowest : value > highest ? highest : value);
    }
    case Form::Number:
      return numberText(keptTo(rangeOf(line), *static_cast<const float*>(target.field)));
    case Form::Color: {
      const auto colour = static_cast<unsigned>(integerIn(target));  // 0x00BBGGRR
      char text[8];
      // The stored colour has red in its lowest byte while the file puts red first: 0x00112233 is
      // written as #332211.
      std::snprintf(text, sizeof text, "#%02X%02X%02X", colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF);
      return text;
    }
    case Form::Text:
      return quotedText(static_cast<const char*>(target.field));
  }
  return {};
}

// `option` is an index into kOptionLines, not a setting's number; -1 means that the fault belongs
// to no known option.
GlyphOptionsRefusal refusalAt(GlyphOptionsFault fault, int line, int option = -1) {
  GlyphOptionsRefusal refusal{fault};
  refusal.line = line;
  refusal.option = option;
  return refusal;
}

// Takes `value` into the option's field; the fault when it is not one the option can hold.
std::optional<GlyphOptionsFault> takeValue(const OptionLine& line, std::string_view value, GlyphRainSettings& settings,
                                           std::uint64_t& textBytes) {
  // The field is written only once the value has passed every check of its form. `textBytes` is
  // set only for the two faults of a text that is too long.
  const ValueTarget target = rowOf(line.number).target(settings);
  switch (line.form) {
    case Form::OnOff:
    case Form::Word:
      for (const NamedNumber& entry : wordsOf(line).words)
        if (sameWord(value, plainText(entry.word))) {
          putInteger(target, entry.number);
          return std::nullopt;
        }
      return line.form == Form::OnOff ? GlyphOptionsFault::NotOnOff : GlyphOptionsFault::NotAWord;
    case Form::WholeNumber: {
      const SettingRange& range = rangeOf(line);
      int number = 0;
      // from_chars stops at the first character it cannot use and still reports success, so the
      // end has to be compared as well: "12px" would otherwise pass as 12. A leading plus sign is
      // refused too.
      const std::from_chars_result end = std::from_chars(value.data(), value.data() + value.size(), number);
      if (value.empty() || end.ec != std::errc() || end.ptr != value.data() + value.size() ||
          !(number >= range.minimum && number <= range.maximum))
        return GlyphOptionsFault::NotAWholeNumber;
      putInteger(target, number);
      return std::nullopt;
    }
    case Form::Number: {
      const SettingRange& range = rangeOf(line);
      float number = 0.0f;
      // This also reads exponents and the words "inf" and "nan", so 1e1 is taken as 10, while the
      // range test below turns the other two away.
      const std::from_chars_result end = std::from_chars(value.data(), value.data() + value.size(), number);
      if (value.empty() || end.ec != std::errc() || end.ptr != value.data() + value.size() ||
          !(number >= range.minimum && number <= range.maximum))  // NaN fails both
        return GlyphOptionsFault::NotANumber;
      *static_cast<float*>(target.field) = number;
      return std::nullopt;
    }
    case Form::Color: {
      if (value.size() != 7 || value[0] != '#') return GlyphOptionsFault::NotAColor;
      unsigned rgb = 0;
      for (std::size_t i = 1; i < 7; ++i) {
        const int digit = hexDigit(value[i]);
        if (digit < 0) return GlyphOptionsFault::NotAColor;
        rgb = rgb * 16 + static_cast<unsigned>(digit);
      }
      // Swaps the outer bytes and keeps the middle one: #336699 gives rgb 0x336699, of which 0x99
      // moves to the top and 0x33 to the bottom, making 0x996633.
      putInteger(target, static_cast<int>(((rgb & 0xFF) << 16) | (rgb & 0xFF00) | (rgb >> 16)));  // to 0x00BBGGRR
      return std::nullopt;
    }
    case Form::Text: {
      const std::optional<std::string> text = unquotedText(value);
      if (!text) return GlyphOptionsFault::NotAText;
      // Bytes that start no UTF-8 sequence (\xHH) count no character, so the
      // buffer's bytes are checked as well.
      const TextLength length = fileTextLength(target, *text);
      if (length.length > length.limit) {
        // Reported without the terminator, and in the unit of the limit: for a setting limited by
        // characters this is a count of UTF-16 units despite the name.
        textBytes = length.length - 1;
        return target.characters > 0 ? GlyphOptionsFault::TextTooManyCharacters : GlyphOptionsFault::TextTooLong;
      }
      if (text->size() + 1 > static_cast<std::size_t>(target.capacity)) {
        textBytes = text->size();
        return GlyphOptionsFault::TextTooLong;
      }
      // Nothing is cut here: the length was checked against the capacity above, and a text cannot
      // hold a zero byte, as unquotedText refuses the escape and readGlyphOptionsFile a raw one.
      std::snprintf(static_cast<char*>(target.field), static_cast<std::size_t>(target.capacity), "%s", text->c_str());
      return std::nullopt;
    }
  }
  return std::nullopt;
}

// What the refusal's text shows of a name the file gives: its first signs.
std::string shownName(std::string_view name) {
  constexpr std::size_t kShownBytes = 48;
  if (name.size() <= kShownBytes) return std::string(name);
  return std::string(name.substr(0, utf8CutLength(name, kShownBytes))) + "...";
}

// The version follows the fixed text directly; readGlyphOptionsFile relies on this when it takes
// all that comes after the prefix as the number.
std::string firstLine() { return plainText(texts::kOptionsFileFirstLine) + std::to_string(kGlyphOptionsFileVersion); }

// Rounds up, so that 1025 bytes show as 2 and a tiny file does not show as 0.
std::string kilobytes(std::uint64_t bytes) { return std::to_string((bytes + 1023) / 1024); }

}  // namespace

std::string glyphOptionsFileText(const GlyphRainSettings& settings) {
  GlyphRainSettings copy = settings;  // the rows' fields are reached through a non-const owner
  std::string text = firstLine() + "\r\n";
  // Every option gets a line, even one at its default, so a file written here leaves nothing to be
  // filled in from a look when it is read.
  for (const OptionLine& line : kOptionLines) text += plainText(line.name) + " = " + valueText(line, copy) + "\r\n";
  return text;
}

std::span<const int> glyphOptionsFileNumbers() { return kFileNumbers; }

// Checks the size and the first line, then takes one option per line into `read`, fills in what
// was left out, and only then replaces the caller's settings. Every refusal returns before that
// last step.
std::optional<GlyphOptionsRefusal> readGlyphOptionsFile(std::string_view bytes, GlyphRainSettings& settings) {
  if (bytes.size() > kGlyphOptionsFileMaxBytes) {
    GlyphOptionsRefusal refusal{GlyphOptionsFault::TooLarge};
    refusal.sizeBytes = bytes.size();
    return refusal;
  }
  // A UTF-8 byte order mark, which some editors put at the start, would keep the first line from
  // matching its expected text.
  if (bytes.substr(0, 3) == "\xEF\xBB\xBF") bytes.remove_prefix(3);

  GlyphRainSettings read;  // the defaults, for what the file leaves out
  // The path has no line in the file, and `settings` is replaced as a whole at the end, so it is
  // carried over here.
  std::snprintf(read.picturePath, sizeof read.picturePath, "%s", settings.picturePath);
  // The line that set each option, by its index in kOptionLines. Lines count from 1, so 0 means
  // not set; this finds repeated names and, at the end, the options left out.
  std::vector<int> setOnLine(std::size(kOptionLines), 0);
  int lineNumber = 0;
  // The second condition lets an empty file through once, so that it is refused for its missing
  // first line instead of being read as all defaults.
  for (std::size_t start = 0; start < bytes.size() || lineNumber == 0;) {
    // Without a further line break find gives npos, which min turns into the end of the bytes;
    // `start` then lands past the end and the loop stops.
    const std::size_t end = std::min(bytes.find('\n', start), bytes.size());
    std::string_view line = bytes.substr(start, end - start);
    start = end + 1;
    ++lineNumber;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    // A zero byte is valid UTF-8, so it needs a test of its own.
    const bool utf8 = isUtf8(line) && line.find('\0') == std::string_view::npos;

    if (lineNumber == 1) {
      const std::string_view heading = trimmed(line);
      const std::string prefix = plainText(texts::kOptionsFileFirstLine);
      // Limiting the start to the heading's size matters because substr throws when it starts past
      // the end.
      const std::string_view version = heading.substr(std::min(prefix.size(), heading.size()));
      int number = 0;
      const std::from_chars_result parsed = std::from_chars(version.data(), version.data() + version.size(), number);
      const bool allDigits = !version.empty() && version.find_first_not_of("0123456789") == std::string_view::npos;
      // A number too large for an int leaves `number` at 0, so the test for less than 1 applies
      // only when parsing succeeded. A version such as 99999999999 thus passes here and is
      // reported below as a later one.
      if (!utf8 || heading.substr(0, prefix.size()) != prefix || !allDigits || (parsed.ec == std::errc() && number < 1))
        return refusalAt(GlyphOptionsFault::NotOptions, 1);
      if (parsed.ec != std::errc() || number > kGlyphOptionsFileVersion) {  // too large for an int: later still
        GlyphOptionsRefusal refusal = refusalAt(GlyphOptionsFault::LaterVersion, 1);
        refusal.name = shownName(version);
        return refusal;
      }
      continue;
    }
    if (!utf8) return refusalAt(GlyphOptionsFault::NotUtf8, lineNumber);
    const std::string_view content = trimmed(line);
    // A number sign starts a remark only at the beginning of a line; further on it belongs to the
    // value, as in a colour.
    if (content.empty() || content.front() == '#') continue;
    // Splits at the first equals sign, so that a quoted text may contain more of them. An empty
    // value is left for takeValue to judge.
    const std::size_t equals = content.find('=');
    if (equals == std::string_view::npos || trimmed(content.substr(0, equals)).empty())
      return refusalAt(GlyphOptionsFault::NotNameValue, lineNumber);
    const std::string_view name = trimmed(content.substr(0, equals));
    const std::string_view value = trimmed(content.substr(equals + 1));

    int option = -1;
    for (std::size_t i = 0; i < std::size(kOptionLines); ++i)
      if (sameWord(name, plainText(kOptionLines[i].name))) option = static_cast<int>(i);
    if (option < 0) {
      GlyphOptionsRefusal refusal = refusalAt(GlyphOptionsFault::UnknownName, lineNumber);
      refusal.name = shownName(name);
      return refusal;
    }
    // A second line for an option is refused even when it repeats the same value; the refusal
    // names both lines.
    if (setOnLine[static_cast<std::size_t>(option)] != 0) {
      GlyphOptionsRefusal refusal = refusalAt(GlyphOptionsFault::NameAgain, lineNumber, option);
      refusal.earlierLine = setOnLine[static_cast<std::size_t>(option)];
      return refusal;
    }
    setOnLine[static_cast<std::size_t>(option)] = lineNumber;
    std::uint64_t textBytes = 0;
    if (const std::optional<GlyphOptionsFault> fault =
            takeValue(kOptionLines[static_cast<std::size_t>(option)], value, read, textBytes)) {
      GlyphOptionsRefusal refusal = refusalAt(*fault, lineNumber, option);
      refusal.sizeBytes = textBytes;
      return refusal;
    }
  }
  // What the file leaves out: the default, or the value of the designed look it names.
  if (const GlyphLook* look = glyphLookOf(read.look)) {
    GlyphRainSettings base;
    applyGlyphLook(*look, base);
    for (std::size_t i = 0; i < std::size(kOptionLines); ++i) {
      if (setOnLine[i] != 0) continue;
      const GlyphRainSetting& row = rowOf(kOptionLines[i].number);
      const ValueTarget from = row.target(base), to = row.target(read);
      // Both targets come from the same row, so their fields have the same type and size; capacity
      // is the field's size in bytes here.
      std::memcpy(to.field, from.field, static_cast<std::size_t>(to.capacity));
    }
  }
  // Must follow the last change to the colours, so that the unpacked ones match what is then
  // copied to the caller.
  read.unpackColors();
  settings = read;
  return std::nullopt;
}

std::string glyphOptionsRefusalText(const GlyphOptionsRefusal& refusal, std::string_view fileName) {
  // The index is checked before use, since the refusal comes from the caller and many faults carry
  // -1. Without an option the name is the one the file gave.
  const bool hasOption = refusal.option >= 0 && refusal.option < static_cast<int>(std::size(kOptionLines));
  const OptionLine* line = hasOption ? &kOptionLines[refusal.option] : nullptr;
  const std::string lineText = std::to_string(refusal.line);
  const std::string name = line ? plainText(line->name) : refusal.name;
  // The line's texts: %1 the file, %2 the line, %3 the option, then what each adds.
  auto said = [&](const char* packed, std::string_view fourth = {}, std::string_view fifth = {}) {
    return fillPlaces(plainText(packed), {fileName, lineText, name, fourth, fifth});
  };
  std::string text;
  switch (refusal.fault) {
    case GlyphOptionsFault::Unwritable:
      // Returns directly, without the closing text that every other fault gets at the end.
      return fillPlaces(plainText(texts::kOptionsFileUnwritable), {fileName});
    case GlyphOptionsFault::Unreadable:
      text = fillPlaces(plainText(texts::kOptionsFileUnreadable), {fileName});
      break;
    case GlyphOptionsFault::TooLarge:
      text = fillPlaces(plainText(texts::kOptionsFileTooLarge),
                        {fileName, kilobytes(refusal.sizeBytes), kilobytes(kGlyphOptionsFileMaxBytes)});
      break;
    case GlyphOptionsFault::NotOptions:
      text = fillPlaces(plainText(texts::kOptionsFileNotOptions), {fileName, firstLine()});
      break;
    case GlyphOptionsFault::LaterVersion:
      text = fillPlaces(plainText(texts::kOptionsFileLaterVersion),
                        {fileName, refusal.name, std::to_string(kGlyphOptionsFileVersion),
                         plainText(texts::kProductTitle)});
      break;
    case GlyphOptionsFault::NotUtf8:
      text = said(texts::kOptionsFileNotUtf8.c_str());
      break;
    case GlyphOptionsFault::NotNameValue:
      text = said(texts::kOptionsFileNotNameValue.c_str());
      break;
    case GlyphOptionsFault::UnknownName:
      text = said(texts::kOptionsFileUnknownName.c_str());
      break;
    case GlyphOptionsFault::NameAgain:
      text = said(texts::kOptionsFileNameAgain.c_str(), std::to_string(refusal.earlierLine));
      break;
    case GlyphOptionsFault::NotOnOff:
      text = said(texts::kOptionsFileNotOnOff.c_str(), plainText(texts::kOptionWordOn), plainText(texts::kOptionWordOff));
      break;
    case GlyphOptionsFault::NotAWord: {
      std::string words;
      // The separator goes before each word but the first, which is told by the list still being
      // empty.
      if (line)
        for (const NamedNumber& entry : wordsOf(*line).words)
          words += (words.empty() ? "" : plainText(texts::kOptionWordSeparator)) + plainText(entry.word);
      text = said(texts::kOptionsFileNotAWord.c_str(), words);
      break;
    }
    case GlyphOptionsFault::NotANumber:
    case GlyphOptionsFault::NotAWholeNumber: {
      // Without an option the range is a default one, so that the message can still be put
      // together.
      const SettingRange range = line ? rangeOf(*line) : SettingRange{};
      text = said(refusal.fault == GlyphOptionsFault::NotANumber ? texts::kOptionsFileNotANumber.c_str()
                                                                  : texts::kOptionsFileNotAWholeNumber.c_str(),
                  numberText(range.minimum), numberText(range.maximum));
      break;
    }
    case GlyphOptionsFault::NotAColor: {
      GlyphRainSettings defaults;
      // Shows the option's default colour, written by valueText, as a sample of the form the file
      // expects.
      text = said(texts::kOptionsFileNotAColor.c_str(), line ? valueText(*line, defaults) : std::string());
      break;
    }
    case GlyphOptionsFault::NotAText:
      text = said(texts::kOptionsFileNotAText.c_str());
      break;
    case GlyphOptionsFault::TextTooLong:
    case GlyphOptionsFault::TextTooManyCharacters: {
      GlyphRainSettings defaults;
      const ValueTarget target = line ? rowOf(line->number).target(defaults) : ValueTarget::none();
      const bool inCharacters = refusal.fault == GlyphOptionsFault::TextTooManyCharacters;
      // Leaves out the terminator, which the limit counts: 260 characters allow 259. The max below
      // keeps a target without a limit from showing a negative number.
      const int most = (inCharacters ? target.characters : target.capacity) - 1;
      text = said(inCharacters ? texts::kOptionsFileTextTooManyCharacters.c_str() : texts::kOptionsFileTextTooLong.c_str(),
                  std::to_string(refusal.sizeBytes), std::to_string(std::max(most, 0)));
      break;
    }
  }
  return text + plainText(texts::kOptionsFileNothingChanged);
}
