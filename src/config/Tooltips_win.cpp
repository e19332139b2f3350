/*
 * Creates a tooltip window for a control and keeps its handle in the control's GWLP_USERDATA,
 * which is where the later functions look it up; other code must leave that slot alone on these
 * controls. The window serves two tools with one text: the first follows the mouse by itself, the
 * second is placed and shown by showKeyboardHelp and taken away by hideKeyboardHelp. tooltipRelay
 * works on the mouse tool: WM_HELP removes its delays and notes the control in forcedTipControl,
 * and a key press or the mouse leaving that control restores them.
 */
#include <windows.h>
#include <commctrl.h>

#include <string>

#include "config/DialogControls.h"
#include "base/ProductTexts.h"
#include "base/WideText.h"

namespace {

constexpr int kTipWidthPixels = 300;  // at 96 DPI
constexpr int kDefaultDpi = 96;
constexpr int kAutoPopDelayMs = 30000;

// Each tooltip window holds a second tool with the same text for F1: one the
// page places itself (tracking), so it shows below the control and not only
// under the mouse.
constexpr UINT_PTR kKeyboardHelpToolId = 0x7FFF0000;
constexpr int kHelpGapPixels = 2;

// Window and id together name the tool to the tooltip, so adding, showing and hiding must all use
// this same pair.
TTTOOLINFOW keyboardHelpTool(HWND control) {
  TTTOOLINFOW tool{};
  tool.cbSize = sizeof tool;
  tool.hwnd = control;
  tool.uId = kKeyboardHelpToolId;
  return tool;
}

HWND tooltipOf(HWND control) {
  if (!control || !IsWindow(control)) return nullptr;
  HWND tip = reinterpret_cast<HWND>(GetWindowLongPtrW(control, GWLP_USERDATA));
  return tip && IsWindow(tip) ? tip : nullptr;
}

// A null or destroyed control counts as outside; tooltipRelay then finds no tooltip for it and
// returns false, so plain mouse moves pass through.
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
  // TTS_NOPREFIX keeps an "&" in the text visible, and TTS_ALWAYSTIP shows the tip even while the
  // dialog is inactive.
  HWND tip = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, wideOf(plainText(texts::kTooltipWindowTitle)).c_str(),
                             WS_POPUP | TTS_NOPREFIX | TTS_ALWAYSTIP, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT,
                             CW_USEDEFAULT, control, nullptr, GetModuleHandleW(nullptr), nullptr);
  if (!tip) return nullptr;
  SetWindowPos(tip, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  // 300 pixels at 96 DPI, scaled with the control's monitor.
  const UINT dpi = GetDpiForWindow(control) ? GetDpiForWindow(control) : kDefaultDpi;
  // At 144 DPI this gives 300 * 144 / 96 = 450 pixels. Setting a maximum width also lets the
  // tooltip break long text into lines.
  SendMessageW(tip, TTM_SETMAXTIPWIDTH, 0, MulDiv(kTipWidthPixels, static_cast<int>(dpi), kDefaultDpi));
  SendMessageW(tip, TTM_SETDELAYTIME, TTDT_AUTOPOP, kAutoPopDelayMs);

  std::wstring wideText = wideOf(text ? text : "");
  TTTOOLINFOW tool{};
  tool.cbSize = sizeof tool;
  // With TTF_SUBCLASS the tooltip watches the control's mouse messages itself, so nobody has to
  // relay them. The area is in the control's client coordinates.
  tool.uFlags = TTF_SUBCLASS;
  tool.hwnd = control;
  tool.uId = static_cast<UINT_PTR>(id);
  GetClientRect(control, &tool.rect);
  tool.lpszText = wideText.data();  // the tooltip keeps its own copy
  SendMessageW(tip, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
  TTTOOLINFOW helpTool = keyboardHelpTool(control);
  // A tracking tool stays hidden until TTM_TRACKACTIVATE; TTF_ABSOLUTE puts it exactly where
  // TTM_TRACKPOSITION says.
  helpTool.uFlags = TTF_TRACK | TTF_ABSOLUTE;
  helpTool.lpszText = wideText.data();
  SendMessageW(tip, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&helpTool));
  SetWindowLongPtrW(control, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(tip));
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
    SendMessageW(tip, TTM_SETDELAYTIME, TTDT_AUTOMATIC, MAKELPARAM(GetDoubleClickTime(), 0));
    // Must follow TTDT_AUTOMATIC, which resets this delay too: a double-click time of 500 ms would
    // leave only 5000 ms.
    SendMessageW(tip, TTM_SETDELAYTIME, TTDT_AUTOPOP, kAutoPopDelayMs);
    forcedTipControl = nullptr;
    return true;
  }
  if (message == WM_HELP) {
    const auto* help = reinterpret_cast<const HELPINFO*>(l);
    HWND control = help ? GetDlgItem(currentPage, help->iCtrlId) : nullptr;
    HWND tip = tooltipOf(control);
    if (!tip) return false;
    SendMessageW(tip, TTM_SETDELAYTIME, TTDT_INITIAL, 0);
    SendMessageW(tip, TTM_SETDELAYTIME, TTDT_RESHOW, 0);
    SendMessageW(tip, TTM_ACTIVATE, TRUE, 0);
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
  TTTOOLINFOW tool = keyboardHelpTool(control);
  // Placed in screen coordinates before it is activated, so that it does not first appear
  // elsewhere. A control ending at y = 200 gets its help at 202.
  SendMessageW(tip, TTM_TRACKPOSITION, 0, MAKELPARAM(area.left, area.bottom + kHelpGapPixels));
  SendMessageW(tip, TTM_TRACKACTIVATE, TRUE, reinterpret_cast<LPARAM>(&tool));
  return true;
}

void hideKeyboardHelp(WindowHandle control) {
  HWND tip = tooltipOf(control);
  if (!tip) return;
  TTTOOLINFOW tool = keyboardHelpTool(control);
  SendMessageW(tip, TTM_TRACKACTIVATE, FALSE, reinterpret_cast<LPARAM>(&tool));
}
