// The Debian font files the artwork is drawn from (see src/resources/NOTICE).
#pragma once

namespace fonts {
inline constexpr const char* kSignsBold = "/usr/share/fonts/opentype/mplus/Mplus1-Bold.otf";
inline constexpr const char* kSignsCodeBold = "/usr/share/fonts/opentype/mplus/Mplus1Code-Bold.otf";
inline constexpr const char* kTypewriterBold = "/usr/share/fonts/opentype/courier-prime/Courier Prime Bold.otf";
inline constexpr const char* kPlainSans = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
inline constexpr const char* kDisplayBold = "/usr/share/fonts/truetype/dejavu/DejaVuSansCondensed-Bold.ttf";
inline constexpr const char* kLogoBold = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
}  // namespace fonts
