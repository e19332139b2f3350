/*
 * Builds the list of 3D glyph modes as one compile-time table, from which the dialog's choices and
 * the drawing flags both come, so a stored number means the same to either.
 */
#include "effect/GlyphModes.h"

#include "base/ProductTexts.h"

namespace {
constexpr GlyphModeEntry kGlyphModes[] = {
    {kGlyphMode3DDisable, texts::kGlyphMode3DDisableLabel.c_str(), 0, {false, false}},
    {kGlyphMode3DEnabled, texts::kGlyphMode3DEnabledLabel.c_str(), 1, {true, false}},
    {kGlyphMode3DMirrory, texts::kGlyphMode3DMirroryLabel.c_str(), 2, {true, true}},
};
static_assert(isWellFormedList(kGlyphModes));
}  // namespace

std::span<const GlyphModeEntry> glyphModeList() { return kGlyphModes; }
const ChoiceTable kGlyphModeChoices = choiceTableOf<kGlyphModes>();

GlyphModeLook glyphModeLook(int glyphMode3D) {
  return entryOr(glyphModeList(), glyphMode3D, kGlyphMode3DEnabled).data;
}
