// The rain's simulation: streams spawned up to the density, their glyphs
// stepping down the column, drifting along the viewing axis, turning, taking
// their codes from the tapes and fading at the end of their lives. Needs no
// window: the effect owns one and the drawing reads its list.
#pragma once
#include "effect/GlyphList.h"
#include "effect/GlyphRainSettings.h"
#include "effect/GlyphTapes.h"
#include "effect/RandomGenerator.h"
#include "effect/ViewProportions.h"

// Where a stream starting at depth z sits in the view, in scene units; `scale`
// widens or heightens the field of the 1.33 picture for views of other shapes.
struct StreamField {
  float distance;    // z plus the camera's z translation
  float height;      // height of the view at that distance
  float halfWidth;
  float halfHeight;  // streams start at this y
  int crossingSteps; // steps from the top of the view to the bottom at the stream's spacing
};

StreamField streamField(float z, float cameraZ, float spacing, FieldScale scale = {});

// Spawn brightness of glyph i (0 the head) of a stream of n: 1 − i / (n − i).
// Falls to 0 at the middle of the stream; the upper half is at or below 0.
float streamBrightness(int i, int n);

class GlyphStreams {
 public:
  static constexpr int kMaxStreamsPerUpdate = 7;
  // Steps one glyph takes in one update at most: the fastest fall the dialog
  // sets (10) on the shortest step period (0.02 s) at 10 updates a second
  // takes 50, so only a pause of the frames (or a stalled machine) meets it.
  static constexpr int kMaxStepsPerUpdate = 64;

  // settings and random must outlive the streams.
  GlyphStreams(const GlyphRainSettings& settings, RandomGenerator& random,
               GlyphAllocator& allocator = GlyphAllocator::system())
      : settings(settings), random(random), glyphs(allocator) {}

  // Refills both tapes for the current character set and a mesh set of meshCount meshes.
  // The installed font's set takes the signs drawn at start (none: it runs as Rain1).
  void fillTapes(int meshCount, const MadeSigns& made = {}) { tapes.fill(settings.characterSet, meshCount, random, made); }

  // One update: dt real seconds since the previous one, scaled by the fall speed.
  // Spawns while fewer records than the density exist, advances every glyph,
  // removes those at the end of their lives and sorts the list for drawing.
  // cameraZ is the camera's z translation, which sets the size of the field;
  // field its shape.
  void advanceGlyphs(float dt, float cameraZ, FieldScale field = {});

  // Appends one stream at a random place of the field. Stops early, silently,
  // when a record cannot be allocated; a record the list cannot take is dropped.
  void startStream(float cameraZ, FieldScale field = {});

  GlyphList& glyphList() { return glyphs; }
  const GlyphList& glyphList() const { return glyphs; }
  const GlyphTapes& glyphTapes() const { return tapes; }

 private:
  // Advances every glyph by scaled seconds and removes those at the end of their
  // lives; kTurning says whether glyph rotation is on, so that the check is made
  // once per update instead of once per glyph.
  template <bool kTurning>
  void advanceEveryGlyph(float scaled);
  // A glyph whose change timer ran out jumps to a random tape place.
  void jumpToNewTapePlace(GlyphRecord& glyph);
  // Steps a glyph whose step timer has passed its period as often as the time
  // allows, then fades it; false when it has reached the end of its life.
  bool takeSteps(GlyphRecord& glyph);

  const GlyphRainSettings& settings;
  RandomGenerator& random;
  GlyphTapes tapes;
  GlyphList glyphs;
};
