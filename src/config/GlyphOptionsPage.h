// The effect's own two pages of the configuration dialog, "Glyph Options" and
// "Looks", which the dialog holds and gives a look at every message before and
// after its own handling. Each setting row's control sits on one of the two
// pages; every control writes its setting as soon as it changes, and changes
// from outside the controls (setup, a look, "Reset to Defaults", on either
// page) are followed by refresh(). Beyond the rows' own wiring it keeps the
// theme and the four colours in step (a theme sets them, changing one makes
// the theme "Custom"), and the look and the options it sets (a look sets
// them, changing one makes the look "Custom"), chooses the picture of the
// "Picture..." set with its button, writes and reads the options as a file
// with "Export..." and "Import..." (GlyphOptionsTransfer.h), and shows the
// rain as the controls set it (GlyphPreview.h) in each page's sample, only on
// the page shown, or a still sample of the chosen signs in the chosen colours
// where the rain cannot run.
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
  // pages: adds both pages, first of all, once the dialog exists and selects
  // the glyph options. 1 consumes the message.
  int preDialogMessage(WindowHandle dialog, MessageId message, MessageWParam w, MessageLParam l);
  // After the dialog's own handling; becomes the dialog procedure's result. The
  // pages' controls: setup, sliders, lists, switches, swatches, message lines,
  // "Reset to Defaults".
  int dialogMessage(WindowHandle dialog, MessageId message, MessageWParam w, MessageLParam l);
  // Shows every setting in the pages' controls.
  void refresh();

 private:
  // One of the two pages, with its own live preview.
  struct Page {
    WindowHandle window = nullptr;
    std::unique_ptr<GlyphPreview> preview;
  };

  // The page that holds the control with that id (the looks page when neither does).
  WindowHandle pageOf(int id) const;
  // The control of the row with that id shows its setting again.
  void showControl(int id);
  // After the theme list's choice: a designed theme's four colours.
  void applyTheme();
  // After the look list's choice: a designed look's options, on both pages.
  void applyLook();
  // After any option changed: the look list shows "Custom" once the options
  // no longer hold the look it showed.
  void followLook();
  // After the character set list's choice: the buttons of the picture's and the
  // font's sets follow it. No chooser opens from the list, so the keyboard can
  // move through every entry; the picture is chosen with the button beside it.
  void characterSetChosen();
  // The chooser; a picture that cannot serve as glyphs is refused with a message
  // and the earlier one kept. True when a picture was taken.
  bool choosePicture(WindowHandle page);
  void paintSample(Page& page);

  GlyphRainEffect& effect_;
  ConfigDialog& dialog_;
  std::unique_ptr<GlyphSample> sample_;  // the still sample and its note, with the signs it last loaded
  Page glyph_;  // "Glyph Options"
  Page looks_;  // "Looks"
  std::vector<SliderBinding> sliders_;  // the pages' sliders, bound at setup in row order
  bool writingMessageLines_ = false;  // set while refresh() writes the message lines itself
};
