#include "effect/FontSigns.h"

#include <algorithm>
#include <string>

#include "base/UnicodeText.h"
#include "render/MeshRecord.h"
#include "render/SlabMesher.h"

namespace {

bool isControl(char32_t c) { return c < 0x20 || (c >= 0x7F && c <= 0x9F); }

// The solids stand as the built-in character solids do: capitals 9 units high
// and slabs 5 deep, centred on z = 0. A sign much larger than a capital is
// brought down to this size (in shape units) so that it stays inside the
// 15-unit spacing of solid streams.
constexpr SlabOptions kFontSlab{9.0, 2.5, -2.5, 35.0};
constexpr double kLargestSolidSide = 1.4;

}  // namespace

std::u32string fontSignsOf(std::string_view utf8) {
  std::u32string signs;
  for (char32_t c : codePointsOfUtf8(utf8))
    if (!isControl(c) && signs.size() < static_cast<std::size_t>(kMaxFontSigns)) signs.push_back(c);
  if (signs.empty())
    for (char32_t c = 0x20; c <= 0x7E; ++c) signs.push_back(c);
  return signs;
}

bool anySignHasInk(const std::vector<Shape>& outlines) {
  return std::any_of(outlines.begin(), outlines.end(), [](const Shape& outline) { return !outline.isEmpty(); });
}

MadeSigns buildFontSolids(const std::vector<Shape>& outlines, MeshSet& meshes, MeshSet* farMeshes) {
  meshes.clear();
  if (farMeshes) farMeshes->clear();
  bool farComplete = farMeshes != nullptr;
  MadeSigns made;
  made.count = static_cast<int>(std::min<std::size_t>(outlines.size(), kMaxFontSigns));
  made.meshOfCell.fill(static_cast<std::uint8_t>(kNoSolidMesh));
  for (int sign = 0; sign < made.count; ++sign) {
    const Shape& outline = outlines[static_cast<std::size_t>(sign)];
    if (outline.isEmpty()) continue;
    const Bounds2 bounds = outline.bounds();
    const double side = std::max(bounds.width(), bounds.height());
    const double fit = side > kLargestSolidSide ? kLargestSolidSide / side : 1.0;
    const Shape fitted = outline.transformed(fit, fit, 0.0, 0.0);
    const std::string name = "FontSign" + std::to_string(sign);
    const ArtMesh slab = extrudeSlab(fitted, name, kFontSlab);
    if (slab.indices.empty()) continue;  // an outline too thin to enclose anything
    std::unique_ptr<Mesh> mesh = meshRecordOf(slab);
    if (!mesh) continue;
    const int number = meshes.count();
    if (failed(meshes.append(std::move(mesh)))) continue;
    made.meshOfCell[static_cast<std::size_t>(sign)] = static_cast<std::uint8_t>(number);
    if (farComplete) {
      std::unique_ptr<Mesh> farMesh = meshRecordOf(extrudeSlab(fitted, name, farSlabOptions(kFontSlab)));
      farComplete = farMesh && farMesh->indices.size() > 0 && succeeded(farMeshes->append(std::move(farMesh)));
    }
  }
  if (farMeshes && (!farComplete || farMeshes->count() != meshes.count())) farMeshes->clear();
  return made;
}
