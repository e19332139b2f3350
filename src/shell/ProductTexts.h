// Every product text of the saver, in one place. Each is packed at compile time
// (EncodedText.h), so the plain wording never appears in the program file;
// decode with plainText(texts::kName) or an EncodedText where it is used.
// Values that are build options come from BuildConfig.h.
#pragma once
#include "BuildConfig.h"
#include "shell/EncodedText.h"

namespace texts {

// Identity
inline constexpr auto kProductTitle = packText("Glyph Rain");
inline constexpr auto kMakerName = packText("Quillfen Graphics");
inline constexpr auto kSettingsKeyPath = packText("Software\\Glyph Rain");
inline constexpr auto kVersionFormat = packText("Version %.1f");

// Entry (out of memory at start-up)
inline constexpr auto kOutOfMemoryText = packText("The main object could not be created.");
inline constexpr auto kOutOfMemoryCaption = packText("Out of memory");

// Effect: the two default lines of the start-up message
inline constexpr auto kDefaultMessageLine1 = packText("Sit back and watch the glyphs fall.");
inline constexpr auto kDefaultMessageLine2 = packText("Any key or click brings you back.");

}  // namespace texts
