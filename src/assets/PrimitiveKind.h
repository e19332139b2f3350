// How a mesh's indices form primitives: n primitives of a kind take a·n + b
// indices, and the kind picks the OpenGL mode it is drawn with.
#pragma once
#include <cstdint>

enum class PrimitiveKind : std::int32_t {
  None = 0,
  Points = 1,
  LineStrip = 2,
  LineLoop = 3,
  Lines = 4,
  TriangleStrip = 5,
  TriangleFan = 6,
  Triangles = 7,
  QuadStrip = 8,
  Quads = 9,
};

inline constexpr std::int32_t kPrimitiveKindCount = 10;

constexpr bool isKnownPrimitiveKind(std::int64_t value) { return value >= 0 && value < kPrimitiveKindCount; }

// Indices that `count` primitives of `kind` take (0 for None or count ≤ 0).
std::int64_t indicesForPrimitives(PrimitiveKind kind, std::int64_t count);

// The OpenGL drawing mode of the kind (GL_POINTS for None).
unsigned primitiveGlMode(PrimitiveKind kind);
