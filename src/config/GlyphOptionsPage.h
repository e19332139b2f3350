// The glyph options page: the effect's own page of the configuration dialog,
// handed to the effect for the dialog's run. Every control writes its setting
// as soon as it changes; changes from outside the controls (setup, "Reset to
// Defaults") are followed by refresh().
#pragma once
#include "shell/DialogPageHooks.h"

class ConfigDialog;
class GlyphRainEffect;

class GlyphOptionsPage final : public DialogPageHooks {
 public:
  // Both must outlive the page.
  GlyphOptionsPage(GlyphRainEffect& effect, ConfigDialog& dialog) : effect_(effect), dialog_(dialog) {}

  // Adds the page once the dialog exists and selects it.
  int preDialogMessage(WindowHandle dialog, MessageId message, MessageWParam w, MessageLParam l) override;
  // The page's controls: setup, sliders, lists, switches, swatches, message lines, "Reset to Defaults".
  int dialogMessage(WindowHandle dialog, MessageId message, MessageWParam w, MessageLParam l) override;
  // Shows every setting in the page's controls.
  void refresh();

 private:
  GlyphRainEffect& effect_;
  ConfigDialog& dialog_;
  bool writingMessageLines_ = false;  // set while refresh() writes the message lines itself
};
