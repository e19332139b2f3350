// Overlay lines in any script: the signs the bitmap font has (codes below
// 128) drawn from its cells exactly as drawTextLine draws them, every other
// sign from its cells of a sign atlas, as quads beside them; each sign takes
// the cells TextCells.h gives it, and one the atlas has no picture of stays
// blank there. The caller sets the colour and the projection; the font
// texture and the atlas's are bound here.
#pragma once
#include <string_view>

#include "render/BitmapText.h"
#include "render/RenderContext.h"
#include "render/SignAtlas.h"

// The line's quads: `fontQuads` those of the font's signs (kind quads,
// indices 0 .. 4n − 1, the font's cells' texture coordinates, one unit a
// cell), `atlasQuads` those of the atlas's signs; either left without
// primitives when it has none. Positions as buildTextMesh takes them, the
// flags' alignment by the line's cells; at most 1,023 signs are drawn.
// kResultFalse for an empty line.
[[nodiscard]] ResultCode buildSignTextMeshes(Mesh& fontQuads, Mesh& atlasQuads, const SignAtlas& atlas, float x,
                                             float y, unsigned flags, std::string_view utf8);

// Draws the line: the font's quads with `font` bound, then the atlas's with
// its texture bound. kResultFalse for an empty line.
[[nodiscard]] ResultCode drawSignText(RenderContext& context, Texture& font, SignAtlas& atlas, float x, float y,
                                      unsigned flags, std::string_view utf8);
