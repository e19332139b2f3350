// Glyph outlines from a font file through FreeType, flattened to polygons in
// em units (1.0 = the font's em square, y up, baseline at 0).
#pragma once
#include <memory>
#include <string>

#include "render/Shape.h"

class FontFace {
 public:
  // Opens the font; isOpen() is false when the file cannot be read.
  explicit FontFace(const std::string& path);
  ~FontFace();
  FontFace(const FontFace&) = delete;
  FontFace& operator=(const FontFace&) = delete;

  bool isOpen() const;
  const std::string& path() const { return path_; }

  // Outline of the glyph for a code point; empty when the font lacks it.
  // Curves are split until no piece strays more than `tolerance` em units.
  Shape outline(char32_t codePoint, double tolerance) const;
  // Height of the capital letters, in em units.
  double capHeight() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
  std::string path_;
};
