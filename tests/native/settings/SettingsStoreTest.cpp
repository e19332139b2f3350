/*
 * Checks how single settings travel between typed fields and named values in a store held in
 * memory. A test either plants raw bytes and loads them into a field, or saves a field and looks
 * at the type and bytes that arrived. accessValue works on a key the test has already opened,
 * while accessSingleValue takes the store, root and path and reaches the key itself. For both, the
 * first argument chooses between a load (0) and a save (1), and the group and number choose the
 * value name.
 */
#include "settings/SettingsStore.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "SettingsTestSupport.h"

// Three digits are a minimum width and not a limit: 1234 keeps all four digits and gives 012_1234.
TEST(ValueName, ThreeZeroPaddedDigitsJoinedByUnderscore) {
  struct Case {
    int group, number;
    const char* name;
  } cases[] = {{0, 17, "000_017"}, {0, 100, "000_100"}, {0, 75, "000_075"},
               {0, 5, "000_005"},  {3, 0, "003_000"},   {12, 1234, "012_1234"}};
  for (const Case& c : cases) EXPECT_EQ(valueName(c.group, c.number), c.name);
}

// The path is written out here so that a change to it fails. Settings already stored under the old
// path would no longer be found.
TEST(SettingsKeyPath, IsThePerUserProductKey) { EXPECT_EQ(settingsKeyPath(), "Software\\Glyph Rain"); }

using AccessValue = MemoryStoreTest;

TEST_F(AccessValue, WritesEachKindWithItsTypeAndBytes) {
  auto key = store.createKey(SettingsRoot::CurrentUser, keyPath, key_access::kWrite);
  int integer = -2;
  float real = 1.5f;  // 0x3FC00000
  TextBuffer<32> text;
  std::strcpy(text.data, "2.5");
  EXPECT_TRUE(accessValue(1, *key, 0, 1, ValueTarget::integer(integer)));
  EXPECT_TRUE(accessValue(1, *key, 0, 2, ValueTarget::real(real)));
  EXPECT_TRUE(accessValue(1, *key, 0, 3, ValueTarget::text(text)));

  EXPECT_EQ(stored("000_001")->type, value_type::kInteger);
  // -2 is 0xFFFFFFFE in two's complement, stored lowest byte first.
  EXPECT_EQ(stored("000_001")->data, (std::vector<unsigned char>{0xFE, 0xFF, 0xFF, 0xFF}));
  EXPECT_EQ(stored("000_002")->type, value_type::kBinary);
  // A float has no value type of its own here: its four bytes go in as binary, lowest first.
  EXPECT_EQ(stored("000_002")->data, (std::vector<unsigned char>{0x00, 0x00, 0xC0, 0x3F}));
  EXPECT_EQ(stored("000_003")->type, value_type::kText);
  // The buffer holds 32 bytes, but a save through accessValue stops after the terminator, so 4
  // bytes are stored.
  EXPECT_EQ(stored("000_003")->data, (std::vector<unsigned char>{'2', '.', '5', 0}));  // text and terminator only
}

TEST_F(AccessValue, ReadsBackWhatWasWritten) {
  auto key = store.createKey(SettingsRoot::CurrentUser, keyPath, key_access::kReadWrite);
  // The fields that are read back start with other contents than the saved ones, so a load that
  // did nothing would fail the comparisons.
  int integer = 123456, integerBack = 0;
  float real = -0.25f, realBack = 0;
  char text[260] = "C:\\Music\\list.m3u", textBack[260] = "old";
  accessValue(1, *key, 0, 1, ValueTarget::integer(integer));
  accessValue(1, *key, 0, 2, ValueTarget::real(real));
  accessValue(1, *key, 0, 3, ValueTarget::text(text));
  EXPECT_TRUE(accessValue(0, *key, 0, 1, ValueTarget::integer(integerBack)));
  EXPECT_TRUE(accessValue(0, *key, 0, 2, ValueTarget::real(realBack)));
  EXPECT_TRUE(accessValue(0, *key, 0, 3, ValueTarget::text(textBack)));
  EXPECT_EQ(integerBack, integer);
  EXPECT_EQ(realBack, real);
  EXPECT_STREQ(textBack, text);
}

