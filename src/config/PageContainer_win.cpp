#include <windows.h>
#include <commctrl.h>

#include <cstdio>
#include <string>

#include "config/DialogControls.h"
#include "config/DialogTheme.h"
#include "config/PageContainer.h"
#include "base/WideText.h"

namespace {
// The page's top-left corner in the dialog's client area, in pixels at 96 DPI.
constexpr int kPageLeft = 10;
constexpr int kPageTop = 30;
constexpr int kDefaultDpi = 96;
}  // namespace

void PageContainer::init(ModuleHandle instanceHandle, WindowHandle dialogWindow, int tabControlId,
                         DialogProcedure dialogProcedure) {
  instance = instanceHandle;
  dialog = dialogWindow;
  tabControl = GetDlgItem(dialogWindow, tabControlId);
  procedure = dialogProcedure;
  applyDialogTheme(tabControl);
}

WindowHandle PageContainer::addPage(const char* caption, int templateId) {
  if (count >= kMaxPages) return nullptr;
  HWND page = CreateDialogParamW(instance, MAKEINTRESOURCEW(templateId), dialog,
                                 reinterpret_cast<DLGPROC>(procedure), 0);
  translateCaptions(page, templateId);
  // The pixel offset holds at 96 DPI; at other scalings it grows with the
  // dialog's units, so the page stays below the tabs. In the sibling order the
  // pages follow the tab strip (and each other), so Tab walks from the strip
  // through the shown page to OK and Cancel.
  const UINT dpi = GetDpiForWindow(dialog) ? GetDpiForWindow(dialog) : kDefaultDpi;
  HWND previous = tabControl;
  for (int i = 0; i < count; ++i)
    if (pages[i]) previous = pages[i];
  SetWindowPos(page, previous, MulDiv(kPageLeft, dpi, kDefaultDpi),
               MulDiv(kPageTop, dpi, kDefaultDpi), 0, 0, SWP_NOSIZE | SWP_NOACTIVATE);

  std::snprintf(captions[count], kCaptionBytes, "%s", caption);
  std::wstring tabText = wideOf(captions[count]);  // the tab control keeps its own copy
  TCITEMW item{};
  item.mask = TCIF_TEXT;
  item.pszText = tabText.data();
  SendMessageW(tabControl, TCM_INSERTITEMW, count, reinterpret_cast<LPARAM>(&item));

  ShowWindow(page, count == 0 ? SW_SHOW : SW_HIDE);
  pages[count] = page;
  ++count;
  applyDialogTheme(page);
  return page;
}

void PageContainer::selectPage(int index) {
  SendMessageW(tabControl, TCM_SETCURSEL, index, 0);
  if (current >= 0 && current < count) ShowWindow(pages[current], SW_HIDE);
  current = index;
  if (current >= 0 && current < count) ShowWindow(pages[current], SW_SHOW);
}

void PageContainer::showNeighbourPage(int step) {
  if (count == 0) return;
  selectPage(neighbourPageIndex(step));
  HWND page = currentPage();
  HWND first = page ? GetNextDlgTabItem(page, nullptr, FALSE) : nullptr;
  if (first) SendMessageW(dialog, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(first), TRUE);
}

void PageContainer::onNotify(MessageId message, MessageLParam lParam) {
  if (message != WM_NOTIFY || !tabControl) return;
  const auto* header = reinterpret_cast<const NMHDR*>(lParam);
  if (header->hwndFrom == tabControl && header->code == TCN_SELCHANGE)
    selectPage(static_cast<int>(SendMessageW(tabControl, TCM_GETCURSEL, 0, 0)));
}
