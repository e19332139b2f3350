// The small picture the glyph options page shows of the chosen look: a short
// row of the chosen set's signs (as a run would draw them: the picture of
// "Picture...", or Rain1's when that picture cannot be used; the signs of the
// installed font's set drawn from its font) over the
// background colour, a tail in the base colour growing brighter towards a
// head in the highlight colour. The signs are always the same few (a fixed
// draw by the set's rule), so the sample stays still while nothing changes.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "assets/Texture.h"
#include "effect/FontSigns.h"
#include "effect/GlyphRainSettings.h"

class GlyphSample {
 public:
  // width × height pixels, rows from the top, each 0x00RRGGBB (a 32-bit DIB's
  // order); empty for a side below 1. Loads the set's glyph texture when the
  // set, its picture or its font and signs changed since the last call.
  std::vector<std::uint32_t> draw(const GlyphRainSettings& settings, int width, int height);
  // For the installed font's set, the line under the sample in UTF-8
  // (fontSourceNote) for the signs the last draw showed; else empty.
  const std::string& fontNote() const { return sourceNote_; }
  // For the picture set, whether the last draw could use the picture (else it showed Rain1).
  bool pictureUsable() const { return pictureUsable_; }

 private:
  void loadSigns(const GlyphRainSettings& settings);

  Texture signs_;
  int signsOfSet_ = -1;          // the character set signs_ was loaded for; -1: none yet
  std::string signsOfPicture_;   // and, for the picture set, the picture's path
  std::string signsOfFont_;      // and, for the installed font's set, what its signs were drawn from
  int fontSignCount_ = 0;        // the signs drawn for the installed font's set
  int setInUse_ = kRain1;        // what the run would show: the chosen set, or Rain1 for a refused picture
  std::string sourceNote_;
  bool pictureUsable_ = false;
};

// The sample's line for the installed font's set: the face, then the signs
// other faces drew and those no face has (`anyInk` false: none could be drawn).
std::string fontSourceNote(const std::string& faceUtf8, const FontSignsSources& sources, bool anyInk);
