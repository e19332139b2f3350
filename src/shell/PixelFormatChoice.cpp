/*
 * Walks the formats from index 1 until the describer returns false, skips those that fail the flag
 * and RGBA test, and keeps the index with the highest score.
 */
#include "shell/PixelFormatChoice.h"

using namespace pixel_format_flags;

bool isCandidatePixelFormat(const PixelFormatTraits& format) {
  constexpr std::uint32_t required = kDrawToWindow | kSupportOpenGl | kDoubleBuffer;
  return (format.flags & required) == required && format.pixelType == kPixelTypeRgba;
}

int pixelFormatScore(const PixelFormatTraits& format) {
  int score = format.colorBits + 2 * format.depthBits;
  // 32 colour and 24 depth bits give 80 - 8 = 72; 17 colour bits lose nothing, as -1 / 2 is 0.
  if (format.colorBits > 16) score += (16 - format.colorBits) / 2;  // C++ division cuts toward zero
  if (!(format.flags & kGenericFormat))
    score += 2000;
  else if (format.flags & kGenericAccelerated)
    score += 1000;
  return score;
}

int chooseBestPixelFormat(const PixelFormatDescriber& describe) {
  int bestIndex = 0;
  int bestScore = 0;
  for (int index = 1;; ++index) {
    // Fresh on each pass, so no field carries over from the previous format.
    PixelFormatTraits format;
    if (!describe(index, format)) break;
    if (!isCandidatePixelFormat(format)) continue;
    const int score = pixelFormatScore(format);
    if (score > bestScore) {
      bestScore = score;
      bestIndex = index;
    }
  }
  return bestIndex;
}
