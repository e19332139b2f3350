/*
 * Reads and changes dialog controls by finding them through their id and sending them window
 * messages; texts are UTF-8 for the callers and converted to or from UTF-16 here. A colour swatch
 * ties several functions together: a key in the subclassed swatch, or a click matched by
 * clickIfOver(), reaches the dialog as WM_COMMAND; pickSwatchColour() stores the chosen colour and
 * forces a repaint, in which paintSwatch() can draw it. The list functions wrap the control in a
 * ComboBoxList and pass it to the ChoiceList functions of the same name.
 */
#include <windows.h>
#include <commctrl.h>
#include <commdlg.h>

#include "base/ScopedHandles.h"
#include "base/TextLanguages.h"
#include "config/DialogControls.h"
#include "base/WideText.h"

bool isCursorOver(WindowHandle window) {
  POINT cursor{};
  // The cursor comes in screen coordinates and must be converted, because the client rectangle
  // starts at 0,0.
  if (!GetCursorPos(&cursor) || !ScreenToClient(window, &cursor)) return false;
  RECT client{};
  GetClientRect(window, &client);
  return PtInRect(&client, cursor) != FALSE;
}

bool showHandIfOver(WindowHandle window) {
  if (!IsWindowVisible(window) || !isCursorOver(window)) return false;
  HCURSOR hand = LoadCursorW(nullptr, MAKEINTRESOURCEW(32649));  // IDC_HAND
  if (GetCursor() != hand) SetCursor(hand);
  return true;
}

bool clickIfOver(WindowHandle dialog, int id) {
  HWND child = GetDlgItem(dialog, id);
  if (!child || !IsWindowVisible(child) || !isCursorOver(child)) return false;
  // The dialog handles the command before this returns. The last parameter is 0, not the child's
  // handle, so a handler has to go by the id.
  SendMessageW(dialog, WM_COMMAND, MAKEWPARAM(id, 0), 0);
  return true;
}

void paintSwatch(WindowHandle dialog, DeviceContext dc, int id, std::uint32_t colour) {
  HWND child = GetDlgItem(dialog, id);
  if (!child || !dc) return;
  RECT area{};
  GetWindowRect(child, &area);
  // Converts both corners of the rectangle from screen to dialog coordinates, since the drawing
  // below uses the dialog's device context.
  MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&area), 2);
  // Inside the swatch's one-pixel frame, which a repaint of the page alone would not draw again.
  InflateRect(&area, -1, -1);
  // The top byte of a Windows colour value selects palette forms, so it is cleared to have the
  // rest read as plain blue, green and red.
  const ScopedGdiObject brush(CreateSolidBrush(colour & 0x00FFFFFF));
  FillRect(dc, &area, static_cast<HBRUSH>(brush.get()));
  if (GetFocus() == child) {
    // One more pixel inwards: a 20 x 10 swatch is filled over 18 x 8 and gets a 16 x 6 focus
    // rectangle. DrawFocusRect inverts pixels, so it relies on the fresh fill above; drawn twice,
    // it would vanish.
    InflateRect(&area, -1, -1);
    DrawFocusRect(dc, &area);
  }
}

namespace {

// The key codes of Space and Enter are also their characters, so one test serves
// WM_KEYDOWN and WM_CHAR.
bool isSwatchKey(WPARAM key) { return key == VK_SPACE || key == VK_RETURN; }

// A swatch's own keys: it asks the dialog manager for Space and Enter, which
// open its colour chooser as a click does, and repaints when the focus comes
// or goes, so its focus rectangle shows.
LRESULT CALLBACK swatchKeyProcedure(HWND swatch, UINT message, WPARAM w, LPARAM l, UINT_PTR, DWORD_PTR) {
  switch (message) {
    case WM_GETDLGCODE: {
      // The parameter is null when the dialog manager asks in general rather than about one
      // particular message.
      const auto* key = reinterpret_cast<const MSG*>(l);
      if (key && (key->message == WM_KEYDOWN || key->message == WM_CHAR) &&
          isSwatchKey(key->wParam))
        return DLGC_WANTMESSAGE;
      break;
    }
    case WM_KEYDOWN:
      // Bit 30 tells that the key was already down, so holding Space opens the chooser once.
      if (isSwatchKey(w) && !(l & (1 << 30))) {  // not a repeat of a key held down
        SendMessageW(GetParent(swatch), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(swatch), BN_CLICKED),
                     reinterpret_cast<LPARAM>(swatch));
        return 0;
      }
      break;
    case WM_CHAR:
      // WM_KEYDOWN has already acted on the key, so the character that follows it is dropped.
      if (isSwatchKey(w)) return 0;
      break;
    case WM_SETFOCUS:
    case WM_KILLFOCUS: {
      // The page is redrawn rather than the swatch, because paintSwatch() draws in the page's
      // coordinates.
      HWND page = GetParent(swatch);
      RECT area{};
      GetWindowRect(swatch, &area);
      MapWindowPoints(nullptr, page, reinterpret_cast<POINT*>(&area), 2);
      RedrawWindow(page, &area, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
      break;
    }
    case WM_NCDESTROY:
      // This is the window's last message, so the subclass must go now; the id 0 has to match the
      // one in addSwatchKeys(). The message itself still goes on to the next procedure.
      RemoveWindowSubclass(swatch, swatchKeyProcedure, 0);
      break;
    default:
      break;
  }
  return DefSubclassProc(swatch, message, w, l);
}

}  // namespace

