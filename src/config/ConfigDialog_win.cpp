// The configuration dialog's Win32 side: the modal run, the one dialog
// procedure, the pages' setup, "OK", "Cancel" and the new-version notice.
#include <windows.h>
#include <commctrl.h>
#include <objbase.h>

#include <cstdio>
#include <optional>
#include <string>

#include "config/ConfigDialog.h"
#include "config/DialogControls.h"
#include "config/DialogKeys.h"
#include "config/DialogMessages.h"
#include "shell/DialogIds.h"
#include "config/FrameworkPages.h"
#include "config/OpenCount.h"
#include "config/VersionNotice.h"
#include "config/WebLaunch.h"
#include "effect/GlyphRainEffect.h"
#include "settings/SettingsStore.h"
#include "base/ProductTexts.h"
#include "base/TextPlaces.h"
#include "base/ScopedHandles.h"
#include "shell/SaverFramework.h"
#include "base/WideText.h"

namespace {

bool isMouseMessage(UINT message) {
  return message == WM_MOUSEMOVE || message == WM_LBUTTONDOWN || message == WM_LBUTTONUP;
}

// Pages set the hand cursor over their clickable areas after this.
void showArrowUnlessBusy() {
  HCURSOR current = GetCursor();
  if (current != LoadCursorW(nullptr, MAKEINTRESOURCEW(32512)) &&  // IDC_ARROW
      current != LoadCursorW(nullptr, MAKEINTRESOURCEW(32650)))    // IDC_APPSTARTING
    SetCursor(LoadCursorW(nullptr, MAKEINTRESOURCEW(32512)));
}

// A control on one of the dialog's pages rather than on the dialog itself.
bool isPageControl(HWND dialog, HWND control) {
  return control && IsChild(dialog, control) && GetParent(control) != dialog;
}

void setDialogIcon(HWND dialog, HINSTANCE instance) {
  HICON icon = LoadIconW(instance, MAKEINTRESOURCEW(IDI_GLYPHRAIN));
  SendMessageW(dialog, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(icon));
  SendMessageW(dialog, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(icon));
}

// The version label sits in the tab strip's row, right of the tabs. The row's
// height follows the font and the DPI, not the dialog units, so the label is
// kept above the line the row ends with, which it would otherwise paint over.
void fitVersionLabelIntoTabRow(HWND dialog) {
  HWND tabs = GetDlgItem(dialog, IDC_TABS);
  HWND label = GetDlgItem(dialog, IDC_VERSION_LABEL);
  RECT row{};
  if (!tabs || !label || !SendMessageW(tabs, TCM_GETITEMRECT, 0, reinterpret_cast<LPARAM>(&row))) return;
  MapWindowPoints(tabs, dialog, reinterpret_cast<POINT*>(&row), 2);
  RECT area{};
  GetWindowRect(label, &area);
  MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&area), 2);
  constexpr int kClearancePixels = 2;  // the selected tab stands this much higher and its line lies below
  const int bottom = row.bottom - kClearancePixels;
  const int top = area.top < row.top ? row.top : area.top;
  if (area.bottom <= bottom || bottom <= top) return;
  SetWindowPos(label, nullptr, area.left, top, area.right - area.left, bottom - top, SWP_NOZORDER | SWP_NOACTIVATE);
}

// The dialog's thread in a COM apartment while it runs: the objects the
// controls hand to screen readers are passed on through COM.
class ComApartment {
 public:
  ComApartment() : entered_(SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED))) {}
  ~ComApartment() {
    if (entered_) CoUninitialize();
  }
  ComApartment(const ComApartment&) = delete;
  ComApartment& operator=(const ComApartment&) = delete;

 private:
  bool entered_;
};

// The dialog that runs: the platform calls the dialog procedure with the window
// alone, and the dialog's creation parameter is kept 0, so the procedure finds
// its object here (run() sets it, and puts back an outer dialog's at the end).
ConfigDialog* runningDialog = nullptr;

}  // namespace

