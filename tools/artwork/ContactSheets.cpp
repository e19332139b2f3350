#include "ContactSheets.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>

#include "SheetPictures.h"
#include "Icon.h"
#include "MeshPreview.h"
#include "ScenePreview.h"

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
  std::error_code error;
  std::filesystem::create_directories(folder, error);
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
    const ArtImage mirrored = previewMeshes(set.meshes, reflection, 8, 176, true);
    const ArtImage plain = previewMeshes(set.meshes, reflection, 8, 176, false);
    ok &= save(folder + "/" + set.resource + ".png", sideBySide({mirrored, plain}, 8));
  }
  // The rain at full screen with each glyph pair, the first with the overlays.
  const struct {
    const char* sheet;
    int texture, meshSet, codes;
    bool overlays;
  } scenes[] = {{"scene_rain1.png", 0, 0, 96, true},
                {"scene_rain2.png", 1, 1, 96, false},
                {"scene_invaders.png", 2, 2, 5, false},
                {"scene_chars.png", 3, 3, 96, false}};
  for (const auto& s : scenes)
    ok &= save(folder + "/" + s.sheet, previewScene(art, {s.texture, s.meshSet, s.codes, true, s.overlays}, 1600, 900));

  std::vector<ArtImage> icons;
  for (int size : {256, 48, 32, 16}) {
    const ArtImage icon = drawIconImage(size);
    icons.push_back(sheetOfTexture(icon, 1.0, 256 / size, false, {{255, 255, 255}, {40, 40, 40}}));
  }
  ok &= save(folder + "/icon.png", sideBySide(icons, 8));
  return ok;
}
