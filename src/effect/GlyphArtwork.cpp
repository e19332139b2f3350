/*
 * Resolves a character set to its built-in artwork: both functions follow the artwork pointer in
 * the set's look to a constant pair, so names and flag come from the same pair.
 */
#include "effect/GlyphArtwork.h"

#include "base/ProductTexts.h"
#include "effect/CharacterSets.h"

// All three names are plain character pointers, so a swapped order would still compile.
const GlyphArtworkPair kRain1Artwork = {texts::kRain1GlyphsResource.c_str(), texts::kRain1MeshesResource.c_str(),
                                        texts::kRain1FarMeshesResource.c_str(), false};
const GlyphArtworkPair kRain2Artwork = {texts::kRain2GlyphsResource.c_str(), texts::kRain2MeshesResource.c_str(),
                                        texts::kRain2FarMeshesResource.c_str(), false};
const GlyphArtworkPair kInvaderArtwork = {texts::kInvaderGlyphsResource.c_str(), texts::kInvaderMeshesResource.c_str(),
                                          texts::kInvaderFarMeshesResource.c_str(), false};
const GlyphArtworkPair kCharacterArtwork = {texts::kCharGlyphsResource.c_str(), texts::kCharMeshesResource.c_str(),
                                            texts::kCharFarMeshesResource.c_str(), true};

// The pointer is followed unchecked: every look must name a pair. Names are unpacked on each call.
GlyphArtworkNames glyphArtworkFor(int characterSet) {
  const GlyphArtworkPair& pair = *characterSetLook(characterSet).artwork;
  return {plainText(pair.glyphTexture), plainText(pair.glyphMeshes), plainText(pair.farGlyphMeshes)};
}

bool usesCharacterArtwork(int characterSet) { return characterSetLook(characterSet).artwork->meshesSpellSigns; }
