// The live preview starts its scene again only where the running one cannot
// take the new settings: the set's artwork, the 3D glyph mode, the glow, the message.
#include "effect/PreviewScene.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>

#include "effect/CharacterSets.h"
#include "effect/GlowLook.h"
#include "effect/GlyphModes.h"

namespace {

// One row of the table: a single edit to the settings and the answer previewNeedsNewScene must
// give for it.
struct Change {
  const char* what;
  int characterSet;  // the set both sides hold
  // Edits the wanted settings in place; it gets them as a copy of the shown ones, so it can flip a
  // value relative to what is there.
  std::function<void(GlyphRainSettings&)> apply;
  bool newScene;
};

// Copies the text with its closing zero and checks no length, so the text must fit the settings'
// array.
void setText(char* field, const char* text) { std::strcpy(field, text); }

}  // namespace

// Picture and font edits appear under the set that uses them and again under kRain1: a new
// picturePath needs a new scene with kOwnPicture but none with kRain1.
TEST(PreviewScene, StartsAgainForArtworkModeAndMessageAndTakesTheRestAtOnce) {
  // Rows that pick their value from the current one differ from any default: a fontWeight of 300
  // becomes 400, anything else 300. Rows with a fixed value, such as fontItalic = 1, test
  // something only while the default is another.
  const Change changes[] = {
      {"nothing", kRain1, [](GlyphRainSettings&) {}, false},
      {"character set", kRain1, [](GlyphRainSettings& s) { s.characterSet = kRain2; }, true},
      {"3D glyph mode", kRain1, [](GlyphRainSettings& s) { s.glyphMode3D = s.glyphMode3D == 0 ? 1 : 0; }, true},
      {"glow", kRain1, [](GlyphRainSettings& s) { s.glow = s.glow == kGlowOff ? kGlowStrong : kGlowOff; }, true},
      {"first message line", kRain1, [](GlyphRainSettings& s) { setText(s.messageLine1, "Hello"); }, true},
      {"second message line", kRain1, [](GlyphRainSettings& s) { setText(s.messageLine2, "there"); }, true},
      {"picture of the picture set", kOwnPicture, [](GlyphRainSettings& s) { setText(s.picturePath, "C:\\b.png"); }, true},
      {"picture's own colours", kOwnPicture, [](GlyphRainSettings& s) { s.keepPictureColours = !s.keepPictureColours; }, true},
      {"picture's own colours of another set", kRain1, [](GlyphRainSettings& s) { s.keepPictureColours = !s.keepPictureColours; }, false},
      {"picture of another set", kRain1, [](GlyphRainSettings& s) { setText(s.picturePath, "C:\\b.png"); }, false},
      {"font face of the font set", kInstalledFont, [](GlyphRainSettings& s) { setText(s.fontName, s.fontName[0] == 'Z' ? "Y face" : "Z face"); }, true},
      {"font weight", kInstalledFont, [](GlyphRainSettings& s) { s.fontWeight = s.fontWeight == 300 ? 400 : 300; }, true},
      {"font italic", kInstalledFont, [](GlyphRainSettings& s) { s.fontItalic = 1; }, true},
      {"font signs", kInstalledFont, [](GlyphRainSettings& s) { setText(s.fontSigns, "ABC"); }, true},
      {"reversed signs", kInstalledFont, [](GlyphRainSettings& s) { s.fontSignsMirrored = 1; }, true},
      {"font face of another set", kRain1, [](GlyphRainSettings& s) { setText(s.fontName, s.fontName[0] == 'Z' ? "Y face" : "Z face"); }, false},
      {"fall speed", kRain1, [](GlyphRainSettings& s) { s.fallSpeed = 9.0f; }, false},
      {"zoom speed", kRain1, [](GlyphRainSettings& s) { s.zoomSpeed = -40.0f; }, false},
      {"density", kRain1, [](GlyphRainSettings& s) { s.density = 100; }, false},
      {"background colour", kRain1, [](GlyphRainSettings& s) { s.backgroundColor = 0x112233; }, false},
      {"highlight colour", kRain1, [](GlyphRainSettings& s) { s.highlightColor = 0x112233; }, false},
      {"sparks", kRain1, [](GlyphRainSettings& s) { s.sparks = !s.sparks; }, false},
      {"hallucinogenic", kRain1, [](GlyphRainSettings& s) { s.hallucinogenic = !s.hallucinogenic; }, false},
  };
  for (const Change& change : changes) {
    GlyphRainSettings shown;
    // Set before the copy below, so both sides hold the same set and only the "character set" row
    // makes them differ.
    shown.characterSet = change.characterSet;
    // Differs from the b.png the picture rows write, so those rows are real changes.
    setText(shown.picturePath, "C:\\a.png");
    GlyphRainSettings wanted = shown;
    change.apply(wanted);
    // The row's name tells which edit failed, and the loop goes on to the remaining rows.
    EXPECT_EQ(previewNeedsNewScene(shown, wanted), change.newScene) << change.what;
  }
}
