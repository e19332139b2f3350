// The glyph rain effect: the one SaverFramework the program creates.
#pragma once
#include "shell/SaverFramework.h"

class GlyphRainEffect : public SaverFramework {
 public:
  GlyphRainEffect();
  ~GlyphRainEffect() override;
};