TEST_F(AccessValue, MissingValueLeavesTargetAndReturnsFalse) {
  // The key itself exists here, so what is missing is only the value 000_009.
  auto key = store.createKey(SettingsRoot::CurrentUser, keyPath, key_access::kRead);
  int integer = 7;
  char text[8] = "keep";
  EXPECT_FALSE(accessValue(0, *key, 0, 9, ValueTarget::integer(integer)));
  EXPECT_FALSE(accessValue(0, *key, 0, 9, ValueTarget::text(text)));
  EXPECT_EQ(integer, 7);
  EXPECT_STREQ(text, "keep");
}

// 0x100 is not zero as a whole, but its low byte is 0, so it loads. 0x101 has the low byte 1, so
// it saves. The field is changed before the second call, which tells the saved 11 from the 5
// loaded before.
TEST_F(AccessValue, OnlyTheLowByteOfTheSaveFlagCounts) {
  plantInteger("000_001", 5);
  auto key = store.createKey(SettingsRoot::CurrentUser, keyPath, key_access::kReadWrite);
  int field = 9;
  EXPECT_TRUE(accessValue(0x100, *key, 0, 1, ValueTarget::integer(field)));  // a load
  EXPECT_EQ(field, 5);
  field = 11;
  EXPECT_TRUE(accessValue(0x101, *key, 0, 1, ValueTarget::integer(field)));  // a save
  EXPECT_EQ(stored("000_001")->data, littleEndian(11));
}

TEST_F(AccessValue, NoTargetDoesNothingAndSucceeds) {
  auto key = store.createKey(SettingsRoot::CurrentUser, keyPath, key_access::kReadWrite);
  EXPECT_TRUE(accessValue(1, *key, 0, 1, ValueTarget::none()));
  EXPECT_TRUE(accessValue(0, *key, 0, 1, ValueTarget::none()));
  // No names in the key shows that the save without a target did not leave an empty 000_001
  // behind.
  EXPECT_TRUE(store.valueNames(SettingsRoot::CurrentUser, keyPath).empty());
}

TEST_F(AccessValue, TextLongerThanItsFieldIsReadAsFarAsItFits) {
  // The field has 260 bytes, one of them for the terminator, so 259 is the longest text kept whole
  // and 260 the first that loses a byte.
  struct Case {
    std::size_t length;
    std::size_t kept;
  } cases[] = {{0, 0}, {259, 259}, {260, 259}, {300, 259}, {100000, 259}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.length);
    std::string text;
    // Running through the alphabet makes a shifted or repeated piece visible, which a text of one
    // letter would hide.
    for (std::size_t i = 0; i < c.length; ++i) text.push_back(static_cast<char>('a' + i % 26));
    plantText("000_017", text);
    auto key = openForReading();
    // The old contents matter for length 0: an empty stored text must replace them.
    char field[260] = "previous";
    EXPECT_TRUE(accessValue(0, *key, 0, 17, ValueTarget::text(field)));
    EXPECT_EQ(std::string(field), text.substr(0, c.kept));
  }
}

