// The update against its rules written out plainly: a busy rain is advanced by
// GlyphStreams and, from a copy of the same records and a twin of the random
// generator, by the one-glyph-at-a-time rules below. Every field of every
// record, the order, the removals and the generator afterwards must agree to
// the bit.
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <vector>

#include "effect/GlyphStreams.h"
#include "effect/SceneView.h"

namespace {
bool sameBits(float a, float b) { return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b); }

bool sameBits(const Vec3& a, const Vec3& b) { return sameBits(a.x, b.x) && sameBits(a.y, b.y) && sameBits(a.z, b.z); }

// Names the first field in which two records differ, or returns nullptr.
const char* firstDifference(const GlyphRecord& a, const GlyphRecord& b) {
  if (!sameBits(a.position, b.position)) return "position";
  if (!sameBits(a.velocity, b.velocity)) return "velocity";
  if (!sameBits(a.angle, b.angle)) return "angle";
  if (!sameBits(a.spin, b.spin)) return "spin";
  if (!sameBits(a.color.red, b.color.red) || !sameBits(a.color.green, b.color.green) ||
      !sameBits(a.color.blue, b.color.blue)) {
    return "color";
  }
  if (!sameBits(a.brightness, b.brightness)) return "brightness";
  if (!sameBits(a.initialBrightness, b.initialBrightness)) return "initialBrightness";
  if (!sameBits(a.stepPeriod, b.stepPeriod)) return "stepPeriod";
  if (!sameBits(a.stepTimer, b.stepTimer)) return "stepTimer";
  if (!sameBits(a.stepDelta, b.stepDelta)) return "stepDelta";
  if (!sameBits(a.sortKey, b.sortKey)) return "sortKey";
  if (!sameBits(a.changeTimer, b.changeTimer)) return "changeTimer";
  if (a.code != b.code) return "code";
  if (a.solid != b.solid) return "solid";
  if (a.spark != b.spark) return "spark";
  if (a.tapeStep != b.tapeStep) return "tapeStep";
  if (a.tapeIndex != b.tapeIndex) return "tapeIndex";
  if (a.delay != b.delay) return "delay";
  if (a.age != b.age) return "age";
  if (a.lifeSteps != b.lifeSteps) return "lifeSteps";
  return nullptr;
}

// One glyph advanced by scaled seconds, exactly as the rules read; false when it ends.
bool advanceByTheRules(GlyphRecord& glyph, float scaled, bool rotation, const GlyphTapes& tapes,
                       RandomGenerator& random) {
  glyph.changeTimer -= scaled;
  if (glyph.changeTimer < 0.0f) {
    glyph.changeTimer = random.randomFloat(0.2f, 1.0f);
    glyph.tapeIndex = random.randomInt(0, kTapeLength);
  }
  glyph.position.z += scaled * glyph.velocity.z;
  if (rotation) glyph.angle += scaled * glyph.spin;
  glyph.stepTimer += scaled;
  bool stepped = false;
  while (glyph.stepTimer > glyph.stepPeriod) {
    glyph.stepTimer -= glyph.stepPeriod;
    glyph.position.y += glyph.stepDelta;
    glyph.delay -= 1;
    glyph.code = static_cast<std::int8_t>(tapes.codeTape[(glyph.tapeIndex + glyph.tapeStep) % kTapeLength]);
    glyph.tapeStep += 1;
    glyph.age += 1;
    stepped = true;
    if (glyph.age >= glyph.lifeSteps) return false;
  }
  if (stepped) {
    const float life = static_cast<float>(glyph.lifeSteps);
    const float age = static_cast<float>(glyph.age);
    if (age > 0.9f * life) glyph.brightness = (1.0f - (age - 0.9f * life) / (0.1f * life)) * glyph.initialBrightness;
  }
  return true;
}

std::vector<GlyphRecord> recordsOf(const GlyphList& list) {
  std::vector<GlyphRecord> records;
  for (int i = 0; i < list.count(); ++i) records.push_back(list[i]);
  return records;
}
}  // namespace

