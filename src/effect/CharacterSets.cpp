#include "effect/CharacterSets.h"

#include "base/ProductTexts.h"

namespace {
// Cells of the character texture: cell k shows code point 32 + k.
constexpr CellRun kEveryCell{0, 96};
constexpr CellRun kDigitCells{16, 10};    // '0' to '9'
constexpr CellRun kCapitalCells{33, 26};  // 'A' to 'Z'

constexpr CharacterSetEntry kCharacterSets[] = {
    {kRain1, texts::kRain1Label.c_str(), 0, {&kRain1Artwork, kEveryCell}},
    {kRain2, texts::kRain2Label.c_str(), 1, {&kRain2Artwork, kEveryCell}},
    {kBinary, texts::kBinaryLabel.c_str(), 2, {&kCharacterArtwork, {16, 2}}},  // '0' and '1'
    {kAllChars, texts::kAllCharsLabel.c_str(), 3, {&kCharacterArtwork, kEveryCell}},
    {kNumeric, texts::kNumericLabel.c_str(), 4, {&kCharacterArtwork, kDigitCells}},
    {kSymbols, texts::kSymbolsLabel.c_str(), 5, {&kCharacterArtwork, {0, 16}}},  // space up to '/'
    {kAlphabet, texts::kAlphabetLabel.c_str(), 6, {&kCharacterArtwork, kCapitalCells}},
    {kAlphaNumeric, texts::kAlphaNumericLabel.c_str(), 7, {&kCharacterArtwork, kDigitCells, kCapitalCells}},
    {kInvaders, texts::kInvadersLabel.c_str(), 8, {&kInvaderArtwork, {0, 5}}},  // the five figures
    // The two sets of the user's own signs show Rain1 when those cannot be drawn.
    {kOwnPicture, texts::kOwnPictureLabel.c_str(), 9, {&kRain1Artwork, kEveryCell}},
    {kInstalledFont, texts::kInstalledFontLabel.c_str(), 10, {&kRain1Artwork, kEveryCell}},
};
static_assert(isWellFormedList(kCharacterSets));
}  // namespace

std::span<const CharacterSetEntry> characterSetList() { return kCharacterSets; }
const ChoiceTable kCharacterSetChoices = choiceTableOf<kCharacterSets>();

const CharacterSetLook& characterSetLook(int characterSet) {
  return entryOr(characterSetList(), characterSet, kAllChars).data;
}
