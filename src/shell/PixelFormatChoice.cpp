/*
 * Picks an OpenGL pixel format in two ways that share one candidate filter and one score. The
 * plain choice takes the highest score; the multisampled one ranks by sample count and uses the
 * score only to break ties.
 */
#include "shell/PixelFormatChoice.h"

using namespace pixel_format_flags;

bool isCandidatePixelFormat(const PixelFormatTraits& format) {
  constexpr std::uint32_t required = kDrawToWindow | kSupportOpenGl | kDoubleBuffer;
  return (format.flags & required) == required && format.pixelType == kPixelTypeRgba;
}

int pixelFormatScore(const PixelFormatTraits& format) {
  int score = format.colorBits + 2 * format.depthBits;
  // With 32 colour and 24 depth bits the sum is 32 + 48 = 80, and (16 - 32) / 2 takes off 8,
  // leaving 72 before any bonus.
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
  // Only the describer's false ends this loop. Counting from 1 leaves 0 free to mean that nothing
  // was chosen.
  for (int index = 1;; ++index) {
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

int chooseMultisampledPixelFormat(std::span<const SampledPixelFormat> formats) {
  const SampledPixelFormat* best = nullptr;
  for (const SampledPixelFormat& format : formats) {
    if (!isCandidatePixelFormat(format.traits) || format.sampleBuffers < 1) continue;
    if (format.samples < 2 || format.samples > kWantedSamples) continue;
    if (!best || format.samples > best->samples ||
        (format.samples == best->samples && pixelFormatScore(format.traits) > pixelFormatScore(best->traits)))
      best = &format;
  }
  return best ? best->index : 0;
}
