// Where and how new streams start.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <set>

#include "CountingGlyphAllocator.h"
#include "effect/GlyphStreams.h"
#include "effect/SceneView.h"

namespace {
constexpr float kDefaultCameraZ = -520.0f;  // zoom speed 10

// Exact comparison is enough, because the spawn hands the settings' colours on without calculating
// with them.
bool sameColor(const ColorRgb& a, const ColorRgb& b) {
  return a.red == b.red && a.green == b.green && a.blue == b.blue;
}

// Starts one stream and checks every record against the spawn rules. Returns the stream's length.
int startAndCheckStream(GlyphStreams& streams, const GlyphRainSettings& settings, float cameraZ) {
  GlyphList& list = streams.glyphList();
  // New glyphs are appended, so the records from this index on are the new stream, with its head
  // first. The list may already hold earlier streams.
  const int first = list.count();
  streams.startStream(cameraZ);
  const int length = list.count() - first;
  const GlyphRecord& head = list[first];
  const bool solid = head.solid != 0;
  // A solid stream keeps 15 units between its glyphs and a flat one 10; length and depth have
  // their own ranges for each kind too.
  const float spacing = solid ? 15.0f : 10.0f;
  if (solid) {
    EXPECT_GE(length, 7);
    EXPECT_LE(length, 24);
    EXPECT_GE(head.position.z, -100.0f);
    EXPECT_LE(head.position.z, 100.0f);
  } else {
    EXPECT_GE(length, 10);
    EXPECT_LE(length, 99);
    EXPECT_GE(head.position.z, -1000.0f);
    EXPECT_LE(head.position.z, 0.0f);
  }
  // Worked out again from the head's depth, so position and life can be checked against the same
  // field that the spawn used.
  const StreamField field = streamField(head.position.z, cameraZ, spacing);
  EXPECT_LE(std::fabs(head.position.x), field.halfWidth);
  EXPECT_GE(head.stepPeriod, 0.02f);
  // The small allowance covers float rounding at the upper end of the range.
  EXPECT_LE(head.stepPeriod, 0.12f + 1e-6f);
  for (int i = 0; i < length; ++i) {
    const GlyphRecord& glyph = list[first + i];
    SCOPED_TRACE(i);
    EXPECT_EQ(glyph.delay, i);
    // Each glyph reads the tape one place behind the one before it: with the head at 40, the third
    // glyph stands at 38.
    EXPECT_EQ(glyph.tapeIndex, head.tapeIndex - i);
    EXPECT_EQ(glyph.tapeStep, 0);
    EXPECT_EQ(glyph.age, 0);
    // A glyph that waits i steps gets i steps more to live, so it too can cross the field. With 71
    // crossing steps, the tenth glyph lives 80.
    EXPECT_EQ(glyph.lifeSteps, field.crossingSteps + i);
    EXPECT_EQ(glyph.solid, head.solid);
    EXPECT_EQ(glyph.stepPeriod, head.stepPeriod);
    EXPECT_EQ(glyph.stepTimer, 0.0f);
    EXPECT_EQ(glyph.stepDelta, -spacing);
    EXPECT_EQ(glyph.velocity.x, 0.0f);
    EXPECT_EQ(glyph.velocity.y, 0.0f);
    EXPECT_EQ(glyph.velocity.z, settings.zoomSpeed);
    EXPECT_EQ(glyph.angle, 0.0f);
    // Rotation allows a spin of up to 2 either way but does not demand one, so 0 is valid in both
    // modes.
    EXPECT_TRUE(glyph.spin == 0.0f || (settings.glyphRotation && std::fabs(glyph.spin) <= 2.0f));
    EXPECT_TRUE(glyph.changeTimer == 10000.0f || (glyph.changeTimer >= 0.2f && glyph.changeTimer <= 1.0f));
    EXPECT_GE(glyph.code, 0);
    EXPECT_LT(glyph.code, 96);
    EXPECT_EQ(glyph.position.x, head.position.x);
    // The glyphs queue upwards from the top of the field, one spacing apart, in the order of their
    // delays.
    EXPECT_NEAR(glyph.position.y, field.halfHeight + static_cast<float>(i) * spacing, 1e-3f);
    EXPECT_EQ(glyph.position.z, head.position.z);
    EXPECT_EQ(glyph.sortKey, glyph.position.lengthSquared());
    EXPECT_TRUE(sameColor(glyph.color, i == 0 ? settings.highlightRgb : settings.baseRgb));
    // Only a head can carry a spark, of kind 0 to 2, and with sparks switched off its kind must be
    // 0.
    EXPECT_TRUE(i == 0 ? glyph.spark <= 2 && (settings.sparks || glyph.spark == 0) : glyph.spark == 0);
    EXPECT_EQ(glyph.head, i == 0 ? 1 : 0) << "only the first glyph is the stream's head";
    EXPECT_EQ(glyph.brightness, streamBrightness(i, length));
    EXPECT_EQ(glyph.initialBrightness, glyph.brightness);
  }
  return length;
}
}  // namespace

