// The triangles a mesh's filled primitives break into, for code that places a
// mesh's vertices itself instead of handing its arrays to glDrawElements.
// Each triangle keeps the winding OpenGL gives its primitive (culling depends
// on it) and ends with the vertex OpenGL takes the flat-shaded colour from.
#pragma once
#include <cstdint>

#include "assets/PrimitiveKind.h"

// True for triangle strips, fans and lists, quad strips and quads: the kinds
// that draw filled polygons. Points, lines and None do not.
constexpr bool isFilledPrimitiveKind(PrimitiveKind kind) {
  return kind == PrimitiveKind::TriangleStrip || kind == PrimitiveKind::TriangleFan ||
         kind == PrimitiveKind::Triangles || kind == PrimitiveKind::QuadStrip || kind == PrimitiveKind::Quads;
}

// Calls emit(a, b, c) with the index entries of every triangle that `count`
// entries of `indices` form as primitives of `kind`, in drawing order.
// Entries that complete no primitive are left out, as OpenGL leaves them.
// Kinds that draw no filled polygons emit nothing.
template <typename Emit>
void forEachTriangle(PrimitiveKind kind, const std::uint32_t* indices, std::int32_t count, Emit&& emit) {
  switch (kind) {
    case PrimitiveKind::Triangles:
      for (std::int32_t i = 0; i + 2 < count; i += 3) emit(indices[i], indices[i + 1], indices[i + 2]);
      break;
    case PrimitiveKind::TriangleStrip:
      // Every other triangle swaps its first two corners, so all turn the same way.
      for (std::int32_t i = 0; i + 2 < count; ++i) {
        if (i % 2 == 0)
          emit(indices[i], indices[i + 1], indices[i + 2]);
        else
          emit(indices[i + 1], indices[i], indices[i + 2]);
      }
      break;
    case PrimitiveKind::TriangleFan:
      for (std::int32_t i = 1; i + 1 < count; ++i) emit(indices[0], indices[i], indices[i + 1]);
      break;
    case PrimitiveKind::Quads:
      // Corners a, b, c, d: split along b-d so that both halves end with d, the quad's last corner.
      for (std::int32_t i = 0; i + 3 < count; i += 4) {
        emit(indices[i], indices[i + 1], indices[i + 3]);
        emit(indices[i + 1], indices[i + 2], indices[i + 3]);
      }
      break;
    case PrimitiveKind::QuadStrip:
      // Quad k has the corners 2k, 2k + 1, 2k + 3, 2k + 2 in turn; both halves end with 2k + 3, its last one.
      for (std::int32_t i = 0; i + 3 < count; i += 2) {
        emit(indices[i], indices[i + 1], indices[i + 3]);
        emit(indices[i + 2], indices[i], indices[i + 3]);
      }
      break;
    default:
      break;
  }
}
