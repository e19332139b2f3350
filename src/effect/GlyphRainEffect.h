// The glyph rain effect: the one SaverFramework the program creates.
#pragma once
#include <optional>

#include "effect/BackgroundLines.h"
#include "effect/GlyphRainSettings.h"
#include "effect/GlyphStreams.h"
#include "effect/RandomGenerator.h"
#include "shell/FrameClock.h"
#include "shell/SaverFramework.h"

class GlyphRainEffect : public SaverFramework {
 public:
  GlyphRainEffect();
  ~GlyphRainEffect() override;

  // Slot 0: the sixteen settings, numbered from firstNumber.
  void accessOwnSettings(WindowHandle owner, int save, SettingsKey& key, int group, int firstNumber) override;
  // Advances the rain by the time since the previous update, then draws the
  // frame through paint (twice in hallucinogenic mode, so that both buffers
  // hold the same faded picture). Always succeeds.
  int runFrame(WindowHandle window, DeviceContext dc) override;
  void setDefaults(WindowHandle owner, int unused) override { settings.setDefaults(); }

#if defined(_WIN32)
  // Slots 8 and 9: the glyph options page of the configuration dialog
  // (config/GlyphOptionsPage_win.cpp). Other builds have no dialog.
  int preDialogMessage(WindowHandle dialog, MessageId message, MessageWParam w, MessageLParam l) override;
  int dialogMessage(WindowHandle dialog, MessageId message, MessageWParam w, MessageLParam l) override;
  // Shows every setting in the page's controls.
  void refreshOptionsPage();
#endif

  // The camera's z translation, which sets how large a field new streams fill.
  float cameraZTranslation() const;

  GlyphRainSettings settings;  // the effect's stored settings and their colour triples
  bool pageEditFlag = false;   // set while the options page writes the message lines itself
  RandomGenerator random;      // all of the effect's randomness; scene setup seeds it
  GlyphStreams glyphStreams{settings, random};      // tapes and glyph list
  BackgroundLines backgroundLines{settings, random};
  int viewWidth = 0;   // client size in pixels recorded by the graphics set-up; 0 when released
  int viewHeight = 0;

 private:
  std::optional<FrameClock> updateClock;  // started by the first update
};
