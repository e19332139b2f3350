// The glyph options page's Win32 side (GlyphOptionsPage.h).
#include <windows.h>
#include <commctrl.h>

#include <cstdio>
#include <string>
#include <vector>

#include "config/ConfigDialog.h"
#include "config/DialogControls.h"
#include "config/DialogIds.h"
#include "config/GlyphOptionsPage.h"
#include "config/SliderBinding.h"
#include "effect/GlyphRainEffect.h"
#include "base/ProductTexts.h"

namespace {

using namespace dialog_ids;

constexpr int kMessageCapacity = GlyphRainSettings::kTextCapacity;  // 259 characters and the terminator

const std::string& pageCaption() {
  static const std::string caption = plainText(texts::kGlyphOptionsTab);
  return caption;
}

std::span<const std::string> characterSetNames() {
  static const std::vector<std::string> names = entriesFromLines(plainText(texts::kCharacterSetEntries));
  return names;
}

std::span<const std::string> glyphMode3DNames() {
  static const std::vector<std::string> names = entriesFromLines(plainText(texts::kGlyphMode3DEntries));
  return names;
}

// The switches and the settings they edit.
struct SwitchControl {
  int id;
  int GlyphRainSettings::*field;
};
constexpr SwitchControl kSwitches[] = {
    {kSparks, &GlyphRainSettings::sparks},
    {kBackgroundNoise, &GlyphRainSettings::backgroundNoise},
    {kBackgroundLines, &GlyphRainSettings::backgroundLines},
    {kHallucinogenic, &GlyphRainSettings::hallucinogenic},
    {kGlyphRotation, &GlyphRainSettings::glyphRotation},
};

// The swatches, in the order the hand cursor and the click test them.
struct Swatch {
  int id;
  std::uint32_t GlyphRainSettings::*colour;
};
constexpr Swatch kSwatches[] = {
    {kBaseColorSwatch, &GlyphRainSettings::baseColor},
    {kHighlightColorSwatch, &GlyphRainSettings::highlightColor},
    {kBackgroundColorSwatch, &GlyphRainSettings::backgroundColor},
    {kNoiseColorSwatch, &GlyphRainSettings::noiseColor},
};

void addOptionsTooltips(HWND page) {
  const struct {
    int id;
    std::string text;
  } tips[] = {
      {kDensitySlider, plainText(texts::kTipDensity)},          {kFallSpeedSlider, plainText(texts::kTipFallSpeed)},
      {kZoomSpeedSlider, plainText(texts::kTipZoomSpeed)},      {kMessageLine1, plainText(texts::kTipMessageLine1)},
      {kMessageLine2, plainText(texts::kTipMessageLine2)},      {kCharacterSet, plainText(texts::kTipCharacterSet)},
      {kGlyphMode3D, plainText(texts::kTipGlyphMode3D)},        {kBaseColorSwatch, plainText(texts::kTipBaseColor)},
      {kHighlightColorSwatch, plainText(texts::kTipHighlightColor)},
      {kBackgroundColorSwatch, plainText(texts::kTipBackgroundColor)},
      {kSparks, plainText(texts::kTipSparks)},                  {kBackgroundNoise, plainText(texts::kTipBackgroundNoise)},
      {kBackgroundLines, plainText(texts::kTipBackgroundLines)}, {kHallucinogenic, plainText(texts::kTipHallucinogenic)},
      {kGlyphRotation, plainText(texts::kTipGlyphRotation)},    {kResetToDefaults, plainText(texts::kTipResetToDefaults)},
  };
  for (const auto& tip : tips) addItemTooltip(page, tip.id, tip.text.c_str());
}

// The edit box's text into the message line, cut to 259 characters.
void takeMessageLine(HWND page, int id, char (&line)[kMessageCapacity]) {
  const std::string text = itemText(page, id, kMessageCapacity);
  std::snprintf(line, sizeof line, "%s", text.c_str());
}

}  // namespace

int GlyphOptionsPage::preDialogMessage(WindowHandle dialog, MessageId message, MessageWParam, MessageLParam) {
  PageContainer& pages = dialog_.pages;
  if (message == kDialogSetupMessage && dialog == pages.dialog) {
    pages.addPage(pageCaption().c_str(), kGlyphOptionsPage);
    pages.selectPage(pages.pageIndex(pageCaption().c_str()));
  }
  return 0;
}