void addSwatchKeys(WindowHandle dialog, int id) {
  HWND swatch = GetDlgItem(dialog, id);
  // Repeating this for the same swatch does not stack a second handler, as procedure and id
  // identify the subclass.
  if (swatch) SetWindowSubclass(swatch, swatchKeyProcedure, 0, 0);
}

std::uint32_t chooseColour(WindowHandle owner, std::uint32_t colour) {
  COLORREF customColours[16] = {};  // all black on every call: custom colours are not kept
  CHOOSECOLORW chooser{};
  chooser.lStructSize = sizeof chooser;
  chooser.hwndOwner = owner;
  chooser.rgbResult = colour;
  chooser.lpCustColors = customColours;
  chooser.Flags = CC_RGBINIT | CC_FULLOPEN | CC_ANYCOLOR;
  return ChooseColorW(&chooser) ? chooser.rgbResult : colour;
}

void pickSwatchColour(WindowHandle window, int id, std::uint32_t& colour) {
  // The field is set before the redraw, since painting happens inside that call and has to find
  // the new colour.
  colour = chooseColour(window, colour);
  RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
}

void setCheck(WindowHandle dialog, int id, int value) {
  CheckDlgButton(dialog, id, value ? BST_CHECKED : BST_UNCHECKED);
}

bool isChecked(WindowHandle dialog, int id) { return IsDlgButtonChecked(dialog, id) == BST_CHECKED; }

ComboBoxList::ComboBoxList(WindowHandle dialog, int id) : list_(GetDlgItem(dialog, id)) {}

void ComboBoxList::clear() { SendMessageW(list_, CB_RESETCONTENT, 0, 0); }

int ComboBoxList::count() const {
  const LRESULT entries = SendMessageW(list_, CB_GETCOUNT, 0, 0);
  // An error (-1) counts as an empty list.
  return entries > 0 ? static_cast<int>(entries) : 0;
}

int ComboBoxList::append(const std::string& text) {
  const std::wstring entry = wideOf(text);
  // Gives the new entry's index, which in a sorting list need not be the last, or a negative value
  // on failure.
  return static_cast<int>(SendMessageW(list_, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(entry.c_str())));
}

int ComboBoxList::select(int index) { return static_cast<int>(SendMessageW(list_, CB_SETCURSEL, index, 0)); }

int ComboBoxList::selection() const {
  // A message to a null window returns 0, which would read as the first entry being selected.
  if (!list_) return -1;
  return static_cast<int>(SendMessageW(list_, CB_GETCURSEL, 0, 0));
}

std::string ComboBoxList::text(int index) const {
  const LRESULT length = SendMessageW(list_, CB_GETLBTEXTLEN, index, 0);
  if (!list_ || length == CB_ERR || length < 0) return {};
  // One more unit for the terminator that CB_GETLBTEXT writes; c_str() below then stops at it.
  std::wstring buffer(static_cast<std::size_t>(length) + 1, L'\0');
  if (SendMessageW(list_, CB_GETLBTEXT, index, reinterpret_cast<LPARAM>(buffer.data())) == CB_ERR) return {};
  return utf8OfWide(buffer.c_str());
}

int ComboBoxList::findPrefix(const std::string& text) const {
  if (!list_) return -1;
  // -1 as the start searches the whole list from its beginning.
  const std::wstring prefix = wideOf(text);
  // CB_FINDSTRING compares beginnings and ignores case.
  return static_cast<int>(SendMessageW(list_, CB_FINDSTRING, static_cast<WPARAM>(-1),
                                       reinterpret_cast<LPARAM>(prefix.c_str())));
}

