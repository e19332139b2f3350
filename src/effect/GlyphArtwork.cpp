#include "effect/GlyphArtwork.h"

#include "effect/GlyphTapes.h"
#include "base/ProductTexts.h"

bool usesCharacterArtwork(int characterSet) {
  return characterSet != kRain1 && characterSet != kRain2 && characterSet != kInvaders && characterSet != kOwnPicture &&
         characterSet != kInstalledFont;
}

GlyphArtworkNames glyphArtworkFor(int characterSet) {
  if (usesCharacterArtwork(characterSet))
    return {plainText(texts::kCharGlyphsResource), plainText(texts::kCharMeshesResource),
            plainText(texts::kCharFarMeshesResource)};
  switch (characterSet) {
    case kRain1:
    case kOwnPicture:
    case kInstalledFont:  // what it runs with when no sign of the font could be drawn
      return {plainText(texts::kRain1GlyphsResource), plainText(texts::kRain1MeshesResource),
              plainText(texts::kRain1FarMeshesResource)};
    case kRain2:
      return {plainText(texts::kRain2GlyphsResource), plainText(texts::kRain2MeshesResource),
              plainText(texts::kRain2FarMeshesResource)};
    default:
      return {plainText(texts::kInvaderGlyphsResource), plainText(texts::kInvaderMeshesResource),
              plainText(texts::kInvaderFarMeshesResource)};
  }
}