// A Unicode text too long for its field keeps its first signs whole: the cut
// falls before a sign whose bytes would not all fit.
TEST_F(AccessValue, UnicodeTextTooLongIsCutBetweenSigns) {
  const std::string rain = "\xE9\x9B\xA8", smile = "\xF0\x9F\x98\x80", accent = "\xC3\xA9";
  struct Case {
    std::string stored;
    std::string kept;
  } cases[] = {
      {"abcd" + rain + "z", "abcd" + rain},   // 7 bytes fit: the sign ends at the cut
      {"abcde" + rain, "abcde"},               // the cut falls after its second byte
      {"abcdef" + rain, "abcdef"},             // after its first byte
      {"ab" + smile + smile, "ab" + smile},    // a four-byte sign cut after three bytes
      {"abcdef" + accent + "x", "abcdef"},     // a two-byte sign cut after one
      {"abcdefg\x80\x80", "abcdefg"},         // stray continuation bytes are cut as bytes
      {"abc" + rain, "abc" + rain},            // fits whole with its terminator
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    // The bytes are planted without a terminator and as binary, so the field's own size of 8 alone
    // decides the cut, after at most 7 bytes.
    plant("000_028", value_type::kBinary, std::vector<unsigned char>(c.stored.begin(), c.stored.end()));
    char field[8];
    std::memset(field, 'Q', sizeof field);
    EXPECT_TRUE(accessValue(0, *openForReading(), 0, 28, ValueTarget::unicodeText(field)));
    EXPECT_EQ(std::string(field), c.kept);
    // For "abcde" and 雨, two bytes of the sign would still have fitted. Bytes 5, 6 and 7 must be 0
    // all the same, not the start of a sign and not the Q fill.
    for (std::size_t i = c.kept.size(); i < sizeof field; ++i) EXPECT_EQ(field[i], 0) << "nothing after the cut";
  }
}

// A save keeps a stored text longer than its field whole as long as the field
// holds what a read of it gave; a changed field, or a key that cannot see what
// is stored, writes the field.
TEST_F(AccessValue, SaveLeavesALongerStoredTextWholeUnlessItsFieldChanged) {
  const std::string longText(300, 'L');
  // A read of the 300 stored letters gives 259, so a field with 259 counts as unchanged and all
  // 301 bytes stay. With 258 letters it differs from that read and is written as 259 bytes. The
  // write-only key cannot compare, so its 259 letters replace the long text as 260 bytes.
  struct Case {
    const char* what;
    std::string field;
    bool canQuery;
    std::vector<unsigned char> expected;
  } cases[] = {
      {"unchanged", std::string(259, 'L'), true, std::vector<unsigned char>(longText.c_str(), longText.c_str() + 301)},
      {"changed", "short", true, {'s', 'h', 'o', 'r', 't', 0}},
      {"cut by hand", std::string(258, 'L'), true, std::vector<unsigned char>(259, 'L')},
      {"write-only key", std::string(259, 'L'), false, std::vector<unsigned char>(260, 'L')},
  };
  // The vectors were filled with L to their full length, so the last byte is turned into the
  // terminator here.
  cases[2].expected.back() = 0;
  cases[3].expected.back() = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Planted again in each round, because a case that writes its field replaces the long text.
    plantText("000_114", longText);
    char field[260] = {};
    std::memcpy(field, c.field.data(), c.field.size());
    // A key from openKeyForSaving can also look at what is stored, which the comparison before a
    // save needs. One opened with kWrite alone cannot.
    auto key = c.canQuery ? openKeyForSaving(store, SettingsRoot::CurrentUser, keyPath)
                          : store.createKey(SettingsRoot::CurrentUser, keyPath, key_access::kWrite);
    ASSERT_NE(key, nullptr);
    EXPECT_TRUE(accessValue(1, *key, 0, 114, ValueTarget::text(field)));
    EXPECT_EQ(stored("000_114")->data, c.expected);
  }
}

// The store starts without the key, so this covers the very first save.
TEST_F(AccessValue, KeyForSavingCreatesTheKeyAndWritesThroughIt) {
  auto key = openKeyForSaving(store, SettingsRoot::CurrentUser, keyPath);
  ASSERT_NE(key, nullptr);
  EXPECT_TRUE(store.hasKey(SettingsRoot::CurrentUser, keyPath));
  char text[8] = "drop";
  EXPECT_TRUE(accessValue(1, *key, 0, 3, ValueTarget::text(text)));
  EXPECT_EQ(stored("000_003")->data, (std::vector<unsigned char>{'d', 'r', 'o', 'p', 0}));
}

