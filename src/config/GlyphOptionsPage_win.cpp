// The glyph options page's Win32 side (GlyphOptionsPage.h).
#include <windows.h>
#include <commctrl.h>

#include <string>

#include "config/ConfigDialog.h"
#include "config/DialogControls.h"
#include "shell/DialogIds.h"
#include "config/GlyphOptionsPage.h"
#include "config/SettingControls.h"
#include "config/SliderBinding.h"
#include "effect/GlyphRainEffect.h"
#include "base/ProductTexts.h"

namespace {

using namespace dialog_ids;

// The caption is also the key under which the container finds the page, so adding and looking up
// must use the same text. The static keeps the string, and the c_str() pointers taken from it,
// valid between calls.
const std::string& pageCaption() {
  static const std::string caption = plainText(texts::kGlyphOptionsTab);
  return caption;
}

void addOptionsTooltips(HWND page) {
  for (const GlyphRainSetting& setting : glyphRainSettingsTable()) addSettingTooltip(page, setting.control);
  addItemTooltip(page, kResetToDefaults, plainText(texts::kTipResetToDefaults).c_str());
}

}  // namespace

int GlyphOptionsPage::preDialogMessage(WindowHandle dialog, MessageId message, MessageWParam, MessageLParam) {
  PageContainer& pages = dialog_.pages;
  if (message == kDialogSetupMessage && dialog == pages.dialog) {
    // The setup branch of dialogMessage() finds the page by its caption, so the page has to be
    // added before that branch runs.
    pages.addPage(pageCaption().c_str(), kGlyphOptionsPage);
    // When the container is full nothing was added, pageIndex() falls back to 0 and the first page
    // is selected instead.
    pages.selectPage(pages.pageIndex(pageCaption().c_str()));
  }
  return 0;
}

void GlyphOptionsPage::refresh() {
  GlyphRainSettings& settings = effect_.settings;
  HWND page = dialog_.pages.findPage(pageCaption().c_str());
  // Setting an edit control's text sends EN_CHANGE before the call returns, so dialogMessage()
  // runs inside this loop. The flag keeps it from reading the control back into the setting being
  // shown.
  writingMessageLines_ = true;
  applySliders();
  for (const GlyphRainSetting& setting : glyphRainSettingsTable())
    showSetting(page, setting.control, setting.target(settings));
  // showSetting() does nothing for swatches; the immediate repaint brings up their new colours
  // through WM_PAINT.
  RedrawWindow(page, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
  writingMessageLines_ = false;
}

int GlyphOptionsPage::dialogMessage(WindowHandle window, MessageId message, MessageWParam w, MessageLParam l) {
  GlyphRainSettings& settings = effect_.settings;
  const PageContainer& pages = dialog_.pages;
  HWND page = pages.findPage(pageCaption().c_str());
  // The test of page is needed because pageIndex() gives 0 for an unknown caption, which would
  // otherwise match whenever the first page is shown.
  const bool pageShown = page && pages.isCurrentPage(pageCaption().c_str());
  // Visits the rows of one kind in table order; each target points into the effect's live
  // settings, so an action that writes through it changes them at once.
  auto forEachControl = [&](ControlKind kind, auto action) {
    for (const GlyphRainSetting& setting : glyphRainSettingsTable())
      if (setting.control.kind == kind) action(setting.control, setting.target(settings));
  };

  if (message == kDialogSetupMessage && window == pages.dialog) {
    // The sliders in row order, as applySliders() walks them.
    for (const GlyphRainSetting& setting : glyphRainSettingsTable())
      bindSettingControl(page, setting.control, setting.target(settings));
    addOptionsTooltips(page);
    forEachControl(ControlKind::ColorSwatch,
                   [&](const SettingControl& control, ValueTarget) { addSwatchKeys(page, control.id); });
    // Comes after the binding, since refresh() shows the sliders through applySliders().
    refresh();
    return 0;
  }
  // Setup is addressed to the dialog, not the page, so it had to be handled above this test.
  if (window != page) return 0;  // the rest concerns only this page's own messages

  switch (message) {
    case WM_HSCROLL:
      readSlider(reinterpret_cast<HWND>(l));
      applySliders();
      return 1;
    case WM_PAINT:
      if (pageShown)
        forEachControl(ControlKind::ColorSwatch, [&](const SettingControl& control, ValueTarget value) {
          paintSwatch(page, effect_.dialogPaintDc, control.id, swatchColour(value));
        });
      return 0;
    case WM_COMMAND: {
      const int id = LOWORD(w);
      const int code = HIWORD(w);
      if (id == kResetToDefaults) {
        effect_.setDefaults(window, 0);  // the effect's settings only; nothing is saved
        refresh();
        return 0;
      }
      if (!pageShown) return 0;
      for (const GlyphRainSetting& setting : glyphRainSettingsTable()) {
        const SettingControl& control = setting.control;
        if (control.id != id) continue;
        const ValueTarget value = setting.target(settings);
        switch (control.kind) {
          case ControlKind::DropDown:
            // Sent when the user accepts an entry, not when the list is cancelled or filled by the
            // program.
            if (code == CBN_SELENDOK) takeSetting(page, control, value);
            break;
          case ControlKind::TextBox:
            if (code == EN_CHANGE && !writingMessageLines_) takeSetting(page, control, value);
            break;
          // No notification code is checked: takeSetting() copies the box's state rather than
          // toggling the value, so a repeated notification changes nothing.
          case ControlKind::CheckBox:
            takeSetting(page, control, value);
            break;
          case ControlKind::ColorSwatch:
            pickSwatchColour(page, id, swatchColour(value));
            break;
          default:
            break;
        }
      }
      return 0;
    }
    case WM_MOUSEMOVE:
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
      if (!pageShown) return 0;
      // The swatches in row order.
      forEachControl(ControlKind::ColorSwatch,
                     [&](const SettingControl& control, ValueTarget) { showHandIfOver(GetDlgItem(page, control.id)); });
      // Clicks are tried on release only, so moving or pressing the button does no more than the
      // hand check above.
      if (message == WM_LBUTTONUP)
        forEachControl(ControlKind::ColorSwatch,
                       [&](const SettingControl& control, ValueTarget) { clickIfOver(page, control.id); });
      return 0;
    default:
      return 0;
  }
}
