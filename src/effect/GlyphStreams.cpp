#include "effect/GlyphStreams.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

#include "effect/GlyphModes.h"
#include "effect/SceneView.h"

namespace {
// Flat streams: 10 to 99 glyphs one cell apart, somewhere between z = −1000 and 0.
constexpr int kFlatMinGlyphs = 10;
constexpr int kFlatMaxGlyphs = 100;  // exclusive
constexpr float kFlatSpacing = 10.0f;
constexpr float kFlatDepthOffset = -500.0f;
constexpr float kFlatDepthHalfRange = 500.0f;
// Solid streams: 7 to 24 meshes a little further apart, around z = 0.
constexpr int kSolidMinGlyphs = 7;
constexpr int kSolidMaxGlyphs = 25;  // exclusive
constexpr float kSolidSpacing = 15.0f;
constexpr float kSolidDepthHalfRange = 100.0f;
constexpr int kSolidChancePercent = 30;

constexpr float kMinStepPeriod = 0.02f;
constexpr float kMaxStepPeriod = 0.12f;
constexpr int kSpinChancePercent = 10;
constexpr float kMaxSpin = 2.0f;
constexpr int kFlickerChancePercent = 10;
constexpr float kMinChangeSeconds = 0.2f;
constexpr float kMaxChangeSeconds = 1.0f;
constexpr float kNeverChange = 10000.0f;
constexpr int kSparkChancePercent = 20;
// Glyphs fade out linearly over the last tenth of their lives.
constexpr float kFadeStartShare = 0.9f;
constexpr float kFadeShare = 0.1f;

// More steps than any view can show; keeps absurd stored zoom speeds from
// overflowing the step counters.
constexpr int kMaxCrossingSteps = 1000000;

const float kHalfViewTangent = std::tan(kFieldOfViewDegrees / 2.0f * std::numbers::pi_v<float> / 180.0f);

int wholeSteps(float steps) {
  if (!(steps > 0.0f)) return 0;  // also a distance that is not a number
  if (steps >= static_cast<float>(kMaxCrossingSteps)) return kMaxCrossingSteps;
  return static_cast<int>(steps);
}
}  // namespace

StreamField streamField(float z, float cameraZ, float spacing, FieldScale scale) {
  StreamField field;
  field.distance = z + cameraZ;
  field.height = 2.0f * kHalfViewTangent * std::fabs(field.distance);
  field.halfWidth = field.height / 2.0f * scale.width;
  field.halfHeight = (field.height / kViewAspect) / 2.0f * scale.height;
  field.crossingSteps = wholeSteps(2.0f * field.halfHeight / spacing);
  return field;
}

float streamBrightness(int i, int n) { return 1.0f - static_cast<float>(i) / static_cast<float>(n - i); }

void GlyphStreams::advanceGlyphs(float dt, float cameraZ, FieldScale field) {
  const float scaled = dt * settings.fallSpeedInUse();
  const int density = settings.densityInUse();
  for (int started = 0; started < kMaxStreamsPerUpdate && glyphs.count() < density; ++started) {
    startStream(cameraZ, field);
  }
  if (settings.glyphRotation) {
    advanceEveryGlyph<true>(scaled);
  } else {
    advanceEveryGlyph<false>(scaled);
  }
  glyphs.sortByKey();
}

namespace {
// The fade over the last tenth of a life, applied after a glyph has stepped.
void fade(GlyphRecord& glyph) {
  const float life = static_cast<float>(glyph.lifeSteps);
  const float age = static_cast<float>(glyph.age);
  const float fadeStart = kFadeStartShare * life;
  if (age > fadeStart) glyph.brightness = (1.0f - (age - fadeStart) / (kFadeShare * life)) * glyph.initialBrightness;
}
}  // namespace

template <bool kTurning>
void GlyphStreams::advanceEveryGlyph(float scaled) {
  // At 60 updates a second about a third of the glyphs step in an update, and
  // which ones is as good as random: every glyph gets the timers and the drift
  // in a first pass, and only those whose step timer ran over are stepped, in
  // a second. Each glyph still sees the same operations in the same order.
  glyphs.updateInTwoPasses(
      [this, scaled](GlyphRecord& glyph) {
        glyph.changeTimer -= scaled;
        if (glyph.changeTimer < 0.0f) [[unlikely]] jumpToNewTapePlace(glyph);
        glyph.position.z += scaled * glyph.velocity.z;
        if constexpr (kTurning) glyph.angle += scaled * glyph.spin;
        glyph.stepTimer += scaled;
        return glyph.stepTimer > glyph.stepPeriod;
      },
      [this](GlyphRecord& glyph) { return takeSteps(glyph); });
}