TEST(GlyphUpdateReference, EveryRecordMatchesThePlainRulesToTheBit) {
  const struct {
    const char* name;
    int glyphRotation;
    float fallSpeed;
    float dt;  // of the compared updates
  } cases[] = {
      {"60 updates a second", 0, 1.0f, 1.0f / 60.0f},
      {"turning glyphs", 1, 1.0f, 1.0f / 60.0f},
      {"30 updates a second, faster fall", 1, 2.5f, 1.0f / 30.0f},
      {"a pause: many steps, glyphs end mid-update", 1, 1.0f, 0.75f},
      {"slow fall, mostly no step", 0, 0.3f, 1.0f / 60.0f},
  };
  constexpr int kDensity = 4000;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    GlyphRainSettings settings;
    settings.glyphRotation = c.glyphRotation;
    settings.fallSpeed = c.fallSpeed;
    RandomGenerator random(77);
    GlyphStreams streams(settings, random);
    streams.fillTapes(96);
    const float cameraZ = cameraStartZ(settings.zoomSpeed);
    int removed = 0, stepped = 0, jumped = 0;
    for (int round = 0; round < 120; ++round) {
      // A spawning update first, so that new streams are merged into the order...
      settings.density = kDensity;
      streams.advanceGlyphs(1.0f / 60.0f, cameraZ);
      // ...then a compared one without spawning, so that the plain rules see the same records.
      settings.density = 0;
      std::vector<GlyphRecord> expected;
      RandomGenerator twin = random;
      for (GlyphRecord glyph : recordsOf(streams.glyphList())) {
        const GlyphRecord before = glyph;
        if (advanceByTheRules(glyph, c.dt * c.fallSpeed, c.glyphRotation != 0, streams.glyphTapes(), twin)) {
          expected.push_back(glyph);
          stepped += glyph.age != before.age;
        } else {
          ++removed;
        }
        jumped += glyph.tapeIndex != before.tapeIndex;
      }
      streams.advanceGlyphs(c.dt, cameraZ);
      const std::vector<GlyphRecord> actual = recordsOf(streams.glyphList());
      ASSERT_EQ(actual.size(), expected.size()) << "round " << round;
      for (std::size_t i = 0; i < actual.size(); ++i) {
        const char* field = firstDifference(actual[i], expected[i]);
        ASSERT_EQ(field, nullptr) << "round " << round << ", record " << i << ": " << field;
      }
      ASSERT_EQ(random.next(), twin.next()) << "round " << round;  // the same numbers were drawn
    }
    // The rounds exercised every rule.
    EXPECT_GT(removed, 0);
    EXPECT_GT(stepped, 0);
    EXPECT_GT(jumped, 0);
  }
}

TEST(GlyphUpdateReference, ATimerThatReachesItsPeriodExactlyStepsOnlyOnceItIsPast) {
  GlyphRainSettings settings;
  settings.density = 0;
  RandomGenerator random(5);
  GlyphStreams streams(settings, random);
  streams.fillTapes(96);
  GlyphRecord* glyph = streams.glyphList().allocateRecord();
  ASSERT_NE(glyph, nullptr);
  glyph->stepPeriod = 0.125f;  // binary fractions: the sums below are exact
  glyph->stepTimer = 0.0625f;
  glyph->changeTimer = 10000.0f;
  glyph->lifeSteps = 50;
  ASSERT_TRUE(streams.glyphList().append(glyph));
  streams.advanceGlyphs(0.0625f, -520.0f);
  EXPECT_EQ(glyph->stepTimer, 0.125f);
  EXPECT_EQ(glyph->age, 0);  // equal to the period is not past it
  streams.advanceGlyphs(0.0625f, -520.0f);
  EXPECT_EQ(glyph->age, 1);
  EXPECT_EQ(glyph->stepTimer, 0.0625f);
}