TEST(GlyphSpawn, CameraStartsFurtherBackTheFasterTheZoom) {
  // The start is -500 - 2 * zoom speed, so the default 10 gives -500 - 20 = -520.
  EXPECT_EQ(cameraStartZ(10.0f), -520.0f);
  EXPECT_EQ(cameraStartZ(-100.0f), -300.0f);
  EXPECT_EQ(cameraStartZ(100.0f), -700.0f);
}

TEST(GlyphSpawn, WorkedFieldsOfAFlatAndASolidStream) {
  // The distance is the stream's z plus the camera's, -500 - 520 = -1020, and the height grows in
  // proportion to it, by about 0.9326. Half of 951.3 is the half width, 475.6; divided by 1.33
  // that gives the half height, 357.6. Crossing 2 * 357.6 in steps of 10 takes 71.5, cut to 71.
  const StreamField flat = streamField(-500.0f, kDefaultCameraZ, 10.0f);
  EXPECT_EQ(flat.distance, -1020.0f);
  EXPECT_NEAR(flat.height, 951.3f, 0.05f);
  EXPECT_NEAR(flat.halfWidth, 475.6f, 0.05f);
  EXPECT_NEAR(flat.halfHeight, 357.6f, 0.05f);
  EXPECT_EQ(flat.crossingSteps, 71);

  // The same rule at a distance of 520 with steps of 15: 2 * 182.3 / 15 = 24.3, cut to 24.
  const StreamField solid = streamField(0.0f, kDefaultCameraZ, 15.0f);
  EXPECT_EQ(solid.distance, -520.0f);
  EXPECT_NEAR(solid.height, 485.0f, 0.05f);
  EXPECT_NEAR(solid.halfHeight, 182.3f, 0.05f);
  EXPECT_EQ(solid.crossingSteps, 24);
}

// A view of another shape widens or heightens the field: the same stream
// starts further out or higher up, and crosses a higher field in more steps.
TEST(GlyphSpawn, FieldScaleStretchesTheFieldItsOwnWay) {
  const StreamField picture = streamField(-500.0f, kDefaultCameraZ, 10.0f);
  const StreamField wide = streamField(-500.0f, kDefaultCameraZ, 10.0f, {1.5f, 1.0f});
  const StreamField tall = streamField(-500.0f, kDefaultCameraZ, 10.0f, {1.0f, 2.0f});
  EXPECT_FLOAT_EQ(wide.halfWidth, 1.5f * picture.halfWidth);
  EXPECT_EQ(wide.halfHeight, picture.halfHeight);
  EXPECT_EQ(wide.crossingSteps, picture.crossingSteps);
  EXPECT_EQ(tall.halfWidth, picture.halfWidth);
  EXPECT_FLOAT_EQ(tall.halfHeight, 2.0f * picture.halfHeight);
  EXPECT_EQ(tall.crossingSteps, static_cast<int>(2.0f * tall.halfHeight / 10.0f));
  // Doubling the height may give one step more than twice the steps, because the fraction is cut
  // only at the end: 71.5 becomes 71, but 143.05 becomes 143, not 142.
  EXPECT_GE(tall.crossingSteps, 2 * picture.crossingSteps);
  const StreamField same = streamField(-500.0f, kDefaultCameraZ, 10.0f, {});
  EXPECT_EQ(same.halfWidth, picture.halfWidth);
  EXPECT_EQ(same.halfHeight, picture.halfHeight);
}

