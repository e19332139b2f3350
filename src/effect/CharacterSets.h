// The character sets of the "Character set" list: each set's built-in artwork
// pair and the texture cells its glyphs draw from. The stored characterSet is
// the number of an entry of characterSetList(); the dialog's order is the
// entries' places, so a new set takes the next free number wherever it is shown.
#pragma once
#include "effect/GlyphArtwork.h"
#include "shell/ChoiceTable.h"

enum CharacterSet : int {
  kRain1 = 0,
  kRain2 = 1,
  kBinary = 2,
  kAllChars = 3,
  kNumeric = 4,
  kSymbols = 5,
  kAlphabet = 6,
  kAlphaNumeric = 7,
  kInvaders = 8,
  kOwnPicture = 9,      // the signs of a picture file the user chose (picturePath)
  kInstalledFont = 10,  // "Font...": signs drawn at start from an installed font (FontSigns.h)
};

// Texture cells first to first + count - 1.
struct CellRun {
  int first;
  int count;
};

struct CharacterSetLook {
  const GlyphArtworkPair* artwork;
  CellRun cells;
  // count 0: none. Otherwise each draw first picks one of the two runs, at even odds.
  CellRun moreCells{0, 0};
};
using CharacterSetEntry = ListEntry<CharacterSetLook>;

std::span<const CharacterSetEntry> characterSetList();
extern const ChoiceTable kCharacterSetChoices;

// The look of the entry that stores characterSet. A number the list does not
// have (a damaged or future one) draws like "All chars": the character pair
// and all its cells.
const CharacterSetLook& characterSetLook(int characterSet);
