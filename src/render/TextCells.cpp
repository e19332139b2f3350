#include "render/TextCells.h"

#include <algorithm>
#include <iterator>

#include "base/UnicodeText.h"

namespace {

struct SignRange {
  char32_t first, last;
};

// The blocks of East Asian width W and F (Unicode's EastAsianWidth.txt), as
// terminals' wcwidth tables give them, in order.
constexpr SignRange kWideSigns[] = {
    {0x1100, 0x115F},   // hangul leading consonants
    {0x231A, 0x231B},   {0x2329, 0x232A}, {0x23E9, 0x23EC}, {0x23F0, 0x23F0}, {0x23F3, 0x23F3},
    {0x25FD, 0x25FE},   {0x2614, 0x2615}, {0x2648, 0x2653}, {0x267F, 0x267F}, {0x2693, 0x2693},
    {0x26A1, 0x26A1},   {0x26AA, 0x26AB}, {0x26BD, 0x26BE}, {0x26C4, 0x26C5}, {0x26CE, 0x26CE},
    {0x26D4, 0x26D4},   {0x26EA, 0x26EA}, {0x26F2, 0x26F3}, {0x26F5, 0x26F5}, {0x26FA, 0x26FA},
    {0x26FD, 0x26FD},   {0x2705, 0x2705}, {0x270A, 0x270B}, {0x2728, 0x2728}, {0x274C, 0x274C},
    {0x274E, 0x274E},   {0x2753, 0x2755}, {0x2757, 0x2757}, {0x2795, 0x2797}, {0x27B0, 0x27B0},
    {0x27BF, 0x27BF},   {0x2B1B, 0x2B1C}, {0x2B50, 0x2B50}, {0x2B55, 0x2B55},
    {0x2E80, 0x303E},   // CJK radicals, ideographic description, CJK symbols and punctuation
    {0x3041, 0x33FF},   // kana, bopomofo, hangul compatibility letters, enclosed and compatibility CJK
    {0x3400, 0x4DBF},   // CJK extension A
    {0x4E00, 0x9FFF},   // CJK unified ideographs
    {0xA000, 0xA4CF},   // Yi
    {0xA960, 0xA97F},   // hangul extension A
    {0xAC00, 0xD7A3},   // hangul syllables
    {0xF900, 0xFAFF},   // CJK compatibility ideographs
    {0xFE10, 0xFE19},   {0xFE30, 0xFE6F},  // vertical, compatibility and small forms
    {0xFF00, 0xFF60},   {0xFFE0, 0xFFE6},  // full-width forms
    {0x16FE0, 0x16FE4}, {0x17000, 0x18CD5}, {0x1B000, 0x1B2FF},  // Tangut, kana supplements
    {0x1F004, 0x1F004}, {0x1F0CF, 0x1F0CF}, {0x1F18E, 0x1F18E}, {0x1F191, 0x1F19A},
    {0x1F200, 0x1F2FF}, {0x1F300, 0x1F320}, {0x1F32D, 0x1F335}, {0x1F337, 0x1F37C},
    {0x1F37E, 0x1F393}, {0x1F3A0, 0x1F3CA}, {0x1F3CF, 0x1F3D3}, {0x1F3E0, 0x1F3F0},
    {0x1F3F4, 0x1F3F4}, {0x1F3F8, 0x1F43E}, {0x1F440, 0x1F440}, {0x1F442, 0x1F4FC},
    {0x1F4FF, 0x1F53D}, {0x1F54B, 0x1F54E}, {0x1F550, 0x1F567}, {0x1F57A, 0x1F57A},
    {0x1F595, 0x1F596}, {0x1F5A4, 0x1F5A4}, {0x1F5FB, 0x1F64F}, {0x1F680, 0x1F6C5},
    {0x1F6CC, 0x1F6CC}, {0x1F6D0, 0x1F6D2}, {0x1F6D5, 0x1F6D7}, {0x1F6EB, 0x1F6EC},
    {0x1F6F4, 0x1F6FC}, {0x1F7E0, 0x1F7EB}, {0x1F90C, 0x1F93A}, {0x1F93C, 0x1F945},
    {0x1F947, 0x1F9FF}, {0x1FA70, 0x1FAFF},
    {0x20000, 0x2FFFD}, {0x30000, 0x3FFFD},  // CJK extensions B and on
};

constexpr bool rangesInOrder() {
  for (std::size_t i = 1; i < std::size(kWideSigns); ++i)
    if (kWideSigns[i].first <= kWideSigns[i - 1].last || kWideSigns[i].first > kWideSigns[i].last) return false;
  return true;
}
static_assert(rangesInOrder(), "cellsOfSign searches the ranges in order");

}  // namespace

int cellsOfSign(char32_t sign) {
  const auto* after = std::upper_bound(std::begin(kWideSigns), std::end(kWideSigns), sign,
                                       [](char32_t c, const SignRange& range) { return c < range.first; });
  return after != std::begin(kWideSigns) && sign <= (after - 1)->last ? 2 : 1;
}

std::vector<LineSign> lineSigns(std::string_view utf8) {
  std::vector<LineSign> signs;
  for (std::size_t at = 0; at < utf8.size();) {
    LineSign sign;
    sign.at = at;
    const std::size_t bytes = utf8SequenceAt(utf8, at, sign.sign);
    sign.bytes = bytes == 0 ? 1 : bytes;
    sign.cells = bytes == 0 ? 1 : cellsOfSign(sign.sign);
    signs.push_back(sign);
    at += sign.bytes;
  }
  return signs;
}

std::size_t cellsOfText(std::string_view utf8) {
  std::size_t cells = 0;
  for (const LineSign& sign : lineSigns(utf8)) cells += static_cast<std::size_t>(sign.cells);
  return cells;
}