TEST(GlyphSpawn, StreamsFillAWiderFieldAcrossItsWholeWidth) {
  GlyphRainSettings settings;
  RandomGenerator random(7);
  GlyphStreams streams(settings, random);
  // Widens the picture's 1.33 to 1.78, about 1.34 times, and leaves the height alone.
  const FieldScale wide{1.78f / 1.33f, 1.0f};
  int beyondThePicture = 0;
  constexpr int kStreams = 300;
  for (int s = 0; s < kStreams; ++s) {
    const int first = streams.glyphList().count();
    streams.startStream(kDefaultCameraZ, wide);
    const GlyphRecord& head = streams.glyphList()[first];
    const float spacing = -head.stepDelta;
    const StreamField field = streamField(head.position.z, kDefaultCameraZ, spacing, wide);
    EXPECT_LE(std::fabs(head.position.x), field.halfWidth);
    EXPECT_NEAR(head.position.y, field.halfHeight, 1e-3f);
    EXPECT_EQ(head.lifeSteps, field.crossingSteps);
    // Counts the heads outside the half width that the unscaled field has at the same depth; the
    // comparison adds 0 or 1.
    beyondThePicture += std::fabs(head.position.x) > streamField(head.position.z, kDefaultCameraZ, spacing).halfWidth;
  }
  // A quarter of the wider field lies beyond the picture's: about 75 of 300 heads.
  EXPECT_GT(beyondThePicture, kStreams / 8);
  // The bounds are 37 and 112, wide enough around the expected 75 for the scatter of random
  // starts.
  EXPECT_LT(beyondThePicture, kStreams * 3 / 8);
}

TEST(GlyphSpawn, FieldOfAbsurdDistancesStaysCountable) {
  // The step count is capped at a million. Converting a float beyond the range of int is undefined
  // in C++, so the limit has to apply before the conversion.
  EXPECT_EQ(streamField(-1.0e30f, kDefaultCameraZ, 10.0f).crossingSteps, 1000000);
  EXPECT_EQ(streamField(std::nanf(""), kDefaultCameraZ, 10.0f).crossingSteps, 0);
  // A stream at z 520 lies exactly at the camera, so the distance, the height and the steps are
  // all 0.
  EXPECT_EQ(streamField(520.0f, kDefaultCameraZ, 10.0f).crossingSteps, 0);
}

TEST(GlyphSpawn, BrightnessFallsFromTheHeadToTheMiddleOfTheStream) {
  // These are (10 - 2i) / (10 - i) for a stream of 10: 8/9, 6/8, 4/7, 2/6 and then 0 at the
  // middle. Beyond it the value turns negative, -2/4 for i = 6.
  const float expected[] = {1.0f, 0.889f, 0.75f, 0.571f, 0.333f, 0.0f};
  for (int i = 0; i < 6; ++i) EXPECT_NEAR(streamBrightness(i, 10), expected[i], 0.0005f) << i;
  for (int i = 6; i < 10; ++i) EXPECT_LT(streamBrightness(i, 10), 0.0f) << i;
  EXPECT_EQ(streamBrightness(0, 7), 1.0f);
}