// The four bytes are copied and not converted as a number, which would give about 1078530000
// instead of 3.14.
TEST_F(AccessValue, ADwordReadAsFloatKeepsItsBits) {
  plantInteger("000_005", 0x40490FDBu);  // the bits of 3.14159274f
  float field = 1.0f;
  EXPECT_TRUE(accessValue(0, *openForReading(), 0, 5, ValueTarget::real(field)));
  EXPECT_EQ(field, 3.14159274f);
}

// Data that does not fit its field: short numbers are zero-extended, texts always
// end inside their buffer, and data longer than the field is missing.
TEST_F(AccessValue, ShortOrLongNumbersNeverMixWithTheOldValue) {
  // Two bytes 34 12 give 0x00001234 and not 0xAAAA1234, since the missing upper bytes become 0. An
  // empty value counts as found and gives 0. Text is not parsed: "7" gives its character code
  // 0x37. Five bytes are refused and leave the old bits.
  struct Case {
    std::uint32_t type;
    std::vector<unsigned char> data;
    bool found;
    std::uint32_t bits;
  } cases[] = {
      {value_type::kBinary, {0x34, 0x12}, true, 0x1234},
      {value_type::kBinary, {}, true, 0},
      {value_type::kText, {'7', 0}, true, 0x0037},
      {value_type::kInteger, {1, 2, 3}, true, 0x030201},
      {value_type::kBinary, {1, 2, 3, 4, 5}, false, 0xAAAAAAAA},
  };
  for (const Case& c : cases) {
    plant("000_008", c.type, c.data);
    std::uint32_t integer = 0xAAAAAAAA;
    float real;
    const std::uint32_t oldBits = 0xAAAAAAAA;
    // memcpy moves the bits without conversion, so the float starts from the same pattern as the
    // integer and both can be held against the same expected bits.
    std::memcpy(&real, &oldBits, 4);
    EXPECT_EQ(accessValue(0, *openForReading(), 0, 8, ValueTarget::integer(integer)), c.found);
    EXPECT_EQ(accessValue(0, *openForReading(), 0, 8, ValueTarget::real(real)), c.found);
    std::uint32_t realBits;
    std::memcpy(&realBits, &real, 4);
    EXPECT_EQ(integer, c.bits);
    EXPECT_EQ(realBits, c.bits);
  }
}

TEST_F(AccessValue, UnterminatedTextEndsInsideItsBuffer) {
  struct Case {
    std::uint32_t type;
    std::vector<unsigned char> data;
    std::string text;
  } cases[] = {
      {value_type::kText, {'a', 'b', 'c'}, "abc"},                     // written without terminator
      {value_type::kInteger, {'w', 'x', 'y', 'z'}, "wxyz"},            // another type
      {value_type::kText, {'1', '2', '3', '4', '5', '6', '7', '8'}, "1234567"},  // fills the buffer
      {value_type::kText, {'a', 0, 'b', 0}, "a"},
      {value_type::kBinary, {}, ""},
  };
  for (const Case& c : cases) {
    plant("000_076", c.type, c.data);
    char field[8];
    // The fill has no zero byte, so a terminator found later was put there by the load.
    std::memset(field, 'Q', sizeof field);
    EXPECT_TRUE(accessValue(0, *openForReading(), 0, 76, ValueTarget::text(field, sizeof field)));
    // This has to come before the std::string below, which would read past the buffer if no
    // terminator were in it.
    ASSERT_NE(std::memchr(field, 0, sizeof field), nullptr);
    EXPECT_EQ(std::string(field), c.text);
    // Stored bytes behind an inner terminator may stay in the field, so the check starts after the
    // longer of text and data. For 'a', 0, 'b', 0 it starts at 4 and passes over the b.
    for (std::size_t i = std::max(c.text.size(), c.data.size()); i < sizeof field; ++i)
      EXPECT_EQ(field[i], 0) << "no old bytes after the stored ones";
  }
}

