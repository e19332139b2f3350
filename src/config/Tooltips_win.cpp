#include <windows.h>
#include <commctrl.h>

#include "config/DialogControls.h"
#include "base/ProductTexts.h"

namespace {

constexpr int kTipWidthPixels = 300;  // at 96 DPI
constexpr int kDefaultDpi = 96;
constexpr int kAutoPopDelayMs = 30000;

// Each tooltip window holds a second tool with the same text for F1: one the
// page places itself (tracking), so it shows below the control and not only
// under the mouse.
constexpr UINT_PTR kKeyboardHelpToolId = 0x7FFF0000;
constexpr int kHelpGapPixels = 2;

TTTOOLINFOA keyboardHelpTool(HWND control) {
  TTTOOLINFOA tool{};
  tool.cbSize = sizeof tool;
  tool.hwnd = control;
  tool.uId = kKeyboardHelpToolId;
  return tool;
}

HWND tooltipOf(HWND control) {
  if (!control || !IsWindow(control)) return nullptr;
  HWND tip = reinterpret_cast<HWND>(GetWindowLongPtrA(control, GWLP_USERDATA));
  return tip && IsWindow(tip) ? tip : nullptr;
}

bool isOutsideForcedControl(HWND control) {
  if (!control || !IsWindow(control)) return true;
  POINT cursor{};
  GetCursorPos(&cursor);
  RECT area{};
  GetWindowRect(control, &area);
  return !PtInRect(&area, cursor);
}

}  // namespace

WindowHandle addTooltip(WindowHandle control, const char* text, int id) {
  INITCOMMONCONTROLSEX init{sizeof init, 0xFF};
  InitCommonControlsEx(&init);
  HWND tip = CreateWindowExA(WS_EX_TOPMOST, TOOLTIPS_CLASSA, plainText(texts::kTooltipWindowTitle).c_str(),
                             WS_POPUP | TTS_NOPREFIX | TTS_ALWAYSTIP, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT,
                             CW_USEDEFAULT, control, nullptr, GetModuleHandleA(nullptr), nullptr);
  if (!tip) return nullptr;
  SetWindowPos(tip, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  // 300 pixels at 96 DPI, scaled with the control's monitor.
  const UINT dpi = GetDpiForWindow(control) ? GetDpiForWindow(control) : kDefaultDpi;
  SendMessageA(tip, TTM_SETMAXTIPWIDTH, 0, MulDiv(kTipWidthPixels, static_cast<int>(dpi), kDefaultDpi));
  SendMessageA(tip, TTM_SETDELAYTIME, TTDT_AUTOPOP, kAutoPopDelayMs);

  TTTOOLINFOA tool{};
  tool.cbSize = sizeof tool;
  tool.uFlags = TTF_SUBCLASS;
  tool.hwnd = control;
  tool.uId = static_cast<UINT_PTR>(id);
  GetClientRect(control, &tool.rect);
  tool.lpszText = const_cast<char*>(text);  // the tooltip keeps its own copy
  SendMessageA(tip, TTM_ADDTOOLA, 0, reinterpret_cast<LPARAM>(&tool));
  TTTOOLINFOA helpTool = keyboardHelpTool(control);
  helpTool.uFlags = TTF_TRACK | TTF_ABSOLUTE;
  helpTool.lpszText = const_cast<char*>(text);
  SendMessageA(tip, TTM_ADDTOOLA, 0, reinterpret_cast<LPARAM>(&helpTool));
  SetWindowLongPtrA(control, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(tip));
  return tip;
}

WindowHandle addItemTooltip(WindowHandle dialog, int id, const char* text) {
  return addTooltip(GetDlgItem(dialog, id), text, id);
}

bool tooltipRelay(WindowHandle& forcedTipControl, WindowHandle currentPage, MessageId message, MessageWParam,
                  MessageLParam l) {
  const bool keyPress = message == WM_KEYDOWN || message == WM_SYSKEYDOWN;
  if (keyPress || (message == WM_MOUSEMOVE && isOutsideForcedControl(forcedTipControl))) {
    HWND tip = tooltipOf(forcedTipControl);
    if (!tip) return false;
    // The platform's default delays: the initial delay is the double-click time and
    // the others follow from it. (Wine reads the documented -1 as 65535 ms.)
    SendMessageA(tip, TTM_SETDELAYTIME, TTDT_AUTOMATIC, MAKELPARAM(GetDoubleClickTime(), 0));
    SendMessageA(tip, TTM_SETDELAYTIME, TTDT_AUTOPOP, kAutoPopDelayMs);
    forcedTipControl = nullptr;
    return true;
  }
  if (message == WM_HELP) {
    const auto* help = reinterpret_cast<const HELPINFO*>(l);
    HWND control = help ? GetDlgItem(currentPage, help->iCtrlId) : nullptr;
    HWND tip = tooltipOf(control);
    if (!tip) return false;
    SendMessageA(tip, TTM_SETDELAYTIME, TTDT_INITIAL, 0);
    SendMessageA(tip, TTM_SETDELAYTIME, TTDT_RESHOW, 0);
    SendMessageA(tip, TTM_ACTIVATE, TRUE, 0);
    forcedTipControl = control;
    return true;
  }
  return false;
}

bool showKeyboardHelp(WindowHandle control) {
  HWND tip = tooltipOf(control);
  if (!tip) return false;
  RECT area{};
  GetWindowRect(control, &area);
  TTTOOLINFOA tool = keyboardHelpTool(control);
  SendMessageA(tip, TTM_TRACKPOSITION, 0, MAKELPARAM(area.left, area.bottom + kHelpGapPixels));
  SendMessageA(tip, TTM_TRACKACTIVATE, TRUE, reinterpret_cast<LPARAM>(&tool));
  return true;
}

void hideKeyboardHelp(WindowHandle control) {
  HWND tip = tooltipOf(control);
  if (!tip) return;
  TTTOOLINFOA tool = keyboardHelpTool(control);
  SendMessageA(tip, TTM_TRACKACTIVATE, FALSE, reinterpret_cast<LPARAM>(&tool));
}