TEST(GlyphSpawn, StreamsFollowTheSpawnRules) {
  const struct {
    int glyphMode3D, sparks, glyphRotation;
    // The mode 7 in the last case stands for a value outside the named ones: anything but 0 turns
    // solid streams on.
    float zoomSpeed;
  } cases[] = {{1, 1, 0, 10.0f}, {2, 0, 1, -100.0f}, {0, 1, 1, 100.0f}, {7, 1, 0, 0.0f}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.glyphMode3D);
    GlyphRainSettings settings;
    settings.glyphMode3D = c.glyphMode3D;
    settings.sparks = c.sparks;
    settings.glyphRotation = c.glyphRotation;
    settings.zoomSpeed = c.zoomSpeed;
    RandomGenerator random(31);
    GlyphStreams streams(settings, random);
    std::set<int> sparkKinds;
    int solidStreams = 0, spinning = 0;
    constexpr int kStreams = 300;
    for (int s = 0; s < kStreams; ++s) {
      const int first = streams.glyphList().count();
      startAndCheckStream(streams, settings, cameraStartZ(c.zoomSpeed));
      const GlyphRecord& head = streams.glyphList()[first];
      sparkKinds.insert(head.spark);
      // solid is 0 or 1, so the sum counts the solid streams.
      solidStreams += head.solid;
      for (int i = first; i < streams.glyphList().count(); ++i) spinning += streams.glyphList()[i].spin != 0.0f;
    }
    EXPECT_EQ(solidStreams == 0, c.glyphMode3D == 0);  // about 30 in 100 streams when 3D glyphs are on
    if (c.glyphMode3D != 0) {
      // Bounds of 60 and 120 around the expected 90 of 300.
      EXPECT_GT(solidStreams, kStreams / 5);
      EXPECT_LT(solidStreams, kStreams * 2 / 5);
    }
    // 300 heads are enough for every kind to turn up when sparks are on.
    EXPECT_EQ(sparkKinds, (c.sparks ? std::set<int>{0, 1, 2} : std::set<int>{0}));
    EXPECT_EQ(spinning > 0, c.glyphRotation != 0);
  }
}

TEST(GlyphSpawn, FlatStreamsOnlyWhen3DGlyphsAreDisabled) {
  GlyphRainSettings settings;
  settings.glyphMode3D = 0;
  RandomGenerator random(5);
  GlyphStreams streams(settings, random);
  std::set<int> lengths;
  for (int s = 0; s < 600; ++s) lengths.insert(startAndCheckStream(streams, settings, kDefaultCameraZ));
  for (int i = 0; i < streams.glyphList().count(); ++i) {
    EXPECT_EQ(streams.glyphList()[i].solid, 0);
    EXPECT_EQ(streams.glyphList()[i].stepDelta, -10.0f);
  }
  // The set is sorted, so its ends are the shortest and the longest stream. 600 draws over the 90
  // possible lengths reach both ends with this seed.
  EXPECT_EQ(*lengths.begin(), 10);
  EXPECT_EQ(*lengths.rbegin(), 99);
}

TEST(GlyphSpawn, StreamFillsTheFieldOfTheCameraItIsGiven) {
  GlyphRainSettings settings;
  for (float cameraZ : {-300.0f, -520.0f, -700.0f}) {
    // The generator is seeded anew, so each camera distance starts from the same random sequence.
    RandomGenerator random(12);
    GlyphStreams streams(settings, random);
    for (int s = 0; s < 50; ++s) startAndCheckStream(streams, settings, cameraZ);
  }
}

TEST(GlyphSpawn, StreamStopsWhenARecordCannotBeMade) {
  GlyphRainSettings settings;
  settings.glyphMode3D = 0;  // at least 10 glyphs
  CountingGlyphAllocator allocator;
  // The fifth record fails. With flat streams of at least 10 glyphs that is sure to happen in the
  // middle of the stream.
  allocator.recordsLeft = 4;
  RandomGenerator random(9);
  GlyphStreams streams(settings, random, allocator);
  streams.startStream(kDefaultCameraZ);
  const GlyphList& list = streams.glyphList();
  ASSERT_EQ(list.count(), 4);  // the glyphs made before memory ran out stay
  for (int i = 0; i < 4; ++i) EXPECT_EQ(list[i].delay, i);
}

