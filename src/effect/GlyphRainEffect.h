// The glyph rain effect: the one SaverFramework the program creates.
#pragma once
#include "effect/GlyphRainSettings.h"
#include "shell/SaverFramework.h"

class GlyphRainEffect : public SaverFramework {
 public:
  GlyphRainEffect();
  ~GlyphRainEffect() override;

  // Slot 0: the sixteen settings, numbered from firstNumber.
  void accessOwnSettings(WindowHandle owner, int save, SettingsKey& key, int group, int firstNumber) override;
  void setDefaults(WindowHandle owner, int unused) override { settings.setDefaults(); }

  GlyphRainSettings settings;  // the effect's stored settings and their colour triples
};
