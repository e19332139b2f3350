/*
 * Works a dialog that lives in another process through window messages, and reads and writes the
 * registry values behind it. A ConfigDialog starts the process, and waitForSetup has to find the
 * dialog and its pages before their handles can be given to the free functions. Plain text
 * messages are carried across by the system, but the tab and tooltip requests take a pointer that
 * must be valid in the receiving process, so they go through memory allocated there. Sent messages
 * return once they are handled; posted ones serve clicks that open a modal dialog or end the
 * process.
 */
#include "support/ConfigDialogDriver.h"

#include <commctrl.h>

#include <cstring>

#include "shell/DialogIds.h"
#include "settings/SettingsStore.h"
#include "base/WideText.h"

namespace wine_test {

namespace {

constexpr DWORD kStartTimeoutMs = 15000;

// Creates the key when it is missing, so a value can be planted before there are any settings. The
// caller closes the handle; null means the key could not be opened.
HKEY openSettingsKey(REGSAM access) {
  HKEY key = nullptr;
  if (RegCreateKeyExA(HKEY_CURRENT_USER, settingsKeyPath().c_str(), 0, nullptr, 0, access, nullptr, &key, nullptr) !=
      ERROR_SUCCESS)
    return nullptr;
  return key;
}

// Opens the key without creating it, so a missing key reads like a missing value. A value longer
// than the 4096 bytes makes the query fail and comes back as none, not cut short.
std::optional<std::vector<unsigned char>> storedBytes(int number) {
  HKEY key = nullptr;
  if (RegOpenKeyExA(HKEY_CURRENT_USER, settingsKeyPath().c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS)
    return std::nullopt;
  std::vector<unsigned char> data(4096);
  DWORD size = static_cast<DWORD>(data.size());
  const LONG result = RegQueryValueExA(key, valueName(0, number).c_str(), nullptr, nullptr, data.data(), &size);
  RegCloseKey(key);
  if (result != ERROR_SUCCESS) return std::nullopt;
  // The query has replaced size with the bytes it delivered: a DWORD shrinks the buffer from 4096
  // to 4.
  data.resize(size);
  return data;
}

struct ProcessWindows {
  DWORD processId;
  std::vector<HWND> found;
};

// Always returns TRUE, because FALSE would end the enumeration at the first match and a message
// box or chooser may be open beside the main dialog. #32770 is the system's window class for
// dialogs.
BOOL CALLBACK collectWindow(HWND window, LPARAM context) {
  auto* search = reinterpret_cast<ProcessWindows*>(context);
  DWORD owner = 0;
  GetWindowThreadProcessId(window, &owner);
  char name[64] = {};
  GetClassNameA(window, name, sizeof name);
  if (owner == search->processId && std::strcmp(name, "#32770") == 0) search->found.push_back(window);
  return TRUE;
}

std::vector<HWND> topLevelDialogs(DWORD processId) {
  ProcessWindows search{processId, {}};
  // EnumWindows returns only after its last callback, so the local search can be passed by
  // address.
  EnumWindows(collectWindow, reinterpret_cast<LPARAM>(&search));
  return search.found;
}

// EnumChildWindows also visits the children of children, so a page is found at any depth below the
// dialog.
BOOL CALLBACK collectChildDialog(HWND window, LPARAM context) {
  auto* found = reinterpret_cast<std::vector<HWND>*>(context);
  char name[64] = {};
  GetClassNameA(window, name, sizeof name);
  if (std::strcmp(name, "#32770") == 0) found->push_back(window);
  return TRUE;
}

}  // namespace

namespace stored {

// Goes by the length alone, not by the registry type: four bytes of REG_BINARY are read just like
// a REG_DWORD, and any other length gives none.
std::optional<DWORD> integer(int number) {
  const auto bytes = storedBytes(number);
  if (!bytes || bytes->size() != 4) return std::nullopt;
  DWORD value = 0;
  std::memcpy(&value, bytes->data(), 4);
  return value;
}

std::optional<float> real(int number) {
  const auto bytes = storedBytes(number);
  if (!bytes || bytes->size() != 4) return std::nullopt;
  float value = 0;
  std::memcpy(&value, bytes->data(), 4);
  return value;
}

std::optional<std::string> text(int number) {
  const auto bytes = storedBytes(number);
  if (!bytes) return std::nullopt;
  // Stops at the first zero or at the end of the data, whichever comes first: "abc" stored with
  // its terminator is 4 bytes and gives 3 characters, and a value stored without one is not read
  // past its end.
  return std::string(reinterpret_cast<const char*>(bytes->data()), strnlen(reinterpret_cast<const char*>(bytes->data()), bytes->size()));
}

std::optional<std::string> utf8Text(int number) {
  HKEY key = openSettingsKey(KEY_READ);
  if (!key) return std::nullopt;
  wchar_t data[2048] = {};
  // Holds back one unit of the zeroed array, so the text still ends in a zero when the stored
  // value has none.
  DWORD size = sizeof data - sizeof(wchar_t);
  DWORD type = 0;
  const LONG result = RegQueryValueExW(key, wideOf(valueName(0, number)).c_str(), nullptr, &type,
                                       reinterpret_cast<BYTE*>(data), &size);
  RegCloseKey(key);
  if (result != ERROR_SUCCESS || type != REG_SZ) return std::nullopt;
  return utf8OfWide(data);
}

std::optional<DWORD> size(int number) {
  const auto bytes = storedBytes(number);
  if (!bytes) return std::nullopt;
  return static_cast<DWORD>(bytes->size());
}

std::vector<std::string> valueNames() {
  std::vector<std::string> names;
  HKEY key = nullptr;
  if (RegOpenKeyExA(HKEY_CURRENT_USER, settingsKeyPath().c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS) return names;
  for (DWORD index = 0;; ++index) {
    char name[256] = {};
    // Has to be set again for each value, since the call overwrites it with the length of the name
    // it returned.
    DWORD length = sizeof name;
    if (RegEnumValueA(key, index, name, &length, nullptr, nullptr, nullptr, nullptr) != ERROR_SUCCESS) break;
    names.push_back(name);
  }
  RegCloseKey(key);
  return names;
}

void putInteger(int number, DWORD value) {
  HKEY key = openSettingsKey(KEY_WRITE);
  RegSetValueExA(key, valueName(0, number).c_str(), 0, REG_DWORD, reinterpret_cast<const BYTE*>(&value), 4);
  RegCloseKey(key);
}

void putText(int number, const std::string& text) {
  HKEY key = openSettingsKey(KEY_WRITE);
  // The size of a REG_SZ includes its terminator, hence the + 1: "abc" is stored as 4 bytes.
  RegSetValueExA(key, valueName(0, number).c_str(), 0, REG_SZ, reinterpret_cast<const BYTE*>(text.c_str()),
                 static_cast<DWORD>(text.size() + 1));
  RegCloseKey(key);
}

void putBytes(int number, DWORD type, const std::string& bytes) {
  HKEY key = openSettingsKey(KEY_WRITE);
  RegSetValueExA(key, valueName(0, number).c_str(), 0, type, reinterpret_cast<const BYTE*>(bytes.data()),
                 static_cast<DWORD>(bytes.size()));
  RegCloseKey(key);
}

std::optional<std::vector<unsigned char>> bytes(int number) { return storedBytes(number); }

void putReal(int number, float value) {
  HKEY key = openSettingsKey(KEY_WRITE);
  RegSetValueExA(key, valueName(0, number).c_str(), 0, REG_BINARY, reinterpret_cast<const BYTE*>(&value), 4);
  RegCloseKey(key);
}

}  // namespace stored

// Without the wait the dialog and page handles stay null until the caller runs waitForSetup
// itself.
ConfigDialog::ConfigDialog(bool waitForSetupToEnd) : process_("/c") {
  if (waitForSetupToEnd) waitForSetup();
}

ConfigDialog::ConfigDialog(const std::string& programPath, bool waitForSetupToEnd) : process_(programPath, "/c") {
  if (waitForSetupToEnd) waitForSetup();
}

bool ConfigDialog::waitForSetup() {
  if (!process_.started()) return false;
  const DWORD start = GetTickCount();
  // The unsigned difference stays right when the tick count wraps round to zero: a start of
  // 0xFFFFFFF0 and a present count of 0x10 give 32 ms.
  while (GetTickCount() - start < kStartTimeoutMs) {
    for (HWND window : topLevelDialogs(process_.processId()))
      if (GetDlgItem(window, IDC_TABS)) dialog_ = window;
    if (dialog_) {
      // Repeated in every round, because the dialog can be found before its pages exist.
      findPages();
      // Setup is over once the effect's page shows its read-outs.
      if (glyphPage_ && aboutPage_ && itemTextOf(glyphPage_, IDC_DENSITY_READ_OUT) != "Static" &&
          !itemTextOf(glyphPage_, IDC_DENSITY_READ_OUT).empty())
        return true;
    }
    Sleep(20);
  }
  // ready() needs this handle, so clearing it makes a time-out show there too, even when all the
  // pages were found.
  glyphPage_ = nullptr;
  return false;
}

// The pages share one window class, so each is told apart by a control looked up on it. A page
// that is not found leaves its handle as it was.
void ConfigDialog::findPages() {
  std::vector<HWND> pages;
  EnumChildWindows(dialog_, collectChildDialog, reinterpret_cast<LPARAM>(&pages));
  for (HWND page : pages) {
    if (GetDlgItem(page, IDC_CHARACTER_SET)) glyphPage_ = page;
    if (GetDlgItem(page, IDC_LOOK)) looksPage_ = page;
    if (GetDlgItem(page, IDC_MUSIC_PATH)) musicPage_ = page;
    if (GetDlgItem(page, IDC_TARGET_FRAME_RATE)) screenPage_ = page;
    if (GetDlgItem(page, IDC_ABOUT_TEXT)) aboutPage_ = page;
  }
}

std::vector<std::string> ConfigDialog::tabCaptions() {
  std::vector<std::string> captions;
  HWND tabs = GetDlgItem(dialog_, IDC_TABS);
  HANDLE target = OpenProcess(PROCESS_VM_OPERATION | PROCESS_VM_READ | PROCESS_VM_WRITE, FALSE, process_.processId());
  if (!target) return captions;
  // The tab control fills a TCITEMW and its text buffer inside its own process;
  // the wide message keeps a caption in any script.
  constexpr int kTextUnits = 128;
  auto* remote = static_cast<unsigned char*>(
      VirtualAllocEx(target, nullptr, sizeof(TCITEMW) + kTextUnits * sizeof(wchar_t), MEM_COMMIT, PAGE_READWRITE));
  const int count = static_cast<int>(SendMessageW(tabs, TCM_GETITEMCOUNT, 0, 0));
  for (int i = 0; remote && i < count; ++i) {
    TCITEMW item{};
    item.mask = TCIF_TEXT;
    // An address in the dialog's process, just behind the structure; it is only passed on and
    // never dereferenced here.
    item.pszText = reinterpret_cast<wchar_t*>(remote + sizeof(TCITEMW));
    item.cchTextMax = kTextUnits;
    // Written afresh for each tab, since the control may change the structure while it answers.
    WriteProcessMemory(target, remote, &item, sizeof item, nullptr);
    SendMessageW(tabs, TCM_GETITEMW, i, reinterpret_cast<LPARAM>(remote));
    wchar_t text[kTextUnits] = {};
    // Reads at most 127 of the 128 units, so the last one stays zero and ends the text.
    ReadProcessMemory(target, remote + sizeof(TCITEMW), text, (kTextUnits - 1) * sizeof(wchar_t), nullptr);
    captions.push_back(utf8OfWide(text));
  }
  if (remote) VirtualFreeEx(target, remote, 0, MEM_RELEASE);
  CloseHandle(target);
  return captions;
}

void ConfigDialog::selectTab(int index) {
  // TCM_SETCURFOCUS makes the tab control notify the dialog of the change, as a user's click does;
  // TCM_SETCURSEL would move the selection without a notification.
  SendMessageA(GetDlgItem(dialog_, IDC_TABS), TCM_SETCURFOCUS, index, 0);
}

DWORD ConfigDialog::pressOk() {
  // Posted, so that the ten seconds below also cover the time the dialog takes to handle the
  // click.
  PostMessageA(GetDlgItem(dialog_, IDOK), BM_CLICK, 0, 0);
  return process_.waitForExit(10000);
}

DWORD ConfigDialog::pressCancel() {
  PostMessageA(GetDlgItem(dialog_, IDCANCEL), BM_CLICK, 0, 0);
  return process_.waitForExit(10000);
}

namespace {
// Memory inside the saver's process, for messages that carry a pointer.
class RemoteBuffer {
 public:
  RemoteBuffer(DWORD processId, SIZE_T bytes)
      : process_(OpenProcess(PROCESS_VM_OPERATION | PROCESS_VM_READ | PROCESS_VM_WRITE, FALSE, processId)) {
    if (process_) address_ = VirtualAllocEx(process_, nullptr, bytes, MEM_COMMIT, PAGE_READWRITE);
  }
  // The memory is freed through the process handle, so the handle is closed last.
  ~RemoteBuffer() {
    if (address_) VirtualFreeEx(process_, address_, 0, MEM_RELEASE);
    if (process_) CloseHandle(process_);
  }
  // A copy would free the same memory and close the same handle a second time.
  RemoteBuffer(const RemoteBuffer&) = delete;
  RemoteBuffer& operator=(const RemoteBuffer&) = delete;

