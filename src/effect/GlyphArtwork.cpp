/*
 * Maps a character set number to a texture name and a mesh set name, taken from the same branch so
 * that the two stay a pair.
 */
#include "effect/GlyphArtwork.h"

#include "effect/GlyphTapes.h"
#include "base/ProductTexts.h"

GlyphArtworkNames glyphArtworkFor(int characterSet) {
  switch (characterSet) {
    case kRain1:
      return {plainText(texts::kRain1GlyphsResource), plainText(texts::kRain1MeshesResource)};
    case kRain2:
      return {plainText(texts::kRain2GlyphsResource), plainText(texts::kRain2MeshesResource)};
    case kInvaders:
      return {plainText(texts::kInvaderGlyphsResource), plainText(texts::kInvaderMeshesResource)};
    default:
      return {plainText(texts::kCharGlyphsResource), plainText(texts::kCharMeshesResource)};
  }
}
