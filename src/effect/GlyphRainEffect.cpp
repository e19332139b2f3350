#include "effect/GlyphRainEffect.h"

#include "effect/GlyphRainSettingsStorage.h"
#include "base/ResultCode.h"
#include "shell/PictureShape.h"

namespace {
constexpr float kGlyphTextureLevelBias = -0.5f;
}  // namespace

GlyphRainEffect::GlyphRainEffect(const EffectServices& services)
    : SaverFramework(services.saver), host(services.graphics), localDateTime(services.localDateTime) {
  setDefaults(nullptr, 0);
  // Flat glyphs are drawn at every size down to a pixel or two: far ones
  // would shimmer without the smaller levels. A cell (1/12 by 1/8 of the
  // texture) lies on a square quad, so it shrinks 1.5 times more down than
  // across, and OpenGL picks the level by the larger: half a level sharper
  // keeps the strokes across from blurring.
  glyphTexture.setMipmapped(true, kGlyphTextureLevelBias);
}

GlyphRainEffect::~GlyphRainEffect() = default;

void GlyphRainEffect::accessOwnSettings(WindowHandle owner, int save, SettingsKey& key, int group, int firstNumber) {
  accessGlyphRainSettings(settings, save, key, group, firstNumber);
}

int GlyphRainEffect::runFrame(WindowHandle window, DeviceContext dc) {
  if (!updateClock) updateClock.emplace(services.clock);
  const float dt = updateClock->elapsedSeconds();
  updateClock->reset();
  glyphStreams.advanceGlyphs(dt, cameraZTranslation(), spawnField());
  backgroundLines.advanceLines(dt, viewWidth, viewHeight);
  paint(window, dc);
  if (settings.hallucinogenic) paint(window, dc);
  return kResultOk;
}

FieldScale GlyphRainEffect::spawnField() const {
  const bool keep = keepsProportions(pictureShape);
  if (monitorViewports.empty()) return glyphProjection(keep, viewWidth, viewHeight).field;
  FieldScale field;
  for (const Viewport& view : monitorViewports)
    field = coveringField(field, glyphProjection(keep, view.width, view.height).field);
  return field;
}