void GlyphStreams::jumpToNewTapePlace(GlyphRecord& glyph) {
  // The code shown changes at the glyph's next step.
  glyph.changeTimer = random.randomFloat(kMinChangeSeconds, kMaxChangeSeconds);
  glyph.tapeIndex = random.randomInt(0, kTapeLength);
}

bool GlyphStreams::takeSteps(GlyphRecord& glyph) {
  int steps = 0;
  do {
    glyph.stepTimer -= glyph.stepPeriod;
    glyph.position.y += glyph.stepDelta;
    glyph.delay -= 1;
    glyph.code = static_cast<std::int8_t>(tapes.codeTape[tapePlace(glyph)]);
    glyph.tapeStep += 1;
    glyph.age += 1;
    if (glyph.age >= glyph.lifeSteps) return false;
  } while (glyph.stepTimer > glyph.stepPeriod && ++steps < kMaxStepsPerUpdate);
  // A long pause of the frames leaves more steps than one update may take:
  // the glyph takes its share and lets the rest of the time go.
  if (glyph.stepTimer > glyph.stepPeriod) glyph.stepTimer = 0.0f;
  fade(glyph);
  return true;
}

void GlyphStreams::startStream(float cameraZ, FieldScale fieldScale) {
  int length = random.randomInt(kFlatMinGlyphs, kFlatMaxGlyphs);
  const float stepPeriod = random.randomFloat(kMinStepPeriod, kMaxStepPeriod);
  float spacing = kFlatSpacing;
  const float zoom = settings.zoomSpeedInUse();
  float depthHalfRange = kSolidDepthHalfRange;
  float depthOffset = 0.0f;
  const int tapeStart = random.randomInt(0, kTapeLength);
  bool solid = random.randomInt(0, 100) < kSolidChancePercent;
  // A set with no solid glyphs of its own draws every stream flat.
  if (!glyphModeLook(settings.glyphMode3D).solidStreams || !tapes.hasSolidMeshes) solid = false;
  if (solid) {
    spacing = kSolidSpacing;
    length = random.randomInt(kSolidMinGlyphs, kSolidMaxGlyphs);
  } else {
    depthOffset = kFlatDepthOffset;
    depthHalfRange = kFlatDepthHalfRange;
  }
  // A depth range that reaches behind the eye (a camera close to the field, at
  // low or negative zoom speeds) is cut at the nearest start; where the whole
  // range lies behind it, the stream starts there.
  const float nearestAroundOffset = nearestStreamStartZ(cameraZ, spacing) - depthOffset;
  const float z = random.randomFloat(std::min(-depthHalfRange, nearestAroundOffset),
                                     std::min(depthHalfRange, nearestAroundOffset)) +
                  depthOffset;
  const StreamField field = streamField(z, cameraZ, spacing, fieldScale);
  Vec3 start;
  start.set(random.randomFloat(-field.halfWidth, field.halfWidth), field.halfHeight, z);

  // Glyph i waits i steps above the top of the column, so each one appears at
  // the top and the stream grows downwards; all leave at the bottom.
  for (int i = 0; i < length; ++i) {
    GlyphRecord* glyph = glyphs.allocateRecord();
    if (glyph == nullptr) return;
    glyph->delay = i;
    glyph->tapeIndex = tapeStart + length - 1 - i;
    glyph->tapeStep = 0;
    glyph->age = 0;
    glyph->lifeSteps = field.crossingSteps + i;
    glyph->spark = 0;
    glyph->head = i == 0 ? 1 : 0;
    glyph->solid = solid ? 1 : 0;
    glyph->stepPeriod = stepPeriod;
    glyph->stepTimer = 0.0f;
    glyph->stepDelta = -spacing;
    glyph->velocity.set(0.0f, 0.0f, zoom);
    glyph->angle = 0.0f;
    glyph->spin = 0.0f;
    glyph->code = static_cast<std::int8_t>(tapes.drawCode(settings.characterSet, random));
    if (settings.glyphRotation && random.randomInt(0, 100) < kSpinChancePercent) {
      glyph->spin = random.randomFloat(-kMaxSpin, kMaxSpin);
    }
    glyph->changeTimer = random.randomInt(0, 100) < kFlickerChancePercent
                             ? random.randomFloat(kMinChangeSeconds, kMaxChangeSeconds)
                             : kNeverChange;
    glyph->position.copy(start);
    glyph->sortKey = start.lengthSquared();
    if (i == 0) {
      glyph->color = settings.highlightRgb;
      if (random.randomInt(0, 100) < kSparkChancePercent && settings.sparks) {
        glyph->spark = random.randomInt(0, 2) != 0 ? 1 : 2;
      }
    } else {
      glyph->color = settings.baseRgb;
    }
    glyph->brightness = glyph->initialBrightness = streamBrightness(i, length);
    glyphs.append(glyph);  // when the list cannot grow the glyph is dropped and the stream goes on
    start.y += spacing;
  }
}
