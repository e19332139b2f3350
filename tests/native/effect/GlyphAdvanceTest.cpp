// How glyphs move, step, change, fade and leave during updates.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <algorithm>
#include <map>
#include <vector>

#include "effect/GlyphStreams.h"
#include "effect/SceneView.h"

namespace {
constexpr float kCameraZ = -520.0f;

bool sameVector(const Vec3& a, const Vec3& b) { return a.x == b.x && a.y == b.y && a.z == b.z; }

// Compares exactly, with no tolerance, because two simulations are expected to agree to the last
// bit. A field left out here would be able to differ unnoticed.
bool sameRecord(const GlyphRecord& a, const GlyphRecord& b) {
  return sameVector(a.position, b.position) && sameVector(a.velocity, b.velocity) && a.angle == b.angle &&
         a.spin == b.spin && a.color.red == b.color.red && a.color.green == b.color.green &&
         a.color.blue == b.color.blue && a.brightness == b.brightness && a.initialBrightness == b.initialBrightness &&
         a.stepPeriod == b.stepPeriod && a.stepTimer == b.stepTimer && a.stepDelta == b.stepDelta &&
         a.sortKey == b.sortKey && a.changeTimer == b.changeTimer && a.code == b.code && a.solid == b.solid &&
         a.spark == b.spark && a.tapeStep == b.tapeStep && a.tapeIndex == b.tapeIndex && a.delay == b.delay &&
         a.age == b.age && a.lifeSteps == b.lifeSteps;
}

// The streams are built from the settings and the generator, so those two have to be declared
// first. Later changes to the settings still reach the streams, and a copy of the generator
// predicts their next draws.
class GlyphAdvance : public ::testing::Test {
 protected:
  GlyphRainSettings settings;
  RandomGenerator random{2026};
  GlyphStreams streams{settings, random};

  void SetUp() override {
    settings.density = 0;  // only the glyphs a test adds
    settings.characterSet = kAllChars;
    streams.fillTapes(96);
  }

  // Copies the values into a record that the list owns. The returned reference is valid only until
  // an update removes the glyph.
  GlyphRecord& addGlyph(const GlyphRecord& values) {
    GlyphRecord* record = streams.glyphList().allocateRecord();
    *record = values;
    streams.glyphList().append(record);
    return *record;
  }

  // A glyph that steps once per update of kPeriod seconds (exact binary fractions).
  static constexpr float kPeriod = 0.125f;
  // The timer starts half a period in, so an update of one period takes exactly one step and
  // leaves the timer at half again, never on the edge where rounding would decide. The long change
  // timer keeps the code from jumping.
  static GlyphRecord steppingGlyph(int lifeSteps) {
    GlyphRecord glyph;
    glyph.stepPeriod = kPeriod;
    glyph.stepTimer = kPeriod / 2.0f;
    glyph.stepDelta = -10.0f;
    glyph.changeTimer = 10000.0f;
    glyph.lifeSteps = lifeSteps;
    glyph.brightness = glyph.initialBrightness = 0.8f;
    glyph.position.set(1.0f, 300.0f, -200.0f);
    glyph.tapeIndex = 1995;
    return glyph;
  }

  // Places may run past the end of the tape and wrap around to its start.
  int codeAt(int place) const { return streams.glyphTapes().codeTape[place % kTapeLength]; }
};
}  // namespace

TEST_F(GlyphAdvance, DensityZeroNeverStartsAStream) {
  for (int update = 0; update < 200; ++update) streams.advanceGlyphs(0.05f, kCameraZ);
  EXPECT_EQ(streams.glyphList().count(), 0);
}

TEST_F(GlyphAdvance, AnUpdateStartsStreamsUntilTheDensityIsReachedButNoMoreThanSeven) {
  // Density 1 is met by a single stream. Density 10000 is out of reach for one update, so there
  // the limit of seven decides.
  const struct { int density, streamsStarted; } cases[] = {{1, 1}, {10000, 7}};
  for (const auto& c : cases) {
    GlyphRainSettings local;
    local.density = c.density;
    RandomGenerator localRandom(4);
    GlyphStreams fresh(local, localRandom);
    fresh.advanceGlyphs(0.0f, kCameraZ);
    int heads = 0;
    // No time has passed, so each stream still has just one glyph with no delay, and counting
    // those counts the streams.
    for (int i = 0; i < fresh.glyphList().count(); ++i) heads += fresh.glyphList()[i].delay == 0;
    EXPECT_EQ(heads, c.streamsStarted) << c.density;
  }
}

