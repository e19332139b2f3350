/*
 * Steps the rain once per update and then draws it. The time step comes from the effect's own
 * clock, and the spawn field is worked out afresh each time from the views in force.
 */
#include "effect/GlyphRainEffect.h"

#include "effect/GlyphRainSettingsStorage.h"
#include "base/ResultCode.h"
#include "shell/PictureShape.h"

GlyphRainEffect::GlyphRainEffect(const EffectServices& services)
    : SaverFramework(services.saver), host(services.graphics), localDateTime(services.localDateTime), signPictures(services.signPictures) {
  setDefaults(nullptr, 0);
}

GlyphRainEffect::~GlyphRainEffect() = default;

void GlyphRainEffect::accessOwnSettings(WindowHandle owner, int save, SettingsKey& key, int group, int firstNumber) {
  accessGlyphRainSettings(settings, save, key, group, firstNumber);
}

int GlyphRainEffect::runFrame(WindowHandle window, DeviceContext dc) {
  // The clock starts at the first update, so that frame advances by almost nothing instead of by
  // the time set-up took.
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
  // The monitors show the same streams, so their fields are merged into one; the window's own size
  // plays no part here.
  FieldScale field;
  for (const Viewport& view : monitorViewports)
    field = coveringField(field, glyphProjection(keep, view.width, view.height).field);
  return field;
}
