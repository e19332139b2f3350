/*
 * Turns the result of loading a glyph picture into words for the user. One path builds the full
 * message, with the path as given and, where they matter, the sizes and limits; the other builds a
 * single short line from the file name alone. Both choose a text by the load's result and then
 * fill its places, and both take a null path as an empty name.
 */
#include "effect/GlyphPictureNotice.h"

#include <cstdio>
#include <string_view>

#include "assets/ImageKit.h"
#include "base/ProductTexts.h"
#include "base/TextPlaces.h"

namespace {
std::string number(std::uint64_t value) { return std::to_string(value); }

// Megabytes with one decimal, rounded up so that a file just over the limit never reads as at it.
std::string megabytes(std::uint64_t bytes) {
  constexpr std::uint64_t kMegabyte = std::uint64_t{1} << 20;
  // Whole megabytes and the remainder are scaled apart, so a huge size cannot overflow when
  // multiplied by ten. One byte over 1 MB gives 10 + 1 tenths, shown as 1.1; exactly 2 MB gives
  // 20, shown as 2.
  const std::uint64_t tenths = bytes / kMegabyte * 10 + (bytes % kMegabyte * 10 + kMegabyte - 1) / kMegabyte;
  return number(tenths / 10) + (tenths % 10 ? "." + number(tenths % 10) : "");
}

// Adding half a step before the integer division rounds to the nearest multiple, ties going up:
// with step 16, 100 gives 96 and 24 gives 32. A side of 3 would give 0, so it is raised to one
// step.
int nearestMultiple(int side, int step) {
  const int nearest = (side + step / 2) / step * step;
  return nearest < step ? step : nearest;
}

// The last part of the path, after its folders.
std::string_view fileNameOf(std::string_view path) {
  // The colon ends a folder part too, so C:rain.bmp gives rain.bmp.
  const std::size_t slash = path.find_last_of("\\/:");
  return slash == std::string_view::npos ? path : path.substr(slash + 1);
}
}  // namespace

PictureSize nearestGridSize(int width, int height) {
  return {nearestMultiple(width, kGlyphPictureColumns), nearestMultiple(height, kGlyphPictureRows)};
}

std::string glyphPictureRefusal(const char* path, const GlyphPictureLoad& load, const std::string& ending) {
  const std::string name = path ? path : "";
  const std::string width = number(static_cast<std::uint64_t>(load.width));
  const std::string height = number(static_cast<std::uint64_t>(load.height));
  std::string why;
  switch (load.result) {
    case GlyphPictureResult::Missing: why = fillPlaces(plainText(texts::kPictureMissing), {name}); break;
    case GlyphPictureResult::Unreadable: why = fillPlaces(plainText(texts::kPictureUnreadable), {name}); break;
    case GlyphPictureResult::FileTooLarge:
      why = fillPlaces(plainText(texts::kPictureFileTooLarge),
                       {name, megabytes(load.fileBytes), megabytes(kLargestGlyphPictureFileBytes)});
      break;
    case GlyphPictureResult::PictureTooLarge: {
      char millions[16];
      std::snprintf(millions, sizeof millions, "%.1f", static_cast<double>(imagekit::kMaxPixels) / 1e6);
      why = fillPlaces(plainText(texts::kPicturePixelsTooLarge), {name, width, height, millions});
      break;
    }
    case GlyphPictureResult::OffGrid: {
      const PictureSize fits = nearestGridSize(load.width, load.height);
      why = fillPlaces(plainText(texts::kPictureOffGrid),
                       {name, width, height, number(static_cast<std::uint64_t>(fits.width)),
                        number(static_cast<std::uint64_t>(fits.height))});
      break;
    }
    case GlyphPictureResult::Damaged:
    case GlyphPictureResult::Loaded:  // never refused; named as damaged should a caller ask
      why = fillPlaces(plainText(texts::kPictureDamaged), {name});
      break;
  }
  // The ending is joined after the places are filled, so nothing in it is read as a place.
  return why + ending;
}

std::string glyphPictureRunNotice(const char* path, const GlyphPictureLoad& load) {
  constexpr std::size_t kLongestName = 40;
  std::string name;
  // Each byte outside printable ASCII becomes one '?', so the cut below cannot split a multi-byte
  // character.
  for (const char c : fileNameOf(path ? path : "")) name += c >= ' ' && c <= '~' ? c : '?';
  // A name of 41 signs keeps its first 37 and gains three dots, 40 in all.
  if (name.size() > kLongestName) name = name.substr(0, kLongestName - 3) + "...";
  std::string line;
  switch (load.result) {
    case GlyphPictureResult::Missing: line = plainText(texts::kPictureNoticeMissing); break;
    case GlyphPictureResult::Unreadable: line = plainText(texts::kPictureNoticeUnreadable); break;
    case GlyphPictureResult::FileTooLarge:
    case GlyphPictureResult::PictureTooLarge: line = plainText(texts::kPictureNoticeTooLarge); break;
    case GlyphPictureResult::OffGrid: line = plainText(texts::kPictureNoticeOffGrid); break;
    case GlyphPictureResult::Damaged:
    case GlyphPictureResult::Loaded: line = plainText(texts::kPictureNoticeDamaged); break;
  }
  return fillPlaces(line, {name});
}