  // The result is an address in the other process: it may go into a message or a structure, but
  // must not be dereferenced here.
  unsigned char* at(SIZE_T offset) const { return static_cast<unsigned char*>(address_) + offset; }
  void write(SIZE_T offset, const void* data, SIZE_T bytes) { WriteProcessMemory(process_, at(offset), data, bytes, nullptr); }
  void read(SIZE_T offset, void* data, SIZE_T bytes) { ReadProcessMemory(process_, at(offset), data, bytes, nullptr); }

 private:
  HANDLE process_;
  void* address_ = nullptr;
};
}  // namespace

// One remote block holds the tool structure and, right behind it, the text buffer. The tooltip
// looks a tool up by hwnd and uId together, so both must be what the tool was registered with:
// here the control itself and its id.
std::string ConfigDialog::tooltipText(HWND tooltip, HWND control) {
  constexpr SIZE_T kTextChars = 1024;
  RemoteBuffer remote(process_.processId(), sizeof(TTTOOLINFOW) + kTextChars * sizeof(wchar_t));
  TTTOOLINFOW tool{};
  tool.cbSize = sizeof tool;
  tool.hwnd = control;
  tool.uId = static_cast<UINT_PTR>(GetDlgCtrlID(control));
  tool.lpszText = reinterpret_cast<wchar_t*>(remote.at(sizeof tool));
  remote.write(0, &tool, sizeof tool);
  // The wide request with the buffer size given: the narrow one cuts the text at 80 characters.
  SendMessageW(tooltip, TTM_GETTEXTW, kTextChars, reinterpret_cast<LPARAM>(remote.at(0)));
  wchar_t wide[kTextChars] = {};
  // Leaves the last unit of the zeroed array alone, so the loop below meets a terminator even when
  // the text fills the buffer.
  remote.read(sizeof tool, wide, (kTextChars - 1) * sizeof(wchar_t));
  std::string text;
  for (const wchar_t* c = wide; *c; ++c) text += static_cast<char>(*c);  // the tips are ASCII
  return text;
}

void ConfigDialog::requestHelp(HWND window, HWND control) {
  // Wine carries WM_HELP's HELPINFO across to the receiving process.
  HELPINFO help{};
  help.cbSize = sizeof help;
  help.iContextType = HELPINFO_WINDOW;
  help.iCtrlId = GetDlgCtrlID(control);
  help.hItemHandle = control;
  SendMessageA(window, WM_HELP, 0, reinterpret_cast<LPARAM>(&help));
}

HWND tooltipOf(HWND control) { return reinterpret_cast<HWND>(GetWindowLongPtrA(control, GWLP_USERDATA)); }

// Looks at least once, even with a time-out of 0. Hidden dialogs are passed over, so one that is
// still being set up is not returned too early.
HWND ConfigDialog::waitForOtherDialog(int childId, DWORD timeoutMs) {
  const DWORD start = GetTickCount();
  do {
    for (HWND window : topLevelDialogs(process_.processId()))
      if (window != dialog_ && GetDlgItem(window, childId) && IsWindowVisible(window)) return window;
    Sleep(20);
  } while (GetTickCount() - start < timeoutMs);
  return nullptr;
}

std::string textOf(HWND window) {
  // WM_GETTEXT itself: GetWindowText answers for another process's window
  // without asking it, which misses what an edit box holds.
  wchar_t wide[2048] = {};
  SendMessageW(window, WM_GETTEXT, 2048, reinterpret_cast<LPARAM>(wide));
  std::string text;
  for (const wchar_t* c = wide; *c; ++c) text += static_cast<char>(*c);  // the dialog's texts are ASCII
  return text;
}

std::string itemTextOf(HWND page, int id) { return textOf(GetDlgItem(page, id)); }

// Keeps the UTF-16 units as they are, where textOf narrows each one to a char.
std::wstring wideItemTextOf(HWND page, int id) {
  wchar_t wide[2048] = {};
  SendMessageW(GetDlgItem(page, id), WM_GETTEXT, 2048, reinterpret_cast<LPARAM>(wide));
  return wide;
}

int selectionOf(HWND page, int id) { return static_cast<int>(SendDlgItemMessageA(page, id, CB_GETCURSEL, 0, 0)); }

// An index without an entry makes the list answer CB_ERR, which gives an empty text.
std::string listTextOf(HWND page, int id, int index) {
  wchar_t wide[256] = {};
  if (SendDlgItemMessageW(page, id, CB_GETLBTEXT, index, reinterpret_cast<LPARAM>(wide)) == CB_ERR) return {};
  std::string text;
  for (const wchar_t* c = wide; *c; ++c) text += static_cast<char>(*c);
  return text;
}

int checkOf(HWND page, int id) { return static_cast<int>(SendDlgItemMessageA(page, id, BM_GETCHECK, 0, 0)); }
int sliderPositionOf(HWND page, int id) { return static_cast<int>(SendDlgItemMessageA(page, id, TBM_GETPOS, 0, 0)); }
int sliderMaximumOf(HWND page, int id) { return static_cast<int>(SendDlgItemMessageA(page, id, TBM_GETRANGEMAX, 0, 0)); }
int sliderMinimumOf(HWND page, int id) { return static_cast<int>(SendDlgItemMessageA(page, id, TBM_GETRANGEMIN, 0, 0)); }

void chooseListEntry(HWND page, int id, int index, WORD notification) {
  HWND list = GetDlgItem(page, id);
  SendMessageA(list, CB_SETCURSEL, index, 0);
  // CB_SETCURSEL does not notify the parent, so the page would not learn of the choice without
  // this message. The id goes in the low word and the notification in the high word.
  SendMessageA(page, WM_COMMAND, MAKEWPARAM(id, notification), reinterpret_cast<LPARAM>(list));
}

void postListEntry(HWND page, int id, int index, WORD notification) {
  HWND list = GetDlgItem(page, id);
  // Still sent, not posted, so the new selection is in place before the page gets to the
  // notification.
  SendMessageA(list, CB_SETCURSEL, index, 0);
  PostMessageA(page, WM_COMMAND, MAKEWPARAM(id, notification), reinterpret_cast<LPARAM>(list));
}

std::string pickInFileChooser(ConfigDialog& dialog, const std::string& title, const std::wstring& path) {
  constexpr int kFileNameBox = 0x47C;  // the file chooser's file name box (cmb13)
  HWND chooser = dialog.waitForOtherDialog(kFileNameBox, 10000);
  if (!chooser) return "the file chooser did not open";
  // Read before OK is pressed, because the window is gone afterwards.
  const std::string shownTitle = textOf(chooser);
  typeText(chooser, kFileNameBox, path);
  PostMessageA(GetDlgItem(chooser, IDOK), BM_CLICK, 0, 0);
  const DWORD start = GetTickCount();
  while (IsWindow(chooser) && GetTickCount() - start < 10000) Sleep(20);
  if (IsWindow(chooser)) return "the file chooser stayed open";
  // Judged last, so that a wrong title does not leave a modal chooser open over the dialog.
  return shownTitle == title ? "" : "the file chooser's title was \"" + shownTitle + "\"";
}

void moveSlider(HWND page, int id, int position) {
  HWND slider = GetDlgItem(page, id);
  SendMessageA(slider, TBM_SETPOS, TRUE, position);
  // TBM_SETPOS moves the thumb without telling the parent, so the page only takes up the new value
  // from this message, which carries the position in its high word.
  SendMessageA(page, WM_HSCROLL, MAKEWPARAM(TB_THUMBPOSITION, position), reinterpret_cast<LPARAM>(slider));
}

// Widens byte by byte, which suits ASCII only; other text belongs in the wide overload.
void typeText(HWND page, int id, const std::string& text) { typeText(page, id, std::wstring(text.begin(), text.end())); }

void typeText(HWND page, int id, const std::wstring& text) {
  SendMessageW(GetDlgItem(page, id), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()));
}

void click(HWND page, int id) { SendDlgItemMessageA(page, id, BM_CLICK, 0, 0); }
void postClick(HWND page, int id) { PostMessageA(GetDlgItem(page, id), BM_CLICK, 0, 0); }

// Gives up after 100 tries of 10 ms, about a second, and returns without reporting it.
void moveCursorTo(int x, int y) {
  SetCursorPos(x, y);
  // The saver reads the cursor's position itself; let the move land first.
  for (int tries = 0; tries < 100; ++tries) {
    POINT now{};
    GetCursorPos(&now);
    if (now.x == x && now.y == y) return;
    Sleep(10);
  }
}

void clickOver(HWND page, int id) {
  RECT area{};
  GetWindowRect(GetDlgItem(page, id), &area);
  POINT centre{(area.left + area.right) / 2, (area.top + area.bottom) / 2};
  moveCursorTo(centre.x, centre.y);
  // The window rectangle is in screen coordinates, but mouse messages carry client coordinates,
  // here those of the page, because the page and not the control receives them.
  ScreenToClient(page, &centre);
  // Both messages go to the same queue, so the page sees the move before the release.
  PostMessageA(page, WM_MOUSEMOVE, 0, MAKELPARAM(centre.x, centre.y));
  PostMessageA(page, WM_LBUTTONUP, 0, MAKELPARAM(centre.x, centre.y));
}

}  // namespace wine_test