TEST_F(AccessValue, UnterminatedBufferIsWrittenWithATerminator) {
  auto key = store.createKey(SettingsRoot::CurrentUser, keyPath, key_access::kWrite);
  // All four bytes are letters, so the size passed along is what ends the text. The stored value
  // is one byte longer than the buffer.
  char field[4] = {'a', 'b', 'c', 'd'};
  accessValue(1, *key, 0, 3, ValueTarget::text(field, sizeof field));
  EXPECT_EQ(stored("000_003")->data, (std::vector<unsigned char>{'a', 'b', 'c', 'd', 0}));
}

using AccessSingleValue = MemoryStoreTest;

TEST_F(AccessSingleValue, VersionCheckMarkerReads) {
  // 5 is a value that is never stored here, so it shows that the failed reads left the marker
  // alone.
  int marker = 5;
  EXPECT_FALSE(accessSingleValue(store, 0, SettingsRoot::CurrentUser, keyPath, 0, 78, ValueTarget::integer(marker), 4));
  EXPECT_FALSE(store.hasKey(SettingsRoot::CurrentUser, keyPath)) << "a read never creates the key";
  EXPECT_FALSE(accessSingleValue(store, 0, SettingsRoot::CurrentUser, keyPath, 0, 78, ValueTarget::none(), 0));

  // Only the key is needed, and the returned object is dropped at once. From here a read without a
  // target succeeds although no value exists, so it answers whether the key is there, while a read
  // of the missing value still fails.
  store.createKey(SettingsRoot::CurrentUser, keyPath, key_access::kWrite);
  EXPECT_TRUE(accessSingleValue(store, 0, SettingsRoot::CurrentUser, keyPath, 0, 78, ValueTarget::none(), 0));
  EXPECT_FALSE(accessSingleValue(store, 0, SettingsRoot::CurrentUser, keyPath, 0, 78, ValueTarget::integer(marker), 4));
  EXPECT_EQ(marker, 5);

  plantInteger("000_078", 0);
  EXPECT_TRUE(accessSingleValue(store, 0, SettingsRoot::CurrentUser, keyPath, 0, 78, ValueTarget::integer(marker), 4));
  EXPECT_EQ(marker, 0);
}

TEST_F(AccessSingleValue, WriteCreatesTheKeyAndStoresTheStatedTextByteCount) {
  TextBuffer<32> version;
  std::strcpy(version.data, "2.1");
  // Unlike accessValue, this stores as many bytes as stated: "2.1" and then 29 zeros, not just 4
  // bytes.
  EXPECT_TRUE(accessSingleValue(store, 1, SettingsRoot::CurrentUser, keyPath, 0, 75, ValueTarget::text(version), 32));
  ASSERT_TRUE(store.hasKey(SettingsRoot::CurrentUser, keyPath));
  std::vector<unsigned char> expected(32, 0);
  std::memcpy(expected.data(), "2.1", 3);
  EXPECT_EQ(stored("000_075")->type, value_type::kText);
  EXPECT_EQ(stored("000_075")->data, expected);

  TextBuffer<32> back;
  EXPECT_TRUE(accessSingleValue(store, 0, SettingsRoot::CurrentUser, keyPath, 0, 75, ValueTarget::text(back), 32));
  EXPECT_STREQ(back.data, "2.1");
}

TEST_F(AccessSingleValue, TextByteCountIsKeptInsideTheBuffer) {
  TextBuffer<32> version;
  std::strcpy(version.data, "3.0");
  // A count above the buffer is lowered to its 32 bytes and a negative one is raised to 0. A count
  // of 2 is taken as it is, so "3." is stored without a terminator.
  struct Case {
    int byteCount;
    std::size_t stored;
  } cases[] = {{1000, 32}, {-5, 0}, {2, 2}};
  for (const Case& c : cases) {
    accessSingleValue(store, 1, SettingsRoot::CurrentUser, keyPath, 0, 76, ValueTarget::text(version), c.byteCount);
    EXPECT_EQ(stored("000_076")->data.size(), c.stored);
  }
}