// A stream starts while the count is below the density, so only the last one can overshoot, by at
// most its own length; density 50 may thus reach 148. The closing check makes sure the density is
// really reached and the bound isn't met by starting too few.
TEST_F(GlyphAdvance, RecordCountNeverPassesDensityByMoreThanOneStream) {
  for (int density : {1, 50, 700, 3000}) {
    GlyphRainSettings local;
    local.density = density;
    RandomGenerator localRandom(static_cast<std::uint32_t>(density));
    GlyphStreams busy(local, localRandom);
    int most = 0;
    for (int update = 0; update < 600; ++update) {
      busy.advanceGlyphs(1.0f / 60.0f, kCameraZ);
      ASSERT_LE(busy.glyphList().count(), density + 98) << density;
      most = std::max(most, busy.glyphList().count());
    }
    EXPECT_GE(most, density);
  }
}

TEST_F(GlyphAdvance, ListIsSortedByKeyAfterEveryUpdate) {
  settings.density = 3000;
  for (int update = 0; update < 300; ++update) {
    streams.advanceGlyphs(1.0f / 30.0f, kCameraZ);
    const GlyphList& list = streams.glyphList();
    for (int i = 1; i < list.count(); ++i) ASSERT_LE(list[i - 1].sortKey, list[i].sortKey);
  }
}

TEST_F(GlyphAdvance, GlyphFadesOverTheLastTenthOfItsLife) {
  const GlyphRecord& glyph = addGlyph(steppingGlyph(70));
  // With a life of 70 the fade starts after step 63 and spans 7 steps: step 64 leaves 6/7 of 0.8
  // and step 69 leaves 1/7. The loop ends before step 70 because that step frees the record the
  // reference points to.
  for (int step = 1; step < 70; ++step) {
    streams.advanceGlyphs(kPeriod, kCameraZ);
    ASSERT_EQ(glyph.age, step);
    const float fadeStart = 0.9f * 70.0f;
    const float expected = step > fadeStart ? (1.0f - (step - fadeStart) / 7.0f) * 0.8f : 0.8f;
    EXPECT_NEAR(glyph.brightness, expected, 1e-5f) << step;
  }
  streams.advanceGlyphs(kPeriod, kCameraZ);
  EXPECT_EQ(streams.glyphList().count(), 0);  // removed by its seventieth step
}

// Step 66 is 3 past the fade's start at 63, which leaves 4/7 of 0.8, about 0.457.
TEST_F(GlyphAdvance, AfterStep66OfSeventyThreeSeventhsOfTheBrightnessAreGone) {
  const GlyphRecord& glyph = addGlyph(steppingGlyph(70));
  for (int step = 1; step <= 66; ++step) streams.advanceGlyphs(kPeriod, kCameraZ);
  EXPECT_NEAR(glyph.brightness, (1.0f - 3.0f / 7.0f) * 0.8f, 1e-5f);
}

// Half a period from a timer of zero isn't enough for a step. Recomputing the fade at age 9 of 10
// would give about 0.8, so an unchanged 0.3 shows that brightness is touched only by steps.
TEST_F(GlyphAdvance, AGlyphThatDoesNotStepKeepsItsBrightness) {
  GlyphRecord values = steppingGlyph(10);
  values.age = 9;
  values.brightness = 0.3f;  // not what the fade would give
  values.stepTimer = 0.0f;
  const GlyphRecord& glyph = addGlyph(values);
  streams.advanceGlyphs(kPeriod / 2.0f, kCameraZ);
  EXPECT_EQ(glyph.age, 9);
  EXPECT_EQ(glyph.brightness, 0.3f);
}

