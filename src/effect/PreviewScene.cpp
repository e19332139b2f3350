/*
 * Compares the shown and wanted settings group by group and asks for a new scene at the first
 * difference that matters.
 */
#include "effect/PreviewScene.h"

#include <cstring>

#include "effect/CharacterSets.h"

namespace {
// Compares characters, not addresses; both texts must end in a null.
bool sameText(const char* a, const char* b) { return std::strcmp(a, b) == 0; }
}  // namespace

bool previewNeedsNewScene(const GlyphRainSettings& shown, const GlyphRainSettings& wanted) {
  if (shown.characterSet != wanted.characterSet || shown.glyphMode3D != wanted.glyphMode3D || shown.glow != wanted.glow)
    return true;
  if (!sameText(shown.messageLine1, wanted.messageLine1) || !sameText(shown.messageLine2, wanted.messageLine2))
    return true;
  // The sets are equal by now, so a changed picture path counts only while the picture is in use.
  if (wanted.characterSet == kOwnPicture && (!sameText(shown.picturePath, wanted.picturePath) ||
                                              shown.keepPictureColours != wanted.keepPictureColours))
    return true;
  if (wanted.characterSet == kInstalledFont &&
      (!sameText(shown.fontName, wanted.fontName) || shown.fontWeight != wanted.fontWeight ||
       shown.fontItalic != wanted.fontItalic || !sameText(shown.fontSigns, wanted.fontSigns) ||
       shown.fontSignsMirrored != wanted.fontSignsMirrored))
    return true;
  return false;
}