ConfigDialog::ConfigDialog(GlyphRainEffect& effect, ProcessorPlatform& processor)
    : saver(effect), processor(processor), glyphOptions(effect, *this) {}

MessageResult configureDialogProcedure(WindowHandle window, MessageId message, MessageWParam w, MessageLParam l) {
  return runningDialog ? runningDialog->handleMessage(window, message, w, l) : 0;
}

void ConfigDialog::run(ModuleHandle instance, int templateId, WindowHandle owner) {
  const ComApartment apartment;
  ConfigDialog* const outer = runningDialog;
  runningDialog = this;
  instance_ = instance;
  DialogBoxParamW(instance, MAKEINTRESOURCEW(templateId), owner, reinterpret_cast<DLGPROC>(configureDialogProcedure), 0);
  runningDialog = outer;
}

void ConfigDialog::runVersionNotice(WindowHandle dialog) {
  const TextBuffer<32>& latestVersion = saver.latestVersion;
  TextBuffer<32>& notifiedVersion = saver.notifiedVersion;
  if (!isVersionNoticeDue(saver.noVersionNotice, latestVersion.c_str(), notifiedVersion.c_str())) return;
  // Remember the version before asking, so it is never announced twice whatever the answer.
  notifiedVersion = latestVersion;
  accessSingleValue(saver.services.settings, 1, SettingsRoot::CurrentUser, settingsKeyPath(), kSettingsGroup, kNotifiedVersionNumber,
                    ValueTarget::text(notifiedVersion), notifiedVersion.capacity());
  // Over the whole dialog, set up and painted, rather than alone on an empty screen.
  ShowWindow(dialog, SW_SHOW);
  RedrawWindow(dialog, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
  const std::string text =
      fillPlaces(plainText(texts::kNewVersionNotice), {plainText(texts::kProductTitle), versionNumberText(programVersion),
                                                       versionForNotice(latestVersion.c_str()), plainText(texts::kDownloadPage)});
  if (MessageBoxW(dialog, wideOf(text).c_str(), wideOf(plainText(texts::kNewVersionCaption)).c_str(),
                  MB_YESNO | MB_ICONINFORMATION) != IDYES)
    return;
  openMakerPage(saver, plainText(texts::kDownloadPage).c_str(), plainText(texts::kNewVersionPageTag).c_str());
  EndDialog(dialog, 0);  // nothing is saved
}

void ConfigDialog::setUp(WindowHandle dialog) {
  const std::string musicCaption = plainText(texts::kMusicTab);
  const std::string screenCaption = plainText(texts::kScreenOptionsTab);
  const std::string aboutCaption = plainText(texts::kAboutTab);
  HWND musicPage = pages.addPage(musicCaption.c_str(), IDD_MUSIC);
  HWND screenPage = pages.addPage(screenCaption.c_str(), IDD_SCREEN_OPTIONS);
  HWND aboutPage = pages.addPage(aboutCaption.c_str(), IDD_ABOUT);

  addScreenOptionsTooltips(screenPage);
  describeScreenOptions(saver, screenPage);
  addMusicTooltips(musicPage);
  addItemTooltip(dialog, IDOK, plainText(texts::kTipOk).c_str());
  addItemTooltip(dialog, IDCANCEL, plainText(texts::kTipCancel).c_str());
  addAboutTooltips(aboutPage);
  saver.loadOrSaveSettings(dialog, 0, kSettingsGroup);

  int openCount = 0;  // a missing count is 0
  accessSingleValue(saver.services.settings, 0, SettingsRoot::CurrentUser, settingsKeyPath(), kSettingsGroup, kDialogOpenCountNumber,
                    ValueTarget::integer(openCount), 4);
  // The notice waits until the whole setup (the effect's page too) is done.
  PostMessageW(dialog, kVersionNoticeMessage, 0, 0);
  openCount = countedOnceMore(openCount);
  accessSingleValue(saver.services.settings, 1, SettingsRoot::CurrentUser, settingsKeyPath(), kSettingsGroup, kDialogOpenCountNumber,
                    ValueTarget::integer(openCount), 4);

  SetWindowTextW(dialog, wideOf(fillPlaces(plainText(texts::kSettingsCaption), {plainText(texts::kProductTitle)})).c_str());
  SetDlgItemTextW(dialog, IDC_VERSION_LABEL,
                  wideOf(fillPlaces(plainText(texts::kVersionLabel), {versionNumberText(programVersion)})).c_str());
  showAboutText(aboutPage);
  showMusicPath(saver, musicPage);
  if (isNewerVersionKnown(saver.latestVersion.c_str()))
    SetDlgItemTextW(dialog, IDC_VERSION_LABEL, wideOf(plainText(texts::kNewVersionLabel)).c_str());
  fitVersionLabelIntoTabRow(dialog);
  showScreenOptions(saver, screenPage);
}

void ConfigDialog::onCommand(WindowHandle window, int id, int code) {
  if (window == pages.dialog) {
    if (id == IDOK) {
      saver.loadOrSaveSettings(window, 1, kSettingsGroup);
      EndDialog(window, 1);
    } else if (id == IDCANCEL) {  // also the close box and Escape; nothing is saved
      EndDialog(window, 2);
    }
    return;
  }
  // Commands of the effect's page are the effect's own.
  if (window == pages.findPage(plainText(texts::kScreenOptionsTab).c_str()))
    onScreenOptionsCommand(saver, window, id, code);
  else if (window == pages.findPage(plainText(texts::kMusicTab).c_str()))
    onMusicCommand(saver, window, id);
  else if (window == pages.findPage(plainText(texts::kAboutTab).c_str()))
    onAboutCommand(saver, processor, window, id);
}

MessageResult ConfigDialog::handleMessage(WindowHandle window, MessageId message, MessageWParam w, MessageLParam l) {
  tooltipRelay(forcedTipControl_, pages.currentPage(), message, w, l);
  pages.onNotify(message, l);

  std::optional<WindowPaint> painting;
  if (message == WM_PAINT) saver.dialogPaintDc = painting.emplace(window).get();
  auto endPainting = [&] {
    if (!painting) return;
    painting.reset();
    saver.dialogPaintDc = nullptr;
  };

  if (glyphOptions.preDialogMessage(window, message, w, l) == 1) {
    endPainting();
    return 0;
  }

  if (isMouseMessage(message)) {
    showArrowUnlessBusy();
  } else if (message == WM_INITDIALOG && !pages.dialog) {  // the Settings dialog's own; pages come later
    InitCommonControls();
    translateCaptions(window, IDD_SETTINGS);
    setDialogIcon(window, instance_);
    PostMessageW(window, kDialogSetupMessage, 0, 0);
    pages.init(instance_, window, IDC_TABS, configureDialogProcedure);
    watchDialogKeys(pages);
  } else if (message == kVersionNoticeMessage && window == pages.dialog) {
    runVersionNotice(window);
  } else if (message == WM_DESTROY && window == pages.dialog) {
    stopWatchingDialogKeys();
  } else if (message == WM_COMMAND && window == pages.dialog && isPageControl(window, reinterpret_cast<HWND>(l))) {
    // Enter on a focused button of a page reaches the dialog; the button's page handles it.
    return SendMessageW(GetParent(reinterpret_cast<HWND>(l)), WM_COMMAND, w, l);
  } else if (message == WM_COMMAND) {
    onCommand(window, LOWORD(w), HIWORD(w));
  } else if (message == kDialogSetupMessage && window == pages.dialog) {
    setUp(window);
  }

  const MessageResult result = glyphOptions.dialogMessage(window, message, w, l);
  endPainting();
  return result;
}
