#include "assets/PrimitiveKind.h"

#include "base/OpenGL.h"

namespace {

struct KindRow {
  std::int64_t perPrimitive;  // a
  std::int64_t extra;         // b
  GLenum mode;
};

// By kind: none, points, line strip, line loop, lines, triangle strip,
// triangle fan, triangles, quad strip, quads.
constexpr KindRow kKinds[kPrimitiveKindCount] = {
    {0, 0, GL_POINTS},         {1, 0, GL_POINTS},         {1, 1, GL_LINE_STRIP}, {1, 0, GL_LINE_LOOP},
    {2, 0, GL_LINES},          {1, 2, GL_TRIANGLE_STRIP}, {1, 2, GL_TRIANGLE_FAN}, {3, 0, GL_TRIANGLES},
    {2, 2, GL_QUAD_STRIP},     {4, 0, GL_QUADS},
};

const KindRow& row(PrimitiveKind kind) {
  const auto index = static_cast<std::int32_t>(kind);
  return kKinds[isKnownPrimitiveKind(index) ? index : 0];
}

}  // namespace

std::int64_t indicesForPrimitives(PrimitiveKind kind, std::int64_t count) {
  if (kind == PrimitiveKind::None || count <= 0) return 0;
  return row(kind).perPrimitive * count + row(kind).extra;
}

unsigned primitiveGlMode(PrimitiveKind kind) { return row(kind).mode; }
