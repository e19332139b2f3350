// The configuration dialog: one dialog procedure for the Settings dialog and
// all its pages, the setup that builds the pages once the dialog exists, "OK"
// (save everything) and "Cancel" (save nothing), and the new-version notice.
#include <windows.h>
#include <commctrl.h>

#include <cstdio>
#include <string>

#include "config/ConfigDialog.h"
#include "config/DialogControls.h"
#include "config/DialogIds.h"
#include "config/FrameworkPages.h"
#include "config/VersionNotice.h"
#include "settings/SettingsStore.h"
#include "shell/ProductTexts.h"
#include "shell/RunMode.h"
#include "shell/SaverFramework.h"

namespace {

using namespace dialog_ids;

constexpr int kNotifiedVersionNumber = 76;  // notifiedVersion, also walked by the bulk load and save

bool isMouseMessage(UINT message) {
  return message == WM_MOUSEMOVE || message == WM_LBUTTONDOWN || message == WM_LBUTTONUP;
}

// Pages set the hand cursor over their clickable areas after this.
void showArrowUnlessBusy() {
  HCURSOR current = GetCursor();
  if (current != LoadCursorA(nullptr, MAKEINTRESOURCEA(32512)) &&  // IDC_ARROW
      current != LoadCursorA(nullptr, MAKEINTRESOURCEA(32650)))    // IDC_APPSTARTING
    SetCursor(LoadCursorA(nullptr, MAKEINTRESOURCEA(32512)));
}

void setDialogIcon(HWND dialog) {
  HICON icon = LoadIconA(instanceHandle, MAKEINTRESOURCEA(kDialogIcon));
  SendMessageA(dialog, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(icon));
  SendMessageA(dialog, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(icon));
}

}  // namespace

MessageResult configureDialogProcedure(WindowHandle window, MessageId message, MessageWParam w, MessageLParam l) {
  return activeSaver ? activeSaver->handleDialogMessage(window, message, w, l) : 0;
}

void SaverFramework::runVersionNotice(WindowHandle dialog) {
  if (!isVersionNoticeDue(noVersionNotice, latestVersion.c_str(), notifiedVersion.c_str())) return;
  // Remember the version before asking, so it is never announced twice whatever the answer.
  notifiedVersion = latestVersion;
  accessSingleValue(1, SettingsRoot::CurrentUser, settingsKeyPath(), kSettingsGroup, kNotifiedVersionNumber,
                    ValueTarget::text(notifiedVersion), notifiedVersion.capacity());
  char text[1024] = {};
  std::snprintf(text, sizeof text, plainText(texts::kNewVersionFormat).c_str(), plainText(texts::kProductTitle).c_str(),
                programVersion, latestVersion.c_str(), plainText(texts::kDownloadPage).c_str());
  if (MessageBoxA(dialog, text, plainText(texts::kNewVersionCaption).c_str(), MB_YESNO | MB_ICONINFORMATION) != IDYES)
    return;
  openMakerPage(plainText(texts::kDownloadPage).c_str(), plainText(texts::kNewVersionPageTag).c_str());
  EndDialog(dialog, 0);  // nothing is saved
}

void SaverFramework::setUpDialog(WindowHandle dialog) {
  const std::string musicCaption = plainText(texts::kMusicTab);
  const std::string screenCaption = plainText(texts::kScreenOptionsTab);
  const std::string aboutCaption = plainText(texts::kAboutTab);
  HWND musicPage = pages.addPage(musicCaption.c_str(), kMusicPage);
  HWND screenPage = pages.addPage(screenCaption.c_str(), kScreenOptionsPage);
  HWND aboutPage = pages.addPage(aboutCaption.c_str(), kAboutPage);

  addScreenOptionsTooltips(screenPage);
  addAboutTooltips(aboutPage);
  loadOrSaveSettings(dialog, 0, kSettingsGroup);
  fillFrameRateList(*this, screenPage);

  int openCount = 0;  // a missing count is 0
  accessSingleValue(0, SettingsRoot::CurrentUser, settingsKeyPath(), kSettingsGroup, kDialogOpenCountNumber,
                    ValueTarget::integer(openCount), 4);
  runVersionNotice(dialog);
  ++openCount;
  accessSingleValue(1, SettingsRoot::CurrentUser, settingsKeyPath(), kSettingsGroup, kDialogOpenCountNumber,
                    ValueTarget::integer(openCount), 4);

  SetWindowTextA(dialog, (plainText(texts::kProductTitle) + plainText(texts::kSettingsCaptionSuffix)).c_str());
  setItemTextf(dialog, kVersionLabel, plainText(texts::kVersionFormat).c_str(), programVersion);
  showAboutText(aboutPage);
  showMusicPath(*this, musicPage);
  if (isNewerVersionKnown(latestVersion.c_str()))
    SetDlgItemTextA(dialog, kVersionLabel, plainText(texts::kNewVersionLabel).c_str());
  showScreenOptions(*this, screenPage);
}

void SaverFramework::onDialogCommand(WindowHandle window, int id, int code) {
  if (window == pages.dialog) {
    if (id == kOk) {
      loadOrSaveSettings(window, 1, kSettingsGroup);
      EndDialog(window, 1);
    } else if (id == kCancel) {  // also the close box and Escape; nothing is saved
      EndDialog(window, 2);
    }
    return;
  }
  // Commands of the effect's page are the effect's own.
  if (window == pages.findPage(plainText(texts::kScreenOptionsTab).c_str()))
    onScreenOptionsCommand(*this, window, id, code);
  else if (window == pages.findPage(plainText(texts::kMusicTab).c_str()))
    onMusicCommand(*this, window, id);
  else if (window == pages.findPage(plainText(texts::kAboutTab).c_str()))
    onAboutCommand(*this, window, id);
}

MessageResult SaverFramework::handleDialogMessage(WindowHandle window, MessageId message, MessageWParam w,
                                                  MessageLParam l) {
  tooltipRelay(pages.currentPage(), message, w, l);
  pages.onNotify(message, l);

  PAINTSTRUCT paint{};
  if (message == WM_PAINT) dialogPaintDc = BeginPaint(window, &paint);
  auto endPainting = [&] {
    if (message != WM_PAINT) return;
    EndPaint(window, &paint);
    dialogPaintDc = nullptr;
  };

  if (preDialogMessage(window, message, w, l) == 1) {
    endPainting();
    return 0;
  }

  if (isMouseMessage(message)) {
    showArrowUnlessBusy();
  } else if (message == WM_INITDIALOG && !pages.dialog) {  // the Settings dialog's own; pages come later
    InitCommonControls();
    setDialogIcon(window);
    PostMessageA(window, kDialogSetupMessage, 0, 0);
    pages.init(instanceHandle, window, kTabControl, configureDialogProcedure);
  } else if (message == WM_COMMAND) {
    onDialogCommand(window, LOWORD(w), HIWORD(w));
  } else if (message == kDialogSetupMessage && window == pages.dialog) {
    setUpDialog(window);
  }

  const MessageResult result = dialogMessage(window, message, w, l);
  endPainting();
  return result;
}