TEST_F(GlyphAdvance, LargeTimeStepTakesSeveralStepsAndRemovesFinishedGlyphs) {
  GlyphRecord longLived = steppingGlyph(100);
  longLived.stepTimer = 0.0f;
  longLived.delay = 3;
  longLived.sortKey = 1.0f;
  GlyphRecord shortLived = longLived;
  // This glyph ends within the update, after 5 of the 8 steps. It is added between the two others,
  // so its removal also tests that they keep their order.
  shortLived.lifeSteps = 5;
  shortLived.sortKey = 2.0f;
  GlyphRecord behind = longLived;
  behind.sortKey = 3.0f;
  const GlyphRecord& first = addGlyph(longLived);
  addGlyph(shortLived);
  const GlyphRecord& last = addGlyph(behind);

  const float dt = 8.5f * kPeriod;  // a pause: eight and a half steps' worth
  streams.advanceGlyphs(dt, kCameraZ);
  const GlyphList& list = streams.glyphList();
  ASSERT_EQ(list.count(), 2);
  EXPECT_EQ(&list[0], &first);
  EXPECT_EQ(&list[1], &last);
  EXPECT_EQ(first.age, 8);
  EXPECT_EQ(first.tapeStep, 8);
  // The delay keeps counting down below zero, here from 3 to -5.
  EXPECT_EQ(first.delay, 3 - 8);
  EXPECT_EQ(first.position.y, 300.0f - 8 * 10.0f);
  // The remainder of half a period carries over. The times are exact binary fractions, so equality
  // holds without a tolerance.
  EXPECT_EQ(first.stepTimer, dt - 8 * kPeriod);
  EXPECT_EQ(first.code, codeAt(1995 + 7));  // the place read by the last step
}

TEST_F(GlyphAdvance, ExpiredChangeTimerJumpsToANewTapePlaceShownAtTheNextStep) {
  GlyphRecord values = steppingGlyph(50);
  values.stepTimer = 0.0f;
  values.changeTimer = 0.05f;
  values.code = 42;
  const GlyphRecord& glyph = addGlyph(values);
  // The twin must draw the new timer before the new index, as the update does.
  RandomGenerator twin = random;
  streams.advanceGlyphs(0.1f, kCameraZ);  // no step yet
  const float expectedTimer = twin.randomFloat(0.2f, 1.0f);
  const int expectedIndex = twin.randomInt(0, kTapeLength);
  EXPECT_EQ(glyph.changeTimer, expectedTimer);
  EXPECT_EQ(glyph.tapeIndex, expectedIndex);
  EXPECT_EQ(glyph.code, 42);
  // The timer reaches 0.2 of a 0.125 period, so this update steps. The new change timer was at
  // least 0.2 and loses just 0.1, so the index can't jump a second time.
  streams.advanceGlyphs(0.1f, kCameraZ);  // the first step reads the new place
  EXPECT_EQ(glyph.code, codeAt(expectedIndex));
}

// A code belongs to a place on the screen, not to a glyph. The head's first step and the next
// glyph's second step both land on place -1, and both must show the code at the head's tape index.
TEST_F(GlyphAdvance, CodeStaysAtItsPlaceWhileTheStreamSlidesOverIt) {
  settings.glyphMode3D = 0;
  streams.startStream(kCameraZ);
  const GlyphList& list = streams.glyphList();
  // A copy, because the head's record is freed before the loop ends. With density zero no new
  // stream starts, so the list does run empty.
  const GlyphRecord head = list[0];
  const int length = list.count();
  const float spacing = -head.stepDelta;
  const int crossing = streamField(head.position.z, kCameraZ, spacing).crossingSteps;
  // Place p is p cells above the top of the column; glyph i at step k is at place i − k.
  std::map<int, std::vector<int>> codesSeenAt;
  while (list.count() > 0) {
    streams.advanceGlyphs(0.01f, kCameraZ);
    for (int i = 0; i < list.count(); ++i) {
      const GlyphRecord& glyph = list[i];
      EXPECT_GT(glyph.position.y, head.position.y - crossing * spacing + spacing / 2);  // never at the bottom
      // A short change timer marks a glyph that jumps to random tape places and so can't follow
      // the column's order.
      const bool flickered = glyph.changeTimer < 1000.0f;
      // Glyphs still waiting, or that haven't taken a step, have not read a code from the tape
      // yet.
      if (glyph.delay > 0 || glyph.tapeStep == 0 || flickered) continue;
      const int place = static_cast<int>(std::lround((glyph.position.y - head.position.y) / spacing));
      EXPECT_EQ(glyph.code, codeAt(head.tapeIndex + kTapeLength - 1 - place)) << "place " << place;
      codesSeenAt[place].push_back(glyph.code);
    }
  }
  EXPECT_GE(static_cast<int>(codesSeenAt.size()), crossing - 1);  // every visible place was seen
  int revisited = 0;
  for (const auto& [place, codes] : codesSeenAt) {
    revisited += codes.size() > 1;
    for (int code : codes) EXPECT_EQ(code, codes.front()) << "place " << place;
  }
  // Guards against an empty success: the agreement of codes means something only where several
  // glyphs passed the same place.
  EXPECT_GT(revisited, crossing / 2);
  EXPECT_GT(length, 0);
}

