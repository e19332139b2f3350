#include "effect/GlowLook.h"

#include "base/ProductTexts.h"

namespace {
constexpr GlowEntry kGlowChoiceList[] = {
    {kGlowOff, texts::kGlowOffLabel.c_str(), 0, {GlowStrength::None, OnRenderers::None}},
    {kGlowSoft, texts::kGlowSoftLabel.c_str(), 1, {GlowStrength::Soft, OnRenderers::Any}},
    {kGlowStrong, texts::kGlowStrongLabel.c_str(), 2, {GlowStrength::Strong, OnRenderers::Any}},
    {kGlowAutomatic, texts::kGlowAutomaticLabel.c_str(), 3, {GlowStrength::Soft, OnRenderers::HardwareOnly}},
};
static_assert(isWellFormedList(kGlowChoiceList));
}  // namespace

std::span<const GlowEntry> glowList() { return kGlowChoiceList; }
const ChoiceTable kGlowChoices = choiceTableOf<kGlowChoiceList>();

GlowStrength glowStrengthFor(int glow, std::string_view renderer) {
  const GlowChoice choice = entryOr(glowList(), glow, kGlowAutomatic).data;
  return usedOn(choice.renderers, renderer) ? choice.strength : GlowStrength::None;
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
