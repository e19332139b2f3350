// Choosing an OpenGL pixel format by score instead of the platform's nearest
// match: hardware acceleration first, then a deep depth buffer, with colour
// bits beyond 16 counting at half weight. Portable, so the rules are tested on
// plain lists of formats; GlContext_win.cpp feeds it the device context's formats.
#pragma once
#include <cstdint>
#include <functional>
#include <span>

// The platform's pixel-format flag values (PFD_*).
namespace pixel_format_flags {
inline constexpr std::uint32_t kDoubleBuffer = 0x1;
inline constexpr std::uint32_t kDrawToWindow = 0x4;
inline constexpr std::uint32_t kSupportOpenGl = 0x20;
inline constexpr std::uint32_t kGenericFormat = 0x40;
inline constexpr std::uint32_t kGenericAccelerated = 0x1000;
}  // namespace pixel_format_flags

inline constexpr int kPixelTypeRgba = 0;  // PFD_TYPE_RGBA

// The parts of a pixel format description the choice looks at.
struct PixelFormatTraits {
  std::uint32_t flags = 0;
  int pixelType = kPixelTypeRgba;
  int colorBits = 0;
  int depthBits = 0;
};

// True when the format can draw to a window with double-buffered RGBA OpenGL.
bool isCandidatePixelFormat(const PixelFormatTraits& format);

// colour + 2 x depth, minus half the colour bits beyond 16, plus 2000 for a
// hardware (non-generic) format or 1000 for a generic-accelerated one.
int pixelFormatScore(const PixelFormatTraits& format);

// Describes format `index` (from 1); false once there are no more formats.
using PixelFormatDescriber = std::function<bool(int index, PixelFormatTraits& format)>;

// The 1-based index of the best candidate, or 0 when none scores above 0.
// The first of equally scored formats wins.
int chooseBestPixelFormat(const PixelFormatDescriber& describe);

// A format as the pixel-format extension describes it, with its samples.
struct SampledPixelFormat {
  int index = 0;  // 1-based, as the platform numbers formats
  PixelFormatTraits traits;
  int sampleBuffers = 0;
  int samples = 0;
};

// Smooth edges ask for this many samples a pixel, or fewer where that is all
// the driver has: more would multiply the fill for little gain.
inline constexpr int kWantedSamples = 4;

// Among the candidates (isCandidatePixelFormat) with a sample buffer and 2 to
// kWantedSamples samples: the one with the most samples, then the best score,
// the first of equals; its index, or 0 when there is none.
int chooseMultisampledPixelFormat(std::span<const SampledPixelFormat> formats);
