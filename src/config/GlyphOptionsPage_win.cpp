// The effect's pages' Win32 side (GlyphOptionsPage.h).
#include <windows.h>
#include <commctrl.h>

#include <cstring>
#include <string>
#include <vector>

#include "assets/GlyphPicture.h"
#include "config/ConfigDialog.h"
#include "config/DialogControls.h"
#include "config/DialogMessages.h"
#include "config/FileChooser.h"
#include "effect/ColorThemes.h"
#include "effect/GlyphLooks.h"
#include "effect/GlyphPictureNotice.h"
#include "effect/GlyphSample.h"
#include "config/FontChooser.h"
#include "shell/DialogIds.h"
#include "config/GlyphOptionsPage.h"
#include "config/GlyphOptionsTransfer.h"
#include "config/GlyphPreview.h"
#include "config/SettingControls.h"
#include "config/SliderBinding.h"
#include "effect/GlyphRainEffect.h"
#include "base/ProductTexts.h"
#include "base/TextPlaces.h"
#include "base/WideText.h"

namespace {

// The text is built on the first call and kept. Setup uses it twice: to add the page and to find
// its index again.
const std::string& pageCaption() {
  static const std::string caption = plainText(texts::kGlyphOptionsTab);
  return caption;
}

const std::string& looksCaption() {
  static const std::string caption = plainText(texts::kLooksTab);
  return caption;
}

// The buttons that are no setting; the rows' controls get theirs from their rows.
void addButtonTooltips(HWND glyphPage, HWND looksPage) {
  for (HWND page : {glyphPage, looksPage})
    addItemTooltip(page, IDC_RESET_TO_DEFAULTS, plainText(texts::kTipResetToDefaults).c_str());
  addItemTooltip(glyphPage, IDC_CHOOSE_PICTURE, plainText(texts::kTipChoosePicture).c_str());
  addItemTooltip(glyphPage, IDC_CHOOSE_FONT, plainText(texts::kTipChooseFont).c_str());
  addItemTooltip(looksPage, IDC_EXPORT_OPTIONS, plainText(texts::kTipExportOptions).c_str());
  addItemTooltip(looksPage, IDC_IMPORT_OPTIONS, plainText(texts::kTipImportOptions).c_str());
}

// The sample's area inside its frame, in the page's client coordinates.
RECT sampleArea(HWND page) {
  RECT area{};
  GetWindowRect(GetDlgItem(page, IDC_GLYPH_SAMPLE), &area);
  MapWindowPoints(nullptr, page, reinterpret_cast<POINT*>(&area), 2);
  // One pixel off each side leaves the frame unpainted: a control of 200 by 100 gives an area of
  // 198 by 98.
  InflateRect(&area, -1, -1);
  return area;
}

FileChooserTexts pictureChooserTexts() {
  return {plainText(texts::kPictureChooserTitle),
          {{plainText(texts::kPictureFilterSupportedName), plainText(texts::kPictureFilterSupportedPatterns)},
           {plainText(texts::kMusicFilterAllName), plainText(texts::kMusicFilterAllPatterns)}}};
}

// The line under the sample: the face its signs come from (with those other
// faces drew and those none has), or the picture's file name.
std::string sampleNote(const GlyphRainSettings& settings, const GlyphSample& sample) {
  // The sample answers for the signs it loaded last, so paintSample() draws it before asking for
  // this line. Sets other than the font and the picture get an empty line.
  if (settings.characterSet == kInstalledFont) return sample.fontNote();
  if (settings.characterSet != kOwnPicture) return {};
  // UTF-8: no byte of a sign beyond ASCII is a separator.
  const std::string path(settings.picturePath, strnlen(settings.picturePath, sizeof settings.picturePath));
  if (path.empty()) return plainText(texts::kSampleNoPictureChosen);
  // The colon also ends a drive given without a backslash. In C:\art\signs.png the last separator
  // is at 6 and the name starts at 7; C:signs.png gives signs.png too.
  const std::size_t separator = path.find_last_of("\\/:");
  const std::string nameUtf8 = separator == std::string::npos ? path : path.substr(separator + 1);
  return sample.pictureUsable() ? fillPlaces(plainText(texts::kSampleSignsOfPicture), {nameUtf8})
                                : fillPlaces(plainText(texts::kSamplePictureUnusable), {nameUtf8});
}

// The picture's controls are enabled only while its set is chosen.
void enablePictureControls(HWND page, const GlyphRainSettings& settings) {
  for (int id : {IDC_CHOOSE_PICTURE, IDC_KEEP_PICTURE_COLOURS})
    EnableWindow(GetDlgItem(page, id), settings.characterSet == kOwnPicture);
}

// The installed font's controls are enabled only while its set is chosen.
void enableFontControls(HWND page, const GlyphRainSettings& settings) {
  for (int id : {IDC_CHOOSE_FONT, IDC_FONT_SIGNS, IDC_FONT_SIGNS_MIRRORED})
    enableWithLabel(page, id, settings.characterSet == kInstalledFont);
}

}  // namespace

