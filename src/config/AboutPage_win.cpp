// The about page: a block of text about the program and the button that writes
// an e-mail to the maker.
#include <windows.h>

#include <string>

#include "config/DialogControls.h"
#include "shell/DialogIds.h"
#include "config/WebAddress.h"
#include "config/WebLaunch.h"
#include "config/FrameworkPages.h"
#include "diagnostics/SystemSummary.h"
#include "base/ProductTexts.h"
#include "base/TextPlaces.h"
#include "shell/SaverFramework.h"
#include "base/WideText.h"

void addAboutTooltips(WindowHandle page) {
  addItemTooltip(page, IDC_EMAIL_BUTTON, plainText(texts::kTipEmailButton).c_str());
}

void showAboutText(WindowHandle page) {
  const std::string text = fillPlaces(plainText(texts::kAboutText), {plainText(texts::kProductTitle),
                                                                     versionNumberText(programVersion),
                                                                     plainText(texts::kMakerName)});
  // The temporary wide string lives until the call returns, and the control keeps its own copy of
  // the text.
  SetDlgItemTextW(static_cast<HWND>(page), IDC_ABOUT_TEXT, wideOf(text).c_str());
}

// ConfigDialog::onCommand passes on the about page's commands without their notification code, so
// the id alone decides here. Summary and version are gathered at each press, so the mail describes
// the machine as it is then; the version is the saver's own text, not programVersion as in the
// about text.
void onAboutCommand(SaverFramework& saver, ProcessorPlatform& processor, WindowHandle page, int id) {
  if (id != IDC_EMAIL_BUTTON) return;
  const std::string summary = buildSystemSummary(page, processor);
  TextBuffer<32> version;
  saver.versionText(version);
  openAddress(supportMailAddress(version.c_str(), summary));
}