TEST_F(GlyphAdvance, FallSpeedScalesSteppingZoomAndRotation) {
  // Twice the fall speed over the same time is the same as twice the time.
  struct Run {
    float fallSpeed, dt;
  };
  // Each run uses the same seed, so any difference comes from speed and time alone. Doubling a
  // float is exact, which makes 2 x 0.01f equal to 1 x 0.02f and allows a bitwise comparison.
  auto simulate = [](Run run) {
    GlyphRainSettings local;
    local.density = 2000;
    local.glyphRotation = 1;
    local.fallSpeed = run.fallSpeed;
    RandomGenerator random(17);
    GlyphStreams streams(local, random);
    streams.fillTapes(96);
    std::vector<GlyphRecord> records;
    for (int update = 0; update < 120; ++update) streams.advanceGlyphs(run.dt, kCameraZ);
    for (int i = 0; i < streams.glyphList().count(); ++i) records.push_back(streams.glyphList()[i]);
    return records;
  };
  const std::vector<GlyphRecord> doubledSpeed = simulate({2.0f, 0.01f});
  const std::vector<GlyphRecord> doubledTime = simulate({1.0f, 0.02f});
  const std::vector<GlyphRecord> plain = simulate({1.0f, 0.01f});
  ASSERT_EQ(doubledSpeed.size(), doubledTime.size());
  ASSERT_FALSE(doubledSpeed.empty());
  EXPECT_TRUE(std::equal(doubledSpeed.begin(), doubledSpeed.end(), doubledTime.begin(), sameRecord));
  // The sizes are compared first because std::equal would read past the end of a shorter second
  // list. The plain run must differ, or the fall speed would have no effect.
  EXPECT_FALSE(plain.size() == doubledSpeed.size() &&
               std::equal(plain.begin(), plain.end(), doubledSpeed.begin(), sameRecord));
}

TEST_F(GlyphAdvance, GlyphsDriftAlongTheViewingAxisAtTheZoomSpeed) {
  settings.glyphRotation = 1;
  settings.fallSpeed = 2.0f;
  for (float zoom : {10.0f, -10.0f, 0.0f, 100.0f}) {
    settings.zoomSpeed = zoom;
    for (int s = 0; s < 20; ++s) streams.startStream(cameraStartZ(zoom));
    GlyphList& list = streams.glyphList();
    // Pairs each record's address with a copy of its old values, since sorting may change a
    // record's index but not its address.
    std::vector<std::pair<const GlyphRecord*, GlyphRecord>> before;
    for (int i = 0; i < list.count(); ++i) before.emplace_back(&list[i], list[i]);
    const float dt = 0.025f;  // 0.05 scaled seconds: at most two steps, too few to end any glyph
    streams.advanceGlyphs(dt, cameraStartZ(zoom));
    ASSERT_EQ(list.count(), static_cast<int>(before.size()));
    const float scaled = dt * settings.fallSpeed;
    int stepped = 0;
    for (const auto& [now, then] : before) {
      EXPECT_EQ(now->position.z, then.position.z + scaled * zoom) << zoom;
      EXPECT_EQ(now->angle, scaled * then.spin);
      EXPECT_NEAR(now->position.y, then.position.y + static_cast<float>(now->age) * then.stepDelta, 1e-3f);
      stepped += now->age > 0;
    }
    // Without a single step the height check above would compare unmoved glyphs and prove nothing.
    EXPECT_GT(stepped, 0);
    // Empties the list, so glyphs of this zoom speed don't mix with those of the next round.
    list.updateAndPrune([](GlyphRecord&) { return false; });
  }
}