// The page windows stay null until preDialogMessage() adds them at setup; until then
// dialogMessage() returns 0 without touching a control.
GlyphOptionsPage::GlyphOptionsPage(GlyphRainEffect& effect, ConfigDialog& dialog)
    : effect_(effect), dialog_(dialog), sample_(std::make_unique<GlyphSample>()) {
  glyph_.preview = std::make_unique<GlyphPreview>(effect);
  looks_.preview = std::make_unique<GlyphPreview>(effect);
}

// Defined here, where GlyphPreview and GlyphSample are complete types; the header only declares
// them, and a unique_ptr cannot delete an incomplete type.
GlyphOptionsPage::~GlyphOptionsPage() = default;

int GlyphOptionsPage::preDialogMessage(WindowHandle dialog, MessageId message, MessageWParam, MessageLParam) {
  PageContainer& pages = dialog_.pages;
  // Messages of the pages come here too, so the window is compared as well. The pages are added
  // before the dialog handles its own setup, and dialogMessage() binds their controls after it.
  if (message == kDialogSetupMessage && dialog == pages.dialog) {
    glyph_.window = pages.addPage(pageCaption().c_str(), IDD_GLYPH_OPTIONS);
    looks_.window = pages.addPage(looksCaption().c_str(), IDD_LOOKS);
    pages.selectPage(pages.pageIndex(pageCaption().c_str()));
  }
  return 0;
}

WindowHandle GlyphOptionsPage::pageOf(int id) const {
  // GetDlgItem() gives null for an id the page does not hold, so the page is found from the window
  // itself and not from the setting table.
  return GetDlgItem(static_cast<HWND>(glyph_.window), id) ? glyph_.window : looks_.window;
}

