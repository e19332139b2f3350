// Every text of the configuration dialog fits its control, at 96, 144 and 192
// DPI, in the language of the session (the Wine tier runs it again under each
// language's locale, Locale.LANG): each page's labels, check boxes, radios,
// group captions and buttons, every entry of every drop-down list against the
// closed list's text area, the tabs in their row beside the version label, and
// the dialog's own buttons; the glyph options page with the "Picture..." set
// and a damaged picture, so that the note under its sample speaks. Each text is measured in this process with the font
// the dialog templates name, made at that DPI as the dialog manager makes it;
// that it is the dialog's font is checked first, by the size of every control of
// the Settings template. A failure names the language, DPI, page, control and
// the pixels it lacks; the run prints the tightest fits.
#include <gtest/gtest.h>
#include <windows.h>
#include <commctrl.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <cwchar>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "base/UnicodeText.h"
#include "effect/CharacterSets.h"
#include "effect/GlyphRainSettings.h"
#include "shell/DialogIds.h"
#include "support/ConfigDialogDriver.h"
#include "support/SettingNumbers.h"

namespace {

using namespace wine_test;

constexpr int kDpis[] = {96, 144, 192};

// --- the templates ------------------------------------------------------------------

struct TemplateFont {
  int pointSize = 0;
  int weight = 0;
  bool italic = false;
  int charset = 0;
  std::wstring face;
};

struct TemplateItem {
  int id = 0;
  int cx = 0, cy = 0;  // dialog units
};

struct DialogTemplate {
  TemplateFont font;
  std::vector<TemplateItem> items;
};

// Reads an extended dialog template (DLGTEMPLATEEX); none when the resource is
// of another form. Only what the checks below need is kept.
class TemplateReader {
 public:
  TemplateReader(const unsigned char* data, std::size_t size) : data_(data), size_(size) {}
  std::optional<DialogTemplate> read() {
    DialogTemplate dialog;
    if (word() != 1 || word() != 0xFFFF) return std::nullopt;
    skip(4 + 4);  // help id, extended style
    const DWORD style = dword();
    const int count = word();
    skip(4 * 2);  // x, y, cx, cy
    skipNameOrOrdinal();  // menu
    skipNameOrOrdinal();  // class
    text();               // caption
    if (style & (DS_SETFONT | DS_SHELLFONT)) {
      dialog.font.pointSize = word();
      dialog.font.weight = word();
      dialog.font.italic = byte() != 0;
      dialog.font.charset = byte();
      dialog.font.face = text();
    }
    for (int i = 0; i < count && ok_; ++i) {
      align();
      skip(4 + 4 + 4);  // help id, extended style, style
      TemplateItem item;
      skip(2 * 2);  // x, y
      item.cx = word();
      item.cy = word();
      item.id = static_cast<int>(dword());
      skipNameOrOrdinal();  // class
      skipNameOrOrdinal();  // title
      skip(word());         // creation data
      dialog.items.push_back(item);
    }
    if (!ok_) return std::nullopt;
    return dialog;
  }

 private:
  const unsigned char* data_;
  std::size_t size_;
  std::size_t at_ = 0;
  bool ok_ = true;

