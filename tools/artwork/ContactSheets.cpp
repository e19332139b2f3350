#include "ContactSheets.h"

#include <algorithm>
#include <cstdio>

#include "ContactSheet.h"
#include "MeshPreview.h"

namespace {

const ArtImage& reflectionOf(const Artwork& art) {
  for (const ArtTexture& t : art.textures)
    if (t.image.channels == 3) return t.image;
  return art.textures.front().image;
}

bool save(const std::string& path, const ArtImage& image) {
  if (writePng(path, image)) return true;
  std::fprintf(stderr, "cannot write %s\n", path.c_str());
  return false;
}

}  // namespace

bool writeContactSheets(const Artwork& art, const std::string& folder) {
  bool ok = true;
  for (const ArtTexture& t : art.textures) {
    const bool isAtlas = t.image.width >= 256 && t.image.width == t.image.height && t.image.channels == 4;
    const bool isGlyphAtlas = t.resource.find("_glyphs") != std::string::npos;
    // Glyph cells are shown on square quads, so glyph atlases are shown 1.5 times wider.
    const double stretch = isGlyphAtlas ? 1.5 : 1.0;
    const int zoom = t.image.width <= 64 ? 8 : (t.image.width <= 256 ? 2 : 1);
    // Textures whose name marks them as alpha-only are tinted by the glyph
    // colour in the saver; the logo is drawn in its own colours.
    SheetColours colours;
    if (t.storedName.find("-a") == std::string::npos) std::fill_n(colours.glyph, 3, std::uint8_t(255));
    const ArtImage stored = sheetOfTexture(t.image, 1.0, zoom, isAtlas, colours);
    const ArtImage shown = sheetOfTexture(t.image, stretch, zoom, false, colours);
    ok &= save(folder + "/" + t.resource + ".png", isGlyphAtlas ? sideBySide({stored, shown}, 8) : sideBySide({shown}, 8));
  }
  const ArtImage& reflection = reflectionOf(art);
  for (const ArtMeshSet& set : art.meshSets) {
    const ArtImage mirrored = previewMeshes(set.meshes, reflection, 8, 128, true);
    const ArtImage plain = previewMeshes(set.meshes, reflection, 8, 128, false);
    ok &= save(folder + "/" + set.resource + ".png", sideBySide({mirrored, plain}, 8));
  }
  return ok;
}
