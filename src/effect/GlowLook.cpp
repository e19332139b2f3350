#include "effect/GlowLook.h"

#include "shell/SmoothEdges.h"

GlowStrength glowStrengthFor(int glow, std::string_view renderer) {
  switch (glow) {
    case kGlowOff: return GlowStrength::None;
    case kGlowSoft: return GlowStrength::Soft;
    case kGlowStrong: return GlowStrength::Strong;
    default: return isSoftwareRenderer(renderer) ? GlowStrength::None : GlowStrength::Soft;
  }
}

GlowLook glowLookOf(GlowStrength strength) {
  // 180 rows, a sixth of a 1080-line screen, still hold the heads' shapes,
  // which the blur of about 2 texels' sigma spreads anyway. Strong spreads
  // twice as far from a target half as high: the same taps on a quarter of
  // the texels, so it costs less than Soft, and both cost the same on every
  // screen but for adding the target back.
  switch (strength) {
    case GlowStrength::Soft: return {180, 0.012f, 1.3f, 0.75f};
    case GlowStrength::Strong: return {90, 0.024f, 1.9f, 1.0f};
    case GlowStrength::None: break;
  }
  return {1, 0.0f, 0.0f, 0.0f};
}