void GlyphOptionsPage::refresh() {
  GlyphRainSettings& settings = effect_.settings;
  HWND page = static_cast<HWND>(glyph_.window);
  // Setting the text of an edit control sends EN_CHANGE before the call returns. The flag keeps
  // dialogMessage() from taking the text just written as if it had been typed, and has to be
  // cleared at the end or typing would be ignored.
  writingMessageLines_ = true;
  applySliders(sliders_);
  for (const GlyphRainSetting& setting : glyphRainSettingsTable())
    showSetting(pageOf(setting.control.id), setting.control, setting.target(settings));
  enablePictureControls(page, settings);
  enableFontControls(page, settings);
  for (HWND each : {page, static_cast<HWND>(looks_.window)})
    RedrawWindow(each, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
  writingMessageLines_ = false;
}

void GlyphOptionsPage::showControl(int id) {
  for (const GlyphRainSetting& setting : glyphRainSettingsTable())
    if (setting.control.id == id) showSetting(pageOf(id), setting.control, setting.target(effect_.settings));
}

// Runs after takeSetting() has stored the list's new entry, which it reads back from the settings.
// Only the swatch branch of dialogMessage() turns the theme to "Custom", so the colours set here
// leave the theme list as chosen.
void GlyphOptionsPage::applyTheme() {
  GlyphRainSettings& settings = effect_.settings;
  const ThemeColors* theme = themeColors(settings.colorTheme);
  if (!theme) return;  // "Custom" keeps the colours as they are
  settings.backgroundColor = theme->background;
  settings.noiseColor = theme->noise;
  settings.baseColor = theme->base;
  settings.highlightColor = theme->highlight;
  settings.unpackColors();
  RedrawWindow(static_cast<HWND>(looks_.window), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
}

void GlyphOptionsPage::applyLook() {
  const GlyphLook* look = glyphLookOf(effect_.settings.look);
  if (!look) return;  // "Custom" keeps the options as they are
  applyGlyphLook(*look, effect_.settings);
  refresh();
}

void GlyphOptionsPage::followLook() {
  // The list is written again only when the look differs from the one shown, so dragging a slider
  // does not rewrite it at each step.
  const int shown = effect_.settings.look;
  effect_.settings.look = lookAfterChange(effect_.settings);
  if (effect_.settings.look != shown) showControl(IDC_LOOK);
}

void GlyphOptionsPage::characterSetChosen() {
  GlyphRainSettings& settings = effect_.settings;
  HWND page = static_cast<HWND>(glyph_.window);
  enablePictureControls(page, settings);
  enableFontControls(page, settings);
  // RDW_UPDATENOW paints before the call returns, and that WM_PAINT leads to paintSample(), which
  // draws the signs of the new set and rewrites the note under them.
  RedrawWindow(page, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
}

bool GlyphOptionsPage::choosePicture(WindowHandle page) {
  GlyphRainSettings& settings = effect_.settings;
  const std::optional<std::string> chosen =
      chooseFile(page, pictureChooserTexts(), settings.picturePath, GlyphRainSettings::kTextCapacity);
  // The chooser counts UTF-16 units, but the setting holds UTF-8 bytes, up to three per unit, and
  // a closing zero. In a field of 260 bytes a path of 259 fits; 100 signs of three bytes each make
  // 300 and do not.
  if (!chosen || chosen->size() >= sizeof settings.picturePath) return false;
  Texture signs;
  // The texture is loaded only to learn whether the picture can serve, and is dropped on return.
  // The setting is written after that test, so a refusal leaves the earlier path in place.
  const GlyphPictureLoad load = loadGlyphPicture(chosen->c_str(), signs);
  if (load.result != GlyphPictureResult::Loaded) {
    const std::string text = glyphPictureRefusal(chosen->c_str(), load, plainText(texts::kPictureKeptNote));
    MessageBoxW(static_cast<HWND>(page), wideOf(text).c_str(), wideOf(plainText(texts::kPictureRefusedCaption)).c_str(),
                MB_OK | MB_ICONWARNING);
    return false;
  }
  // Clearing the whole field first removes the rest of a longer earlier path and supplies the
  // closing zero, for which the size test above left room.
  std::memset(settings.picturePath, 0, sizeof settings.picturePath);
  std::memcpy(settings.picturePath, chosen->data(), chosen->size());
  RedrawWindow(static_cast<HWND>(page), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
  return true;
}

void GlyphOptionsPage::paintSample(Page& page) {
  const DeviceContext dc = effect_.dialogPaintDc;
  if (!dc) return;
  HWND window = static_cast<HWND>(page.window);
  const RECT area = sampleArea(window);
  const int width = area.right - area.left, height = area.bottom - area.top;
  // The still sample is drawn even when the live rain will cover its place, because drawing it
  // also loads the signs that sampleNote() reports on. An empty result ends the painting, so
  // neither note nor rain follows.
  const std::vector<std::uint32_t> pixels = sample_->draw(effect_.settings, width, height);  // and its note
  if (pixels.empty()) return;
  if (page.window == glyph_.window) setItemTextUtf8(window, IDC_SAMPLE_NOTE, sampleNote(effect_.settings, *sample_));
  // The live rain where it can run, else the still sample.
  if (page.preview->run(window, area.left, area.top, width, height) && page.preview->paintFrame(dc)) return;
  BITMAPINFO picture{};
  picture.bmiHeader.biSize = sizeof picture.bmiHeader;
  picture.bmiHeader.biWidth = width;
  picture.bmiHeader.biHeight = -height;  // rows from the top
  picture.bmiHeader.biPlanes = 1;
  // At 32 bits a row is width * 4 bytes and needs no padding, so the pixels can be passed as one
  // block: 198 by 98 is 19404 values, 77616 bytes.
  picture.bmiHeader.biBitCount = 32;
  picture.bmiHeader.biCompression = BI_RGB;
  SetDIBitsToDevice(static_cast<HDC>(dc), area.left, area.top, width, height, 0, 0, 0, height, pixels.data(), &picture,
                    DIB_RGB_COLORS);
}

// Setup and the messages of other windows are settled first; what remains comes from one of the
// two pages. A changed control is read into the settings, then whatever depends on it is shown,
// and the look list is brought in step last.
int GlyphOptionsPage::dialogMessage(WindowHandle window, MessageId message, MessageWParam w, MessageLParam l) {
  GlyphRainSettings& settings = effect_.settings;
  const PageContainer& pages = dialog_.pages;
  HWND glyphPage = static_cast<HWND>(glyph_.window);
  HWND looksPage = static_cast<HWND>(looks_.window);
  auto forEachControl = [&](ControlKind kind, auto action) {
    for (const GlyphRainSetting& setting : glyphRainSettingsTable())
      if (setting.control.kind == kind) action(setting.control, setting.target(settings));
  };

  if (message == kDialogSetupMessage && window == pages.dialog) {
    // Without both page windows nothing is bound, and sliders_ stays empty.
    if (!glyphPage || !looksPage) return 0;
    // The sliders in row order, as applySliders() walks them.
    for (const GlyphRainSetting& setting : glyphRainSettingsTable()) {
      bindSettingControl(pageOf(setting.control.id), setting.control, setting.target(settings), sliders_);
      addSettingTooltip(pageOf(setting.control.id), setting.control);
    }
    addButtonTooltips(glyphPage, looksPage);
    forEachControl(ControlKind::ColorSwatch,
                   [&](const SettingControl& control, ValueTarget) { addSwatchKeys(pageOf(control.id), control.id); });
    followLook();  // a stored look its options no longer hold shows as "Custom"
    refresh();
    return 0;
  }
  if (!window || (window != glyph_.window && window != looks_.window)) return 0;  // only the pages' own messages
  HWND page = static_cast<HWND>(window);
  Page& thisPage = window == glyph_.window ? glyph_ : looks_;
  const bool pageShown = pages.currentPage() == window;

  switch (message) {
    case WM_HSCROLL:
      // A trackbar's WM_HSCROLL carries the control's window in l, which tells whose value to
      // read.
      readSlider(sliders_, reinterpret_cast<HWND>(l));
      applySliders(sliders_);
      followLook();
      return 1;
    case WM_PAINT:
      if (pageShown) {
        forEachControl(ControlKind::ColorSwatch, [&](const SettingControl& control, ValueTarget value) {
          // The table spans both pages; a swatch of the other one must not be painted into this
          // window.
          if (pageOf(control.id) == window) paintSwatch(page, effect_.dialogPaintDc, control.id, swatchColour(value));
        });
        paintSample(thisPage);
      }
      return 0;
    case WM_COMMAND: {
      const int id = LOWORD(w);
      const int code = HIWORD(w);
      if (id == IDC_RESET_TO_DEFAULTS) {
        effect_.setDefaults(window, 0);  // the effect's settings only; nothing is saved
        refresh();
        return 0;
      }
      // refresh() writes controls on both pages, so notifications can arrive from the hidden one
      // as well; they end here. The reset above is the one command taken before this test.
      if (!pageShown) return 0;
      if (id == IDC_CHOOSE_FONT) {
        if (chooseGlyphFont(pages.dialog, settings)) InvalidateRect(page, nullptr, FALSE);  // the sample's new signs
        return 0;
      }
      if (id == IDC_CHOOSE_PICTURE) {
        (void)choosePicture(page);
        return 0;
      }
      if (id == IDC_EXPORT_OPTIONS) {
        (void)exportGlyphOptions(pages.dialog, settings);
        return 0;
      }
      if (id == IDC_IMPORT_OPTIONS) {
        if (!importGlyphOptions(pages.dialog, settings)) return 0;
        followLook();  // a look the file names but its options do not hold shows as "Custom"
        refresh();     // every control of both pages shows what was read
        return 0;
      }
      for (const GlyphRainSetting& setting : glyphRainSettingsTable()) {
        const SettingControl& control = setting.control;
        if (control.id != id || pageOf(id) != window) continue;
        const ValueTarget value = setting.target(settings);
        switch (control.kind) {
          case ControlKind::DropDown: {
            // CBN_SELENDOK reports an accepted entry; opening the list or leaving it with Escape
            // takes nothing.
            if (code != CBN_SELENDOK) break;
            // The setting is stored first because the calls below read the new entry from the
            // settings, not from the list.
            takeSetting(page, control, value);
            if (id == IDC_COLOR_THEME) applyTheme();
            if (id == IDC_CHARACTER_SET) characterSetChosen();
            if (id == IDC_LOOK) applyLook();
            break;
          }
          case ControlKind::TextBox:
            if (code == EN_CHANGE && !writingMessageLines_) takeSetting(page, control, value);
            break;
          case ControlKind::CheckBox:
            takeSetting(page, control, value);
            break;
          case ControlKind::ColorSwatch: {
            // Comparing before and after tells a real change from a cancelled choice or the same
            // colour picked again: 0x00FF00 left at 0x00FF00 keeps the theme, 0x00FF01 makes it
            // "Custom".
            const std::uint32_t earlier = swatchColour(value);
            pickSwatchColour(page, id, swatchColour(value));
            if (swatchColour(value) != earlier) {
              settings.colorTheme = kCustomTheme;  // the colours are no longer the theme's
              showControl(IDC_COLOR_THEME);
            }
            break;
          }
          default:
            break;
        }
        // applyLook() has just dealt with the look list's own entry; a change in another row may
        // have moved the options away from the look.
        if (id != IDC_LOOK) followLook();
      }
      if (id == IDC_FONT_SIGNS || id == IDC_FONT_SIGNS_MIRRORED || id == IDC_KEEP_PICTURE_COLOURS)
        InvalidateRect(page, nullptr, FALSE);  // the sample's new signs or colours
      return 0;
    }
    case WM_MOUSEMOVE:
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
      if (!pageShown) return 0;
      // The swatches in row order.
      forEachControl(ControlKind::ColorSwatch, [&](const SettingControl& control, ValueTarget) {
        if (pageOf(control.id) == window) showHandIfOver(GetDlgItem(page, control.id));
      });
      // A swatch is clicked when the button is released over it; pressing and moving only renew
      // the hand pointer.
      if (message == WM_LBUTTONUP)
        forEachControl(ControlKind::ColorSwatch, [&](const SettingControl& control, ValueTarget) {
          if (pageOf(control.id) == window) clickIfOver(page, control.id);
        });
      return 0;
    default:
      return 0;
  }
}