TEST(GlyphSpawn, ARecordTheListCannotTakeIsDroppedAndTheStreamGoesOn) {
  GlyphRainSettings settings;
  settings.glyphMode3D = 0;
  CountingGlyphAllocator allocator;
  allocator.slotFailuresLeft = 1;  // the head finds no room
  // Equal seeds give both objects the same stream, so the reference shows what the list would hold
  // had there been room for the head.
  RandomGenerator random(9), twin(9);
  GlyphStreams streams(settings, random, allocator);
  GlyphStreams reference(settings, twin);
  streams.startStream(kDefaultCameraZ);
  reference.startStream(kDefaultCameraZ);
  const GlyphList& list = streams.glyphList();
  ASSERT_EQ(list.count(), reference.glyphList().count() - 1);
  // The survivors keep the delays they were given: the first one in the list has delay 1, not 0.
  for (int i = 0; i < list.count(); ++i) EXPECT_EQ(list[i].delay, reference.glyphList()[i + 1].delay);
  // A dropped record must also be released; otherwise the allocator would count one more than the
  // list holds.
  EXPECT_EQ(allocator.liveRecords, list.count());
}

// However close the zoom speed puts the camera to the field, no stream starts
// behind the eye or nearer than one glyph beyond the near plane: the glyph
// passes draw a glyph at eye depth z + camera z + the field's offset. Where the
// depth range lies wholly in front (the default and faster zooms) it is used
// whole; where it reaches too near, it is cut at that depth and still used up
// to it.
TEST(GlyphSpawn, StreamsStartInFrontOfTheNearPlaneAtEveryZoom) {
  const float notANumber = std::numeric_limits<float>::quiet_NaN();
  for (float zoom : {-1000.0f, -100.0f, -60.0f, -50.0f, -20.0f, 0.0f, 10.0f, 50.0f, 100.0f, 1000.0f, notANumber}) {
    SCOPED_TRACE(zoom);
    GlyphRainSettings settings;
    settings.zoomSpeed = zoom;
    // zoomSpeedInUse keeps the speed between -100 and 100 and turns NaN into -100, so the camera
    // lies between -300 and -700 even for the extreme cases.
    const float cameraZ = cameraStartZ(settings.zoomSpeedInUse());  // as scene set-up places the camera
    RandomGenerator random(41);
    GlyphStreams streams(settings, random);
    constexpr int kStreams = 400;
    for (int s = 0; s < kStreams; ++s) streams.startStream(cameraZ);
    struct Kind {
      float spacing, deepest, shallowest;
      // The extremes start the wrong way round, so the first glyph of a kind replaces both. If
      // they are still reversed after the loop, no glyph of that kind was seen.
      float least = std::numeric_limits<float>::max(), most = -std::numeric_limits<float>::max();
    } kinds[2] = {{10.0f, -1000.0f, 0.0f}, {15.0f, -100.0f, 100.0f}};  // flat, solid
    const GlyphList& list = streams.glyphList();
    for (int i = 0; i < list.count(); ++i) {
      const GlyphRecord& glyph = list[i];
      Kind& kind = kinds[glyph.solid];
      // Negative depths lie in front of the eye, so "at least this far away" reads as "less than
      // or equal to" in the check below.
      const float eyeDepth = glyph.position.z + cameraZ + kFieldOffsetZ;
      EXPECT_LE(eyeDepth, -(kNearPlane + kind.spacing) + 1e-3f) << "glyph " << i;
      kind.least = std::min(kind.least, glyph.position.z);
      kind.most = std::max(kind.most, glyph.position.z);
    }
    for (const Kind& kind : kinds) {
      SCOPED_TRACE(kind.spacing);
      ASSERT_LE(kind.least, kind.most) << "no stream of this kind started";
      // The eye depth formula solved for z: the shallowest place at which a glyph still keeps one
      // spacing beyond the near plane.
      const float nearestInFront = -(kNearPlane + kind.spacing) - cameraZ - kFieldOffsetZ;
      const float top = std::min(kind.shallowest, nearestInFront);
      // Both ends of the usable range must be reached to within a twentieth. For uncut flat
      // streams, from -1000 to 0, that is 50: the deepest lies below -950 and the shallowest above
      // -50.
      const float reach = 0.05f * (top - kind.deepest);
      EXPECT_GE(kind.least, kind.deepest);
      EXPECT_LT(kind.least, kind.deepest + reach);
      EXPECT_GT(kind.most, top - reach);
    }
  }
}
