// Which installed face draws each sign of a text: the chosen face where it
// has the sign, else the first other installed face with outlines whose own
// character map has it, as the system's fallback would find one. Shared by
// the font set (FontSigns_win.cpp) and the overlays' further signs
// (SignPictures_win.cpp). Windows only: FontFallback_win.cpp.
#pragma once
#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/PlatformTypes.h"
#include "base/ScopedHandles.h"
#include "effect/FontSigns.h"
#include "render/Shape.h"

// Outlines are read at this em size in device units: large enough that
// GDI's whole units lose nothing a solid shows.
inline constexpr int kOutlineEm = 1024;
inline constexpr std::uint16_t kNoGlyph = 0xFFFF;

// One sign's glyph and the face it is drawn from: 0 the chosen face, k > 0 the
// k-th other face used, -1 none.
struct SignGlyph {
  std::uint16_t glyph = kNoGlyph;
  int face = -1;
  Shape em;  // its outline in em units at kOutlineEm (y up, the pen at the origin)
};

struct FoundSigns {
  std::vector<SignGlyph> glyphs;      // one for each sign, in order
  std::vector<FontChoice> otherFaces;  // face k > 0 is otherFaces[k - 1]
  double capitalShare = 0.7;           // the chosen face's capital height as a share of its em
  std::u16string chosenFace;           // the face the system gave for the choice
};

// The glyphs of `signs` with the chosen face's em; none when no font of the
// choice can be made. `dc` is any memory device context; what is selected
// into it is put back.
std::optional<FoundSigns> findSignGlyphs(DeviceContext dc, const FontChoice& choice, const std::u32string& signs);

// A GDI font of `choice` (anti-aliased, outlines only) whose em is
// `pixelHeight` device units; null when none can be made. The caller owns it.
GdiObjectHandle createSignFont(const FontChoice& choice, int pixelHeight);

// A top-down 32-bit DIB of width × height selected into a memory device
// context, black, for white anti-aliased text drawn on it (transparent
// background, pen on the baseline, advanced graphics mode).
class SignCanvas {
 public:
  SignCanvas(int width, int height);
  SignCanvas(const SignCanvas&) = delete;
  SignCanvas& operator=(const SignCanvas&) = delete;

  bool ready() const { return bits_ != nullptr && selection_ && selection_->isSelected(); }
  DeviceContext dc() const { return dc_.get(); }
  // Everything black again.
  void clear();
  // Finishes GDI's drawing; before coverageAt reads what was drawn.
  void flush() const;
  // Texel (x, y), y from the top: the brightest of its colour channels. Inside the canvas only.
  std::uint8_t coverageAt(int x, int y) const {
    const std::uint8_t* p = bits_ + (static_cast<std::size_t>(y) * width_ + x) * 4;
    return std::max({p[0], p[1], p[2]});
  }

 private:
  // Released in the reverse order: the bitmap is deselected before it is deleted, and both go before the DC.
  MemoryDeviceContext dc_;
  ScopedGdiObject bitmap_;
  std::uint8_t* bits_ = nullptr;  // the DIB's pixels, owned by bitmap_
  std::optional<ScopedSelection> selection_;
  int width_, height_;
};
