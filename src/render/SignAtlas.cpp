/*
 * Keeps the coverage picture of each sign it has been given and packs those with ink into one
 * texture of equal cells. add stores the new pictures and then has layOut rebuild both the texture
 * and the table of places from pictures_, which is the lasting record. placeOf only reads that
 * table, so a sign can be known and still have no place.
 */
#include "render/SignAtlas.h"

#include <algorithm>
#include <cstring>

#include "render/TextCells.h"

namespace {

int powerOfTwoAtLeast(int value) {
  int side = 1;
  while (side < value) side *= 2;
  return side;
}

bool hasInk(const std::vector<std::uint8_t>& coverage) {
  return std::any_of(coverage.begin(), coverage.end(), [](std::uint8_t c) { return c != 0; });
}

}  // namespace

void SignAtlas::clear() {
  pictures_.clear();
  places_.clear();
  texture_.clear();
}

void SignAtlas::add(std::vector<SignPicture> pictures) {
  const std::size_t cellBytes = static_cast<std::size_t>(signCellWidth(look_)) * signCellHeight(look_);
  bool added = false;
  for (SignPicture& picture : pictures) {
    // This also skips a sign that comes twice in one batch: the first picture wins.
    if (knows(picture.sign)) continue;
    const std::size_t expected = cellBytes * static_cast<std::size_t>(cellsOfSign(picture.sign));
    // The sign is still stored, with empty coverage, so that knows() answers true for it while
    // layOut gives it no cells.
    if (picture.coverage.size() != expected || !hasInk(picture.coverage)) picture.coverage.clear();
    pictures_.emplace(picture.sign, std::move(picture.coverage));
    added = true;
  }
  if (added) layOut();
}

// The pointer leads into places_, which layOut and clear() empty, so it must not be kept across a
// call of add that brings a new sign.
const SignAtlas::Place* SignAtlas::placeOf(char32_t sign) const {
  const auto found = places_.find(sign);
  return found == places_.end() ? nullptr : &found->second;
}

void SignAtlas::layOut() {
  places_.clear();
  const int cellWidth = signCellWidth(look_), cellHeight = signCellHeight(look_);
  // Rows of cells across a texture `width` wide: a wide sign never straddles two rows.
  struct Spot {
    char32_t sign;
    int column, row, cells;
  };
  auto spotsAcross = [&](int width) {
    const int columns = width / cellWidth;
    std::vector<Spot> spots;
    int column = 0, row = 0;
    for (const auto& [sign, coverage] : pictures_) {
      if (coverage.empty()) continue;
      const int cells = cellsOfSign(sign);
      // With 8 columns, a sign of two cells that would start at column 7 goes to column 0 of the
      // next row, and column 7 stays empty.
      if (column + cells > columns) column = 0, ++row;
      spots.push_back({sign, column, row, cells});
      column += cells;
    }
    return spots;
  };
  // The narrowest texture at least as wide as it is high, up to the largest side.
  int width = powerOfTwoAtLeast(2 * cellWidth);
  std::vector<Spot> spots = spotsAcross(width);
  auto heightOf = [&](const std::vector<Spot>& s) { return s.empty() ? 0 : (s.back().row + 1) * cellHeight; };
  // For cells of 16 by 32 and five signs of one cell, width 32 needs three rows, 96 high and
  // rounded to 128, so it doubles; width 64 needs two rows, 64 high, and the search ends.
  while (width < kLargestSide && powerOfTwoAtLeast(heightOf(spots)) > width) {
    width *= 2;
    spots = spotsAcross(width);
  }
  if (spots.empty()) {
    texture_.clear();
    return;
  }
  const int rowsThatFit = kLargestSide / cellHeight;
  // The spots are in row order, so this cuts off the tail, and heightOf can still take the height
  // from the last one.
  spots.erase(std::remove_if(spots.begin(), spots.end(), [&](const Spot& s) { return s.row >= rowsThatFit; }),
              spots.end());
  const int height = std::min(kLargestSide, powerOfTwoAtLeast(heightOf(spots)));
  // places_ is already empty here, so after a failure the signs stay known but draw blank until a
  // later layout succeeds.
  if (failed(texture_.allocatePixels(width, height, 4))) {
    texture_.clear();
    return;
  }
  std::uint8_t* pixels = texture_.pixels();
  for (const Spot& spot : spots) {
    const std::vector<std::uint8_t>& coverage = pictures_.at(spot.sign);
    const int pictureWidth = spot.cells * cellWidth;
    const int left = spot.column * cellWidth;
    // With height 64 and cells 32 high, row 0 starts at texel row 32 and row 1 at 0. The coverage
    // also has its bottom row first, so y needs no flip.
    const int bottom = height - (spot.row + 1) * cellHeight;  // texture rows run bottom first
    for (int y = 0; y < cellHeight; ++y)
      for (int x = 0; x < pictureWidth; ++x) {
        const std::uint8_t c = coverage[static_cast<std::size_t>(y) * pictureWidth + x];
        std::memset(pixels + (static_cast<std::size_t>(bottom + y) * width + left + x) * 4, c, 4);
      }
    places_[spot.sign] = {static_cast<float>(left) / width, static_cast<float>(bottom) / height,
                          static_cast<float>(left + pictureWidth) / width,
                          static_cast<float>(bottom + cellHeight) / height};
  }
}