TEST_F(AccessSingleValue, NumbersRoundTrip) {
  float total = 3600.5f, totalBack = 0.0f;
  int count = 41, countBack = 0;
  // The saves use the named constants and the loads plain 81 and 77, which pins the numbers under
  // which these two values are stored.
  EXPECT_TRUE(accessSingleValue(store, 1, SettingsRoot::CurrentUser, keyPath, 0, kTotalShownSecondsNumber,
                                ValueTarget::real(total), 4));
  EXPECT_TRUE(accessSingleValue(store, 1, SettingsRoot::CurrentUser, keyPath, 0, kDialogOpenCountNumber,
                                ValueTarget::integer(count), 4));
  EXPECT_EQ(stored("000_081")->type, value_type::kBinary);
  EXPECT_EQ(stored("000_077")->type, value_type::kInteger);
  EXPECT_TRUE(accessSingleValue(store, 0, SettingsRoot::CurrentUser, keyPath, 0, 81, ValueTarget::real(totalBack), 4));
  EXPECT_TRUE(accessSingleValue(store, 0, SettingsRoot::CurrentUser, keyPath, 0, 77, ValueTarget::integer(countBack), 4));
  EXPECT_EQ(totalBack, total);
  EXPECT_EQ(countBack, count);
}

// A text field counted in characters (a message line, a path: 260 with the
// terminator) keeps at most 259 UTF-16 units of any script, whole signs only,
// though its buffer has room for more bytes.
TEST_F(AccessValue, ATextFieldKeepsItsCharactersInAnyScript) {
  const std::string rain = "\xE9\x9B\xA8", umbrella = "\xF0\x9F\x8C\x82";  // 3 bytes, one unit; 4 bytes, two units
  std::string rains, umbrellas;
  for (int i = 0; i < 300; ++i) rains += rain;
  for (int i = 0; i < 150; ++i) umbrellas += umbrella;
  std::string rainsKept, umbrellasKept;
  for (int i = 0; i < 259; ++i) rainsKept += rain;
  for (int i = 0; i < 129; ++i) umbrellasKept += umbrella;  // 258 units: a 130th would make 260
  // The last text is split before its e because a hex escape takes in every hex digit that
  // follows, so \x9Fe would be read as one number.
  struct Case {
    std::string stored;
    std::string kept;
  } cases[] = {{rains, rainsKept}, {umbrellas, umbrellasKept}, {std::string(300, 'x'), std::string(259, 'x')},
               {"Gr\xC3\xBC\xC3\x9F" "e " + rain, "Gr\xC3\xBC\xC3\x9F" "e " + rain}};
  for (const Case& c : cases) {
    // Twelve bytes are four whole 雨 or three whole umbrellas, so the trace does not end inside a
    // sign.
    SCOPED_TRACE(c.stored.substr(0, 12));
    plantText("000_114", c.stored);
    // A TextBuffer that knows its character count and a plain array given the count as 260 must
    // cut at the same sign. 259 of the 雨 are 777 bytes, so the limit cannot be one of 260 bytes.
    TextBuffer<260, utf8BytesForCharacters(260)> field;
    EXPECT_TRUE(accessValue(0, *openForReading(), 0, 114, ValueTarget::text(field)));
    EXPECT_EQ(std::string(field.c_str()), c.kept);
    char line[utf8BytesForCharacters(260)] = {};
    EXPECT_TRUE(accessValue(0, *openForReading(), 0, 114, ValueTarget::textOfCharacters(line, 260)));
    EXPECT_EQ(std::string(line), c.kept);
  }
}
