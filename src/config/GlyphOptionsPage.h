// The glyph options page: the effect's own page of the configuration dialog,
// which the dialog holds and gives a look at every message before and after
// its own handling. Every control writes its setting
// as soon as it changes; changes from outside the controls (setup, "Reset to
// Defaults") are followed by refresh(). Beyond the rows' own wiring it keeps
// the theme and the four colours in step (a theme sets them, changing one
// makes the theme "Custom"), chooses the picture of the "Picture..." set with its button, and
// shows the rain as the controls set it (GlyphPreview.h) in the sample's
// place, or a still sample of the chosen signs in the chosen colours where
// the rain cannot run.
#pragma once
#include <memory>
#include <vector>

#include "config/SliderBinding.h"


class ConfigDialog;
class GlyphRainEffect;
class GlyphPreview;
class GlyphSample;

class GlyphOptionsPage {
 public:
  // Both must outlive the page.
  GlyphOptionsPage(GlyphRainEffect& effect, ConfigDialog& dialog);
  ~GlyphOptionsPage();
  GlyphOptionsPage(const GlyphOptionsPage&) = delete;
  GlyphOptionsPage& operator=(const GlyphOptionsPage&) = delete;

  // Before the dialog's own handling of every message of the dialog and its
  // pages: adds the page once the dialog exists and selects it. 1 consumes the message.
  int preDialogMessage(WindowHandle dialog, MessageId message, MessageWParam w, MessageLParam l);
  // After the dialog's own handling; becomes the dialog procedure's result. The
  // page's controls: setup, sliders, lists, switches, swatches, message lines, "Reset to Defaults".
  int dialogMessage(WindowHandle dialog, MessageId message, MessageWParam w, MessageLParam l);
  // Shows every setting in the page's controls.
  void refresh();

 private:
  // The control of the row with that id shows its setting again.
  void showControl(WindowHandle page, int id);
  // After the theme list's choice: a designed theme's four colours.
  void applyTheme(WindowHandle page);
  // After the character set list's choice: the buttons of the picture's and the
  // font's sets follow it. No chooser opens from the list, so the keyboard can
  // move through every entry; the picture is chosen with the button beside it.
  void characterSetChosen(WindowHandle page);
  // The chooser; a picture that cannot serve as glyphs is refused with a message
  // and the earlier one kept. True when a picture was taken.
  bool choosePicture(WindowHandle page);
  void paintSample(WindowHandle page);

  GlyphRainEffect& effect_;
  ConfigDialog& dialog_;
  std::unique_ptr<GlyphSample> sample_;  // the still sample and its note, with the signs it last loaded
  std::unique_ptr<GlyphPreview> preview_;  // the live rain in the sample's place
  std::vector<SliderBinding> sliders_;  // the page's sliders, bound at setup in row order
  bool writingMessageLines_ = false;  // set while refresh() writes the message lines itself
};