  bool has(std::size_t bytes) {
    if (at_ + bytes > size_) ok_ = false;
    return ok_;
  }
  void skip(std::size_t bytes) {
    if (has(bytes)) at_ += bytes;
  }
  int byte() { return has(1) ? data_[at_++] : 0; }
  int word() {
    if (!has(2)) return 0;
    const int value = data_[at_] | data_[at_ + 1] << 8;
    at_ += 2;
    return value;
  }
  DWORD dword() {
    const DWORD low = static_cast<DWORD>(word());
    return low | static_cast<DWORD>(word()) << 16;
  }
  void align() { at_ = (at_ + 3) & ~std::size_t{3}; }
  std::wstring text() {
    std::wstring value;
    while (ok_) {
      const int unit = word();
      if (unit == 0) break;
      value += static_cast<wchar_t>(unit);
    }
    return value;
  }
  void skipNameOrOrdinal() {
    if (!has(2)) return;
    if ((data_[at_] | data_[at_ + 1] << 8) == 0xFFFF)
      skip(4);
    else
      text();
  }
};

// Every dialog template of the saver program, by resource id.
std::vector<std::pair<int, DialogTemplate>> saverTemplates() {
  std::vector<std::pair<int, DialogTemplate>> templates;
  const std::u16string path = utf16OfUtf8(besideTestProgram("glyphrain.scr"));
  HMODULE program = LoadLibraryExW(reinterpret_cast<const wchar_t*>(path.c_str()), nullptr,
                                   LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
  if (!program) return templates;
  std::vector<int> ids;
  EnumResourceNamesW(
      program, MAKEINTRESOURCEW(5) /* RT_DIALOG */,
      [](HMODULE, LPCWSTR, LPWSTR name, LONG_PTR found) -> BOOL {
        if (IS_INTRESOURCE(name)) reinterpret_cast<std::vector<int>*>(found)->push_back(static_cast<int>(reinterpret_cast<ULONG_PTR>(name)));
        return TRUE;
      },
      reinterpret_cast<LONG_PTR>(&ids));
  for (int id : ids) {
    HRSRC resource = FindResourceW(program, MAKEINTRESOURCEW(id), MAKEINTRESOURCEW(5));
    HGLOBAL loaded = resource ? LoadResource(program, resource) : nullptr;
    const auto* bytes = static_cast<const unsigned char*>(loaded ? LockResource(loaded) : nullptr);
    if (!bytes) continue;
    if (std::optional<DialogTemplate> read = TemplateReader(bytes, SizeofResource(program, resource)).read())
      templates.emplace_back(id, *read);
  }
  FreeLibrary(program);
  return templates;
}

// --- measuring ----------------------------------------------------------------------

// The dialog's font at a DPI as the dialog manager makes it from its template,
// selected into a screen device context (a monochrome memory one would measure
// the unsmoothed glyphs, a few pixels narrower over a line), with the dialog's
// base units.
class DialogFont {
 public:
  DialogFont(const TemplateFont& font, int dpi) : dpi_(dpi), dc_(GetDC(nullptr)) {
    font_ = CreateFontW(-MulDiv(font.pointSize, dpi, 72), 0, 0, 0, font.weight, font.italic, FALSE, FALSE,
                        static_cast<BYTE>(font.charset), 0, 0, PROOF_QUALITY, FF_DONTCARE, font.face.c_str());
    old_ = SelectObject(dc_, font_);
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc_, &metrics);
    baseY_ = metrics.tmHeight;
    SIZE letters{};
    const wchar_t* alphabet = L"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
    GetTextExtentPoint32W(dc_, alphabet, 52, &letters);
    baseX_ = (letters.cx / 26 + 1) / 2;  // the dialog manager's average character width
    SIZE zero{};
    GetTextExtentPoint32W(dc_, L"0", 1, &zero);
    zeroWidth_ = zero.cx;
    wchar_t face[LF_FACESIZE] = {};
    GetTextFaceW(dc_, LF_FACESIZE, face);
    face_ = face;
  }
  ~DialogFont() {
    SelectObject(dc_, old_);
    DeleteObject(font_);
    ReleaseDC(nullptr, dc_);
  }
  DialogFont(const DialogFont&) = delete;
  DialogFont& operator=(const DialogFont&) = delete;

  int dpi() const { return dpi_; }
  int baseX() const { return baseX_; }
  int baseY() const { return baseY_; }
  int zeroWidth() const { return zeroWidth_; }
  const std::wstring& face() const { return face_; }
  // Pixels at this DPI of a length given in pixels at 96 DPI.
  int scaled(int pixelsAt96) const { return MulDiv(pixelsAt96, dpi_, 96); }

  // The text's extent on one line (an "&" marks an access key unless noPrefix).
  SIZE line(const std::wstring& text, bool noPrefix) const {
    RECT box{0, 0, 0, 0};
    DrawTextW(dc_, text.c_str(), static_cast<int>(text.size()), &box,
              DT_CALCRECT | DT_SINGLELINE | (noPrefix ? DT_NOPREFIX : 0));
    return {box.right, box.bottom};
  }
  // The text broken into lines at words within width, each line taking as many
  // words as fit: the widest line and the height of the lines. A word wider
  // than the width stands on a line of its own, which is then too wide.
  SIZE wrapped(const std::wstring& text, int width, bool noPrefix) const {
    const std::wstring shown = noPrefix ? text : withoutAccessMarks(text);
    int widest = 0, lines = 0;
    std::size_t start = 0;
    while (start <= shown.size()) {
      std::size_t end = shown.find(L'\n', start);
      if (end == std::wstring::npos) end = shown.size();
      std::wstring paragraph = shown.substr(start, end - start);
      if (!paragraph.empty() && paragraph.back() == L'\r') paragraph.pop_back();
      std::size_t lineStart = 0;
      do {
        // The line ends after the last word that fits, or after its first word.
        std::size_t lineEnd = nextWordEnd(paragraph, lineStart);
        for (std::size_t next = nextWordEnd(paragraph, lineEnd); next != lineEnd && extent(paragraph.substr(lineStart, next - lineStart)) <= width;
             next = nextWordEnd(paragraph, lineEnd))
          lineEnd = next;
        widest = std::max(widest, extent(paragraph.substr(lineStart, lineEnd - lineStart)));
        ++lines;
        lineStart = paragraph.find_first_not_of(L' ', lineEnd);
      } while (lineStart != std::wstring::npos && lineStart < paragraph.size());
      start = end + 1;
    }
    return {widest, lines * lineHeight()};
  }
  // How far the ink of the text, drawn as a static control draws it (broken
  // into lines within width, not clipped), reaches to the right: the width a
  // static control needs not to cut any of it off.
  int inkWidth(const std::wstring& text, int width, bool noPrefix) const {
    const int margin = 8 * baseX_;
    const int height = (wrapped(text, width, noPrefix).cy + baseY_) * 2;
    BITMAPINFO info{};
    info.bmiHeader = {sizeof(BITMAPINFOHEADER), width + margin, -height, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    void* bits = nullptr;
    HBITMAP canvas = CreateDIBSection(dc_, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    if (!canvas) return 0;
    HDC drawing = CreateCompatibleDC(dc_);
    HGDIOBJ oldCanvas = SelectObject(drawing, canvas);
    HGDIOBJ oldFont = SelectObject(drawing, font_);
    RECT all{0, 0, width + margin, height};
    FillRect(drawing, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    SetTextColor(drawing, RGB(0, 0, 0));
    SetBkMode(drawing, TRANSPARENT);
    RECT box{0, 0, width, height};
    DrawTextW(drawing, text.c_str(), static_cast<int>(text.size()), &box,
              DT_WORDBREAK | DT_EXPANDTABS | DT_NOCLIP | (noPrefix ? DT_NOPREFIX : 0));
    GdiFlush();
    int reach = 0;
    const auto* pixels = static_cast<const std::uint32_t*>(bits);
    for (int y = 0; y < height; ++y)
      for (int x = reach; x < width + margin; ++x)
        if ((pixels[static_cast<std::size_t>(y) * (width + margin) + x] & 0xFFFFFF) != 0xFFFFFF) reach = x + 1;
    SelectObject(drawing, oldFont);
    SelectObject(drawing, oldCanvas);
    DeleteDC(drawing);
    DeleteObject(canvas);
    return reach;
  }
  int lineHeight() const { return baseY_; }

 private:
  int extent(const std::wstring& text) const {
    SIZE size{};
    GetTextExtentPoint32W(dc_, text.c_str(), static_cast<int>(text.size()), &size);
    return size.cx;
  }
  // The end of the word after position (past any blanks before it).
  // Chinese and Japanese are written without blanks, and a line may end after
  // any of their signs, but not before a closing sign (a comma, a full stop, a
  // closing bracket), which stays with the sign before it.
  static bool isIdeographic(wchar_t sign) {
    return (sign >= 0x3000 && sign <= 0x9FFF) || (sign >= 0xF900 && sign <= 0xFAFF) || (sign >= 0xFF00 && sign <= 0xFFEF);
  }
  static bool isClosingSign(wchar_t sign) {
    return std::wcschr(L"\u3001\u3002\uFF0C\uFF0E\uFF1A\uFF1B\uFF01\uFF1F\uFF09\u300D\u300F\u3011\u3009\u300B\u201D", sign) != nullptr;
  }
  // The end of the word after position (past any blanks before it): up to the
  // next blank, or a sign of Chinese or Japanese with the closing signs after it.
  static std::size_t nextWordEnd(const std::wstring& text, std::size_t position) {
    const std::size_t word = text.find_first_not_of(L' ', position);
    if (word == std::wstring::npos) return position;
    std::size_t end = word + 1;
    if (isIdeographic(text[word]) && !isClosingSign(text[word])) {
      while (end < text.size() && isClosingSign(text[end])) ++end;
      return end;
    }
    while (end < text.size() && text[end] != L' ' && !(isIdeographic(text[end]) && !isClosingSign(text[end]))) ++end;
    return end;
  }
  static std::wstring withoutAccessMarks(const std::wstring& text) {
    std::wstring shown;
    for (std::size_t i = 0; i < text.size(); ++i) {
      if (text[i] == L'&' && i + 1 < text.size()) ++i;  // "&&" shows one "&"
      shown += text[i];
    }
    return shown;
  }

  int dpi_;
  HDC dc_;
  HFONT font_ = nullptr;
  HGDIOBJ old_ = nullptr;
  int baseX_ = 0, baseY_ = 0, zeroWidth_ = 0;
  std::wstring face_;
};

std::wstring wideTextOf(HWND window) {
  const int length = static_cast<int>(SendMessageW(window, WM_GETTEXTLENGTH, 0, 0));
  std::wstring text(static_cast<std::size_t>(std::max(length, 0)) + 1, L'\0');
  SendMessageW(window, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()));
  text.resize(std::wcslen(text.c_str()));
  return text;
}

std::wstring wideListTextOf(HWND list, int index) {
  const LRESULT length = SendMessageW(list, CB_GETLBTEXTLEN, index, 0);
  if (length == CB_ERR) return {};
  std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
  SendMessageW(list, CB_GETLBTEXT, index, reinterpret_cast<LPARAM>(text.data()));
  text.resize(std::wcslen(text.c_str()));
  return text;
}

std::wstring classOf(HWND window) {
  wchar_t name[64] = {};
  GetClassNameW(window, name, 64);
  return name;
}

SIZE sizeOf(HWND window) {
  RECT box{};
  GetWindowRect(window, &box);
  return {box.right - box.left, box.bottom - box.top};
}

std::string utf8(const std::wstring& text) { return utf8OfUtf16(reinterpret_cast<const char16_t*>(text.c_str())); }

// One text measured against the room its control gives it.
struct Fit {
  std::string where;  // page and control
  std::string what;   // the text
  int needed = 0;
  int room = 0;
  std::string unit;   // "wide" or "high"
  bool wrapped = false;  // the width of a text broken into lines, which fills what it is given
};

// Measures what the controls of one window (a page, or the dialog itself) show.
class FitWalk {
 public:
  FitWalk(const DialogFont& font, std::vector<Fit>& fits) : font_(font), fits_(fits) {}

  void controlsOf(HWND parent, const std::string& page) {
    for (HWND control = GetWindow(parent, GW_CHILD); control; control = GetWindow(control, GW_HWNDNEXT)) {
      const LONG style = GetWindowLongW(control, GWL_STYLE);
      if (!(style & WS_VISIBLE)) continue;  // kept but not offered
      const std::wstring kind = classOf(control);
      std::ostringstream where;
      where << "page \"" << page << "\", control " << GetDlgCtrlID(control);
      if (kind == L"Static") measureStatic(control, style, where.str());
      if (kind == L"Button") measureButton(control, style, where.str());
      if (kind == L"ComboBox") measureList(control, where.str());
    }
  }

  void tabRow(HWND tabs, HWND versionLabel, DWORD processId) {
    HANDLE target = OpenProcess(PROCESS_VM_OPERATION | PROCESS_VM_READ | PROCESS_VM_WRITE, FALSE, processId);
    ASSERT_NE(target, nullptr);
    void* remote = VirtualAllocEx(target, nullptr, sizeof(RECT), MEM_COMMIT, PAGE_READWRITE);
    const int count = static_cast<int>(SendMessageW(tabs, TCM_GETITEMCOUNT, 0, 0));
    RECT last{};
    if (count > 0 && SendMessageW(tabs, TCM_GETITEMRECT, count - 1, reinterpret_cast<LPARAM>(remote)))
      ReadProcessMemory(target, remote, &last, sizeof last, nullptr);
    VirtualFreeEx(target, remote, 0, MEM_RELEASE);
    CloseHandle(target);
    ASSERT_GT(last.right, 0) << "no tab's place could be read";
    // The tabs' row ends before the version label at its right.
    RECT tabsBox{}, labelBox{};
    GetWindowRect(tabs, &tabsBox);
    GetWindowRect(versionLabel, &labelBox);
    const std::wstring label = wideTextOf(versionLabel);
    const int labelStart = labelBox.right - font_.line(label, true).cx;  // right-aligned text
    fits_.push_back({"the tab row, beside the version label", "(" + std::to_string(count) + " tabs)",
                     last.right, std::min<int>(labelStart, tabsBox.right) - tabsBox.left, "wide"});
  }

 private:
  const DialogFont& font_;
  std::vector<Fit>& fits_;

  void measureStatic(HWND control, LONG style, const std::string& where) {
    const LONG type = style & SS_TYPEMASK;
    if (type != SS_LEFT && type != SS_CENTER && type != SS_RIGHT && type != SS_LEFTNOWORDWRAP) return;
    const std::wstring text = wideTextOf(control);
    if (text.empty()) return;
    const bool noPrefix = (style & SS_NOPREFIX) != 0;
    const SIZE room = sizeOf(control);
    if (type == SS_LEFTNOWORDWRAP || room.cy < 2 * font_.baseY()) {
      fits_.push_back({where, utf8(text), static_cast<int>(font_.line(text, noPrefix).cx), static_cast<int>(room.cx), "wide"});
      return;
    }
    const SIZE wrapped = font_.wrapped(text, room.cx, noPrefix);
    fits_.push_back({where, utf8(text), static_cast<int>(wrapped.cx), static_cast<int>(room.cx), "wide", true});
    fits_.push_back({where, utf8(text), static_cast<int>(wrapped.cy), static_cast<int>(room.cy), "high"});
    // NOTE: Wine's DrawText can keep a word that runs past the end of a line on
    // that line, which the static control then cuts off ("whil" for "while"):
    // the ink, drawn the same way, shows it.
    fits_.push_back({where + " (its lines as drawn)", utf8(text), font_.inkWidth(text, room.cx, noPrefix), static_cast<int>(room.cx), "wide", true});
  }

  void measureButton(HWND control, LONG style, const std::string& where) {
    const std::wstring text = wideTextOf(control);
    if (text.empty()) return;
    const SIZE room = sizeOf(control);
    const int width = font_.line(text, false).cx;
    switch (style & BS_TYPEMASK) {
      case BS_CHECKBOX:
      case BS_AUTOCHECKBOX:
      case BS_3STATE:
      case BS_AUTO3STATE:
      case BS_RADIOBUTTON:
      case BS_AUTORADIOBUTTON:
        // The box (12 pixels and one at 96 DPI), then half a "0" of gap; the
        // focus frame takes a pixel on either side of the text.
        fits_.push_back({where, utf8(text), font_.scaled(12) + 1 + font_.zeroWidth() / 2 + width + 2,
                         static_cast<int>(room.cx), "wide"});
        return;
      case BS_GROUPBOX:
        // The caption starts an average character in and keeps a gap of one on its right.
        fits_.push_back({where, utf8(text), width + 2 * font_.baseX(), static_cast<int>(room.cx), "wide"});
        return;
      case BS_PUSHBUTTON:
      case BS_DEFPUSHBUTTON:
        // Inside the raised edges (2 pixels at 96 DPI) and the focus frame, a pixel each.
        fits_.push_back({where, utf8(text), width + 2 * (font_.scaled(2) + 2), static_cast<int>(room.cx), "wide"});
        return;
      default:
        return;
    }
  }

  void measureList(HWND control, const std::string& where) {
    // The closed list shows the chosen entry left of its button, inside its edges.
    const int room = sizeOf(control).cx - font_.scaled(GetSystemMetrics(SM_CXVSCROLL)) - 2 * font_.scaled(2) - 2;
    const int count = static_cast<int>(SendMessageW(control, CB_GETCOUNT, 0, 0));
    for (int index = 0; index < count; ++index) {
      const std::wstring entry = wideListTextOf(control, index);
      fits_.push_back({where + ", entry " + std::to_string(index), utf8(entry), static_cast<int>(font_.line(entry, true).cx),
                       room, "wide"});
    }
  }
};

std::string languageOfThisSession() {
  char lang[64] = {};
  if (!GetEnvironmentVariableA("LANG", lang, sizeof lang)) return "the default language";
  return lang;
}

// Sets the display scaling a program started from now on takes, and puts the
// earlier one back at the end.
class DisplayScaling {
 public:
  explicit DisplayScaling(int dpi) {
    RegOpenKeyExW(HKEY_CURRENT_USER, L"Control Panel\\Desktop", 0, KEY_QUERY_VALUE | KEY_SET_VALUE, &key_);
    DWORD size = sizeof earlier_;
    hadEarlier_ = key_ && RegQueryValueExW(key_, L"LogPixels", nullptr, nullptr, reinterpret_cast<BYTE*>(&earlier_), &size) == ERROR_SUCCESS;
    set(static_cast<DWORD>(dpi));
  }
  ~DisplayScaling() {
    if (hadEarlier_)
      set(earlier_);
    else if (key_)
      RegDeleteValueW(key_, L"LogPixels");
    if (key_) RegCloseKey(key_);
  }
  DisplayScaling(const DisplayScaling&) = delete;
  DisplayScaling& operator=(const DisplayScaling&) = delete;

 private:
  HKEY key_ = nullptr;
  DWORD earlier_ = 96;
  bool hadEarlier_ = false;
  void set(DWORD dpi) {
    if (key_) RegSetValueExW(key_, L"LogPixels", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&dpi), sizeof dpi);
  }
};

// The visible page of the dialog (a child dialog), after its tab was chosen.
HWND shownPage(HWND dialog) {
  for (HWND child = GetWindow(dialog, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
    if (classOf(child) == L"#32770" && IsWindowVisible(child)) return child;
  return nullptr;
}

class DialogFitTest : public ::testing::Test {
 protected:
  // Sizes in the dialog's own pixels, whatever scaling this process started with.
  void SetUp() override {
    deleteSettingsKey();
    stored::putInteger(numberOf(&GlyphRainSettings::characterSet), kOwnPicture);
    stored::putText(numberOf(&GlyphRainSettings::picturePath), besideTestProgram("glyph-picture-damaged.png"));
    earlierAwareness_ = SetThreadDpiAwarenessContext(DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE_V2);
  }
  void TearDown() override {
    if (earlierAwareness_) SetThreadDpiAwarenessContext(earlierAwareness_);
  }
  DPI_AWARENESS_CONTEXT earlierAwareness_ = nullptr;
};

TEST_F(DialogFitTest, EveryTextFitsItsControlAtEachScaling) {
  const std::vector<std::pair<int, DialogTemplate>> templates = saverTemplates();
  const auto settings = std::find_if(templates.begin(), templates.end(), [](const auto& t) { return t.first == IDD_SETTINGS; });
  ASSERT_NE(settings, templates.end()) << "the Settings template was not read";
  const TemplateFont& font = settings->second.font;
  for (const auto& [id, page] : templates) {
    EXPECT_EQ(page.font.face, font.face) << "template " << id;
    EXPECT_EQ(page.font.pointSize, font.pointSize) << "template " << id;
  }
  const std::string language = languageOfThisSession();
  for (int dpi : kDpis) {
    SCOPED_TRACE(language + " at " + std::to_string(dpi) + " DPI");
    DisplayScaling scaling(dpi);
    DialogFont measure(font, dpi);
    ConfigDialog dialog;
    ASSERT_TRUE(dialog.ready());
    // The dialog's controls have the sizes its template gives them in this
    // font's units, so this is the font the dialog shows its texts in (the
    // version label is left out: the dialog fits it into the tab row itself).
    for (const TemplateItem& item : settings->second.items) {
      if (item.id == IDC_VERSION_LABEL) continue;
      HWND control = GetDlgItem(dialog.dialog(), item.id);
      ASSERT_NE(control, nullptr) << item.id;
      const SIZE size = sizeOf(control);
      ASSERT_EQ(size.cx, MulDiv(item.cx, measure.baseX(), 4)) << "control " << item.id << " in " << utf8(measure.face());
      ASSERT_EQ(size.cy, MulDiv(item.cy, measure.baseY(), 8)) << "control " << item.id << " in " << utf8(measure.face());
    }
    std::vector<Fit> fits;
    FitWalk walk(measure, fits);
    walk.controlsOf(dialog.dialog(), "Settings");
    walk.tabRow(GetDlgItem(dialog.dialog(), IDC_TABS), GetDlgItem(dialog.dialog(), IDC_VERSION_LABEL), dialog.process().processId());
    // Every page, as its tab shows it.
    const std::vector<std::string> captions = dialog.tabCaptions();
    ASSERT_FALSE(captions.empty());
    for (int tab = 0; tab < static_cast<int>(captions.size()); ++tab) {
      dialog.selectTab(tab);
      HWND page = nullptr;
      for (int tries = 0; tries < 100 && !page; ++tries, Sleep(20)) page = shownPage(dialog.dialog());
      ASSERT_NE(page, nullptr) << "tab " << tab;
      walk.controlsOf(page, captions[tab]);
    }
    std::sort(fits.begin(), fits.end(), [](const Fit& a, const Fit& b) { return a.room - a.needed < b.room - b.needed; });
    std::ostringstream tightest;
    for (std::size_t i = 0; i < fits.size() && i < 8; ++i)
      tightest << "  " << fits[i].room - fits[i].needed << " px to spare (" << fits[i].unit << "): " << fits[i].where << " \""
               << fits[i].what << "\"\n";
    // Room for the longer texts of other languages (German and French often
    // run a third longer than English): told, not asserted.
    std::ostringstream short30;
    for (const Fit& fit : fits)
      if (!fit.wrapped && fit.needed <= fit.room && fit.needed * 13 > fit.room * 10)
        short30 << "  " << fit.where << " \"" << fit.what.substr(0, 60) << "\": " << fit.needed << " of " << fit.room << " px ("
                << fit.unit << ")\n";
    std::printf("%s, %d DPI, %s: %zu texts; the tightest:\n%sfitting, but not 30 %% longer:\n%s", language.c_str(), dpi,
                utf8(measure.face()).c_str(), fits.size(), tightest.str().c_str(), short30.str().c_str());
    for (const Fit& fit : fits)
      EXPECT_LE(fit.needed, fit.room) << language << ", " << dpi << " DPI, " << fit.where << " \"" << fit.what << "\": needs "
                                      << fit.needed << " px " << fit.unit << ", has " << fit.room << ": "
                                      << fit.needed - fit.room << " px missing";
    EXPECT_EQ(dialog.pressCancel(), 0u);
  }
}

}  // namespace
