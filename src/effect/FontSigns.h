// The installed font's character set ("Font..."): the signs it shows, drawn
// once at start from the chosen font into a glyph texture of the built-in
// layout (GlyphCells.h: sign i in cell i, white with alpha as coverage), and
// its solid glyphs, made from the same font's outlines with the slab
// extrusion of the built-in solids (render/SlabMesher.h).
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "assets/MeshSet.h"
#include "assets/Texture.h"
#include "effect/GlyphTapes.h"  // MadeSigns
#include "render/Shape.h"

inline constexpr int kMaxFontSigns = 96;  // the cells of a glyph texture
inline constexpr int kFontSignsTextureSize = 512;

struct FontChoice {
  std::string faceUtf8;  // a face that is not installed gets the one the system puts in its place
  int weight = 400;
  bool italic = false;
};

// The signs of a typed text: its code points but for control characters, the
// first 96 of them; a text with none gives the printable ASCII range, U+0020
// to U+007E. Malformed UTF-8 is skipped (base/UnicodeText.h).
std::u32string fontSignsOf(std::string_view utf8);

// Where the drawn signs came from, beyond the chosen face.
struct FontSignsSources {
  std::u32string fromOtherFaces;            // the signs the chosen face lacks that other faces drew, in text order
  std::vector<std::string> otherFacesUtf8;  // those faces, each once, in the order first used
  std::u32string inNoFace;                  // the signs no installed face has, left blank, in text order
};

// Draws the first 96 signs with the system's font machinery
// (FontSigns_win.cpp: GDI, anti-aliased, into a DIB) into `texture`
// (512 x 512), and gives each sign's outline in shape units (1.0 the chosen
// font's capital height, y up), empty for a sign without one (a blank, whose
// cell stays blank too). A sign the chosen face lacks, in any plane, is drawn
// from another installed face that has it, at the same em size, as the
// system's own fallback would show it; one that no installed face has stays
// blank. Mirrored signs are mirrored in both. With `sources`, tells which
// signs came from other faces and which from none. False when the font
// machinery failed; the native build has none and always answers false.
bool drawFontSigns(const FontChoice& font, const std::u32string& signs, bool mirrored, Texture& texture,
                   std::vector<Shape>& outlines, FontSignsSources* sources = nullptr);

// Whether any of the outlines has ink: a text with none (no installed face has
// any of its signs, or only blanks) runs as Rain1.
bool anySignHasInk(const std::vector<Shape>& outlines);

// The solid glyphs of the drawn signs: one slab per sign with an outline, in
// the order of the signs, into `meshes` (emptied first); the answer maps each
// sign's cell to its mesh, kNoSolidMesh for a sign without an outline. With
// `farMeshes`, the far slab of each (SolidMeshChoice.h) goes there at the
// same number (emptied first; left empty when one of them cannot be made).
MadeSigns buildFontSolids(const std::vector<Shape>& outlines, MeshSet& meshes, MeshSet* farMeshes = nullptr);