void GlyphOptionsPage::refresh() {
  const GlyphRainSettings& settings = effect_.settings;
  HWND page = dialog_.pages.findPage(pageCaption().c_str());
  writingMessageLines_ = true;
  applySliders();
  SetDlgItemTextA(page, kMessageLine1, settings.messageLine1);
  SetDlgItemTextA(page, kMessageLine2, settings.messageLine2);
  SendDlgItemMessageA(page, kCharacterSet, CB_SETCURSEL, settings.characterSet, 0);
  SendDlgItemMessageA(page, kGlyphMode3D, CB_SETCURSEL, settings.glyphMode3D, 0);
  for (const SwitchControl& control : kSwitches) setCheck(page, control.id, settings.*control.field);
  RedrawWindow(page, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
  writingMessageLines_ = false;
}

int GlyphOptionsPage::dialogMessage(WindowHandle window, MessageId message, MessageWParam w, MessageLParam l) {
  GlyphRainSettings& settings = effect_.settings;
  const PageContainer& pages = dialog_.pages;
  HWND page = pages.findPage(pageCaption().c_str());
  const bool pageShown = page && pages.isCurrentPage(pageCaption().c_str());

  if (message == kDialogSetupMessage && window == pages.dialog) {
    addSlider(page, kDensitySlider, kDensityReadOut, kDensityRange.minimum, kDensityRange.maximum,
              kDensityRange.scale, nullptr, &settings.density, nullptr);
    addSlider(page, kFallSpeedSlider, kFallSpeedReadOut, kFallSpeedRange.minimum, kFallSpeedRange.maximum,
              kFallSpeedRange.scale, &settings.fallSpeed, nullptr, nullptr);
    addSlider(page, kZoomSpeedSlider, kZoomSpeedReadOut, kZoomSpeedRange.minimum, kZoomSpeedRange.maximum,
              kZoomSpeedRange.scale, &settings.zoomSpeed, nullptr, nullptr);
    applySliders();
    fillList(page, kCharacterSet, characterSetNames(), settings.characterSet);
    fillList(page, kGlyphMode3D, glyphMode3DNames(), settings.glyphMode3D);
    addOptionsTooltips(page);
    for (const Swatch& swatch : kSwatches) addSwatchKeys(page, swatch.id);
    // The boxes take no more than a message line holds, so they show what "OK" saves.
    for (int id : {kMessageLine1, kMessageLine2}) SendDlgItemMessageA(page, id, EM_SETLIMITTEXT, kMessageCapacity - 1, 0);
    refresh();
    return 0;
  }
  if (window != page) return 0;  // the rest concerns only this page's own messages

  switch (message) {
    case WM_HSCROLL:
      readSlider(reinterpret_cast<HWND>(l));
      applySliders();
      return 1;
    case WM_PAINT:
      if (pageShown)
        for (const Swatch& swatch : kSwatches) paintSwatch(page, effect_.dialogPaintDc, swatch.id, settings.*swatch.colour);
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
      if (id == kCharacterSet || id == kGlyphMode3D) {
        if (code == CBN_SELENDOK) {
          const int selection = static_cast<int>(SendDlgItemMessageA(page, id, CB_GETCURSEL, 0, 0));
          if (selection >= 0) (id == kCharacterSet ? settings.characterSet : settings.glyphMode3D) = selection;
        }
        return 0;
      }
      if ((id == kMessageLine1 || id == kMessageLine2) && code == EN_CHANGE) {
        if (!writingMessageLines_) takeMessageLine(page, id, id == kMessageLine1 ? settings.messageLine1 : settings.messageLine2);
        return 0;
      }
      for (const SwitchControl& control : kSwitches)
        if (control.id == id) settings.*control.field = isChecked(page, id);
      for (const Swatch& swatch : kSwatches)
        if (swatch.id == id) pickSwatchColour(page, id, settings.*swatch.colour);
      return 0;
    }
    case WM_MOUSEMOVE:
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
      if (!pageShown) return 0;
      for (const Swatch& swatch : kSwatches) showHandIfOver(GetDlgItem(page, swatch.id));
      if (message == WM_LBUTTONUP)
        for (const Swatch& swatch : kSwatches) clickIfOver(page, swatch.id);
      return 0;
    default:
      return 0;
  }
}