TEST_F(GlyphAdvance, RotationOffLeavesTheAngleAlone) {
  settings.glyphRotation = 0;
  GlyphRecord values = steppingGlyph(50);
  values.spin = 1.5f;
  const GlyphRecord& glyph = addGlyph(values);
  streams.advanceGlyphs(0.5f, kCameraZ);
  EXPECT_EQ(glyph.angle, 0.0f);
}

// The life of a million steps makes sure the glyph stops at the step bound and not at its end. The
// half period afterwards would trigger a step if any backlog had been kept.
TEST_F(GlyphAdvance, APauseOfTheFramesTakesAtMostTheBoundOfStepsAndLetsTheRestGo) {
  GlyphRecord values = steppingGlyph(1000000);
  values.stepTimer = 0.0f;
  const GlyphRecord& glyph = addGlyph(values);
  streams.advanceGlyphs(1000.0f * kPeriod, kCameraZ);  // a thousand steps' worth at once
  EXPECT_EQ(glyph.age, GlyphStreams::kMaxStepsPerUpdate);
  EXPECT_EQ(glyph.stepTimer, 0.0f);  // the backlog is dropped, not carried into the next update
  streams.advanceGlyphs(kPeriod / 2.0f, kCameraZ);
  EXPECT_EQ(glyph.age, GlyphStreams::kMaxStepsPerUpdate);
}

TEST_F(GlyphAdvance, HandEditedExtremesRunAtTheDialogsLimits) {
  // Values planted in the registry by hand; the rain runs as at the dialog's
  // limits, so the record count and the steps of an update stay bounded.
  const struct {
    const char* name;
    int density;
    float fallSpeed, zoomSpeed;
    float expectedZoom;
  } cases[] = {
      {"huge density and zoom", 2139081118, 1.0f, 3.4e38f, kZoomSpeedRange.maximum},
      {"huge fall speed too", 2139081118, 3.4e38f, -3.4e38f, kZoomSpeedRange.minimum},
      {"zoom that is not a number", 500, 1.0f, std::numeric_limits<float>::quiet_NaN(), kZoomSpeedRange.minimum},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    GlyphRainSettings local;
    local.density = c.density;
    local.fallSpeed = c.fallSpeed;
    local.zoomSpeed = c.zoomSpeed;
    RandomGenerator localRandom(8);
    GlyphStreams busy(local, localRandom);
    busy.fillTapes(96);
    // The camera is placed from the limited zoom speed, the same one the glyphs get; the raw value
    // may be huge or not a number.
    const float cameraZ = cameraStartZ(local.zoomSpeedInUse());
    for (int update = 0; update < 600; ++update) {
      busy.advanceGlyphs(1.0f / 30.0f, cameraZ);
      ASSERT_LE(busy.glyphList().count(), static_cast<int>(kDensityRange.maximum) + 98);
    }
    const GlyphList& list = busy.glyphList();
    ASSERT_GT(list.count(), 0);
    int longestLife = 0;
    for (int i = 0; i < list.count(); ++i) {
      // Too large a zoom ends at the maximum; too small a one, or one that isn't a number, ends at
      // the minimum.
      EXPECT_EQ(list[i].velocity.z, c.expectedZoom);
      longestLife = std::max(longestLife, list[i].lifeSteps);
    }
    EXPECT_LT(longestLife, 1000);  // a life that crosses the view, not a million steps
    EXPECT_EQ(local.density, c.density);  // the stored values themselves are kept
  }
}