void ComboBoxList::setNumber(int index, std::int64_t number) {
  SendMessageW(list_, CB_SETITEMDATA, index, static_cast<LPARAM>(number));
}

std::optional<std::int64_t> ComboBoxList::number(int index) const {
  // Item data may hold CB_ERR itself, so the index is checked first.
  if (!list_ || index < 0 || index >= count()) return std::nullopt;
  return static_cast<std::int64_t>(SendMessageW(list_, CB_GETITEMDATA, index, 0));
}

int fillList(WindowHandle dialog, int id, std::span<const std::string> texts, int selection) {
  ComboBoxList list(dialog, id);
  // The list argument picks the ChoiceList overload, so this does not call itself; the three
  // functions below work alike.
  return fillList(list, texts, selection);
}

int addListEntry(WindowHandle dialog, int id, const std::string& text, bool select, bool allowDuplicate) {
  ComboBoxList list(dialog, id);
  return addListEntry(list, text, select, allowDuplicate);
}

int selectFirstIfNone(WindowHandle dialog, int id) {
  ComboBoxList list(dialog, id);
  return selectFirstIfNone(list);
}

void selectLast(WindowHandle dialog, int id) {
  ComboBoxList list(dialog, id);
  selectLast(list);
}

void enableWithLabel(WindowHandle dialog, int id, bool enabled) {
  HWND control = GetDlgItem(static_cast<HWND>(dialog), id);
  if (!control) return;
  EnableWindow(control, enabled);
  // The previous sibling is the control just before this one in the template as long as the window
  // order is unchanged.
  HWND label = GetWindow(control, GW_HWNDPREV);
  wchar_t className[16] = {};
  if (!label || !GetClassNameW(label, className, 16) || lstrcmpiW(className, L"Static") != 0) return;
  // The type shares the style value with other flags, so it is masked out first; icons, frames and
  // other statics that are not text are left alone.
  const LONG_PTR kind = GetWindowLongPtrW(label, GWL_STYLE) & SS_TYPEMASK;
  if (kind != SS_LEFT && kind != SS_RIGHT && kind != SS_CENTER && kind != SS_LEFTNOWORDWRAP && kind != SS_SIMPLE) return;
  wchar_t text[64] = {};
  GetWindowTextW(label, text, 64);
  if (std::wcschr(text, L'&')) EnableWindow(label, enabled);  // a label with an access key names the next control
}

void setItemTextUtf8(WindowHandle dialog, int id, const std::string& text) {
  const std::wstring wanted = wideOf(text);
  HWND control = GetDlgItem(static_cast<HWND>(dialog), id);
  if (!control) return;
  std::wstring shown(static_cast<std::size_t>(GetWindowTextLengthW(control)) + 1, L'\0');
  GetWindowTextW(control, shown.data(), static_cast<int>(shown.size()));
  // The buffer's own length counts the terminator, so comparing it directly would never match;
  // c_str() ends at the text.
  if (shown.c_str() == wanted) return;  // no flicker
  SetWindowTextW(control, wanted.c_str());
}

std::string itemText(WindowHandle dialog, int id, int capacity) {
  // The capacity includes the terminator: 10 gives at most 9 units, and 0 or less gives an empty
  // text.
  std::wstring buffer(static_cast<std::size_t>(capacity > 0 ? capacity : 1), L'\0');
  GetDlgItemTextW(dialog, id, buffer.data(), static_cast<int>(buffer.size()));
  return utf8OfWide(buffer.c_str());
}

// The caption now shown is the key for the lookup, so this has to run while the controls still
// carry the template's texts. Only direct children are visited.
void translateCaptions(WindowHandle window, int templateId) {
  for (HWND child = GetWindow(static_cast<HWND>(window), GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
    const int length = GetWindowTextLengthW(child);
    if (length <= 0) continue;
    std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
    // Cuts the buffer to the units copied, because the whole string is converted below and would
    // otherwise carry the terminator along.
    text.resize(static_cast<std::size_t>(GetWindowTextW(child, text.data(), length + 1)));
    const std::string english = utf8OfWide(text);
    const std::string shown = translatedCaption(templateId, english);
    if (shown != english) SetWindowTextW(child, wideOf(shown).c_str());
  }
}
