// How a line of overlay text takes the cells of the bitmap font's grid. Texts
// are UTF-8. Every sign takes one cell, but the wide signs of East Asian
// scripts (ideographs, kana, hangul, full-width forms, pictographs) take two:
// they are as wide as they are high, and squeezed into one cell, which is two
// thirds as wide as it is high, a sign of many strokes loses them at the
// small cells of the date and time. A byte that starts no UTF-8 sequence
// takes one blank cell, as codes the bitmap font has no cell for always did.
#pragma once
#include <cstddef>
#include <string_view>
#include <vector>

// What a byte that starts no well-formed sequence stands for: no sign.
inline constexpr char32_t kNoSign = 0x110000;

// One sign of a line: its code point, where its bytes stand in the text, and its cells.
struct LineSign {
  char32_t sign = kNoSign;
  std::size_t at = 0;
  std::size_t bytes = 1;
  int cells = 1;
};

// 2 for a wide sign (East Asian width W or F), else 1.
int cellsOfSign(char32_t sign);

// The signs of `utf8`, in order.
std::vector<LineSign> lineSigns(std::string_view utf8);

// The cells the whole line takes.
std::size_t cellsOfText(std::string_view utf8);

// Whether a line may wrap between these two neighbours without a space:
// between two wide signs, since the scripts they write use no spaces.
inline bool wrapsBetween(const LineSign& before, const LineSign& after) {
  return before.cells == 2 && after.cells == 2;
}
