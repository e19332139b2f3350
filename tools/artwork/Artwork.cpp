#include "Artwork.h"

#include <cassert>
#include <string>

#include "Fonts.h"
#include "GlyphAtlas.h"
#include "GlyphSets.h"
#include "Invaders.h"
#include "Pictures.h"
#include "render/SlabMesher.h"

namespace {

// Glyph cells are 1/12 wide and 1/8 high but drawn on square quads: drawing
// the signs at 2/3 of their width makes them come out in proportion.
constexpr double kGlyphSqueeze = 2.0 / 3.0;
// Solid glyphs: capitals 9 units high, beside 10 x 10 flat glyphs and on the
// 15-unit spacing of solid streams; slabs 5 units deep.
constexpr double kSolidGlyphHeight = 9.0;

AtlasLayout signLayout() {
  AtlasLayout layout;
  layout.size = 512;
  layout.pixelsPerUnit = 42.0;
  layout.squeezeX = kGlyphSqueeze;
  layout.marginPixels = 4.0;
  layout.glowStrength = 0.7f;
  layout.glowSigmaPixels = 1.8f;
  return layout;
}

std::vector<ArtMesh> slabs(const std::vector<Shape>& glyphs, const char* prefix, const SlabOptions& options) {
  std::vector<ArtMesh> meshes;
  for (std::size_t i = 0; i < glyphs.size(); ++i) {
    const std::string number = std::to_string(i);
    const std::string name = prefix + std::string(number.size() < 2 ? "0" : "") + number;
    assert(name.size() <= 15);  // mesh records hold 16-byte names
    meshes.push_back(extrudeSlab(glyphs[i], name, options));
  }
  return meshes;
}

// The full sets first, in the order of the glyph pairs (the contact sheets
// find them by that number), then the far sets in the same order.
void addSolidSets(Artwork& art, const std::vector<SolidSet>& sets) {
  for (const SolidSet& set : sets) art.meshSets.push_back({set.stem + "_meshes", slabs(set.glyphs, set.prefix.c_str(), set.options)});
  for (const SolidSet& set : sets)
    art.meshSets.push_back({set.stem + "_far_meshes", slabs(set.glyphs, set.prefix.c_str(), farSlabOptions(set.options))});
}

}  // namespace

std::vector<SolidSet> solidSets() {
  const SlabOptions centred{kSolidGlyphHeight, 2.5, -2.5, 35.0};
  return {{"rain1", firstStylisedSet().solidGlyphs, "Rain1Sign", {kSolidGlyphHeight, 5.0, 0.0, 35.0}},
          {"rain2", secondStylisedSet().solidGlyphs, "Rain2Sign", centred},
          // Pixel figures: one unit a pixel, 6 units deep.
          {"invader", invaderFigures(), "Invader", {1.0, 3.0, -3.0, 35.0}},
          {"char", characterSet().solidGlyphs, "Char", centred}};
}

Artwork drawArtwork() {
  Artwork art;

  const GlyphSet rain1 = firstStylisedSet();
  art.textures.push_back({"rain1_glyphs", "rain1-a.bmp", whiteOnBlackWithAlpha(composeAtlas(rain1.cells, signLayout()))});

  const GlyphSet rain2 = secondStylisedSet();
  art.textures.push_back({"rain2_glyphs", "rain2-a.bmp", whiteOnBlackWithAlpha(composeAtlas(rain2.cells, signLayout()))});

  // Invaders: figures of 11 pixels across; a pixel is 5 texels high in the
  // atlas and one unit in the solids, which are 6 units deep.
  const std::vector<Shape> figures = invaderFigures();
  std::vector<Shape> invaderCells(kAtlasCells);
  for (std::size_t i = 0; i < figures.size(); ++i) invaderCells[i] = figures[i];
  AtlasLayout invaderLayout = signLayout();
  invaderLayout.pixelsPerUnit = 5.0;
  art.textures.push_back({"invader_glyphs", "invaders-a.bmp", whiteOnBlackWithAlpha(composeAtlas(invaderCells, invaderLayout))});

  const GlyphSet chars = characterSet();
  AtlasLayout charLayout = signLayout();
  charLayout.pixelsPerUnit = 36.0;
  charLayout.placement = VerticalPlacement::Baseline;
  charLayout.baselineFromCellBottom = 0.25;
  charLayout.glowStrength = 0.5f;
  art.textures.push_back({"char_glyphs", "chars-a.bmp", whiteOnBlackWithAlpha(composeAtlas(chars.cells, charLayout))});
  addSolidSets(art, solidSets());

  art.textures.push_back({"message_font", "message-a.bmp", drawMessageFont()});
  art.textures.push_back({"overlay_font", "font1-a.bmp", drawOverlayFont()});
  art.textures.push_back({"logo", "logo.bmp", drawLogo()});
  art.textures.push_back({"spark", "spark-a.bmp", drawSpark()});
  art.textures.push_back({"reflection", "", drawReflectionMap()});
  return art;
}
