// The configuration dialog worked with the keyboard alone, with real key
// presses: the Tab order of every page, switching pages with Ctrl+Tab and its
// kin, access keys, the colour swatches, and that Enter keeps the changes
// while Escape drops them.
#include <gtest/gtest.h>
#include <windows.h>
#include <commctrl.h>

#include <algorithm>
#include <cctype>
#include <span>
#include <string>
#include <vector>

#include "shell/DialogIds.h"
#include "effect/GlyphRainSettings.h"
#include "effect/GlyphRainSettingsStorage.h"
#include "shell/FrameworkSettings.h"
#include "support/ConfigDialogDriver.h"
#include "support/SettingNumbers.h"
#include "support/KeyboardInput.h"

using namespace wine_test;

namespace {

constexpr DWORD kKeyTimeoutMs = 5000;

class ConfigDialogKeysTest : public ::testing::Test {
 protected:
  void SetUp() override { deleteSettingsKey(); }
  void TearDown() override { deleteSettingsKey(); }
};

// Presses the key and waits until the focus has moved away from where it was.
int pressAndFollowFocus(HWND dialog, const std::string& key) {
  HWND before = focusOf(dialog);
  EXPECT_TRUE(pressKey(key)) << key;
  return GetDlgCtrlID(waitForFocusChange(dialog, before, kKeyTimeoutMs));
}

// Presses Tab until the control has the focus; false when a whole round of the
// dialog went by without it.
bool tabTo(HWND dialog, HWND control) {
  for (int presses = 0; presses < 40; ++presses) {
    if (focusOf(dialog) == control) return true;
    pressAndFollowFocus(dialog, "Tab");
  }
  return focusOf(dialog) == control;
}

// Polls until the control shows the text.
bool waitForText(HWND page, int id, const std::string& text) {
  const DWORD start = GetTickCount();
  while (itemTextOf(page, id) != text) {
    if (GetTickCount() - start > kKeyTimeoutMs) return false;
    Sleep(20);
  }
  return true;
}

// The controls Tab visits on a page after the tab strip and before OK and
// Cancel: its shown and enabled tab stops in the template's order, which is
// reading order.
std::vector<int> tabStopsOf(HWND page) {
  std::vector<int> ids;
  for (HWND child = GetWindow(page, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
    const LONG style = GetWindowLongA(child, GWL_STYLE);
    if ((style & WS_TABSTOP) && (style & WS_VISIBLE) && !(style & WS_DISABLED)) ids.push_back(GetDlgCtrlID(child));
  }
  return ids;
}

// The controls of a page's setting rows that are shown and enabled.
template <typename Owner>
std::vector<int> shownRowControls(HWND page, std::span<const SettingRow<Owner>> rows) {
  std::vector<int> ids;
  for (const SettingRow<Owner>& row : rows) {
    HWND control = row.control.kind == ControlKind::None ? nullptr : GetDlgItem(page, row.control.id);
    const LONG style = control ? GetWindowLongA(control, GWL_STYLE) : 0;
    if ((style & WS_VISIBLE) && !(style & WS_DISABLED)) ids.push_back(row.control.id);
  }
  return ids;
}

TEST_F(ConfigDialogKeysTest, TabWalksTheStripThenTheShownPageThenOkAndCancel) {
  // With the option on, the display mode lists take part too.
  stored::putInteger(numberOf(&SaverFramework::useOtherMode), 1);
  ConfigDialog dialog;
  ASSERT_TRUE(dialog.ready());
  HWND pages[] = {dialog.glyphPage(), dialog.looksPage(), dialog.musicPage(), dialog.screenPage(), dialog.aboutPage()};
  // The glyph options and looks pages show the effect's rows, the screen options page the framework's.
  const std::vector<int> rowControls[] = {shownRowControls(pages[0], glyphRainSettingsTable()),
                                          shownRowControls(pages[1], glyphRainSettingsTable()), {},
                                          shownRowControls(pages[3], frameworkSettings()), {}};
  ASSERT_FALSE(rowControls[1].empty()) << "the looks page shows rows too";
  ASSERT_TRUE(waitForFocus(dialog.dialog(), GetDlgItem(dialog.dialog(), IDC_TABS), kKeyTimeoutMs))
      << "the dialog does not open with the tab strip focused";
  for (int page = 0; page < 5; ++page) {
    const std::vector<int> pageControls = tabStopsOf(pages[page]);
    ASSERT_FALSE(pageControls.empty()) << "page " << page;
    for (int id : rowControls[page])
      EXPECT_NE(std::find(pageControls.begin(), pageControls.end(), id), pageControls.end())
          << "page " << page << ": the control " << id << " of a setting is no tab stop";
    // The first page is shown with the strip focused; Ctrl+Tab steps one page on
    // and into it. Either way the focus lands on the page's first control.
    const int landing = pressAndFollowFocus(dialog.dialog(), page == 0 ? "Tab" : "ctrl+Tab");
    ASSERT_TRUE(IsWindowVisible(pages[page])) << "page " << page;
    EXPECT_EQ(landing, pageControls.front()) << "page " << page;
    // Shift+Tab goes back to the strip; from there Tab walks round once.
    EXPECT_EQ(pressAndFollowFocus(dialog.dialog(), "shift+Tab"), IDC_TABS) << "page " << page;
    std::vector<int> expected = pageControls;
    expected.insert(expected.end(), {IDOK, IDCANCEL, IDC_TABS});
    std::vector<int> walked;
    for (size_t i = 0; i < expected.size(); ++i) {
      walked.push_back(pressAndFollowFocus(dialog.dialog(), "Tab"));
      HWND focus = focusOf(dialog.dialog());
      if (i < pageControls.size()) {
        EXPECT_EQ(GetParent(focus), pages[page]) << "page " << page << " step " << i;
      }
    }
    EXPECT_EQ(walked, expected) << "page " << page;
  }
  EXPECT_EQ(dialog.pressCancel(), 0u);
}

struct PageKeyCase {
  const char* key;
  int page;       // shown afterwards
  int focusedId;  // the control focused afterwards, on that page
};

TEST_F(ConfigDialogKeysTest, CtrlTabAndCtrlPageKeysSwitchPagesAndFocusTheirFirstControl) {
  ConfigDialog dialog;
  ASSERT_TRUE(dialog.ready());
  HWND pages[] = {dialog.glyphPage(), dialog.looksPage(), dialog.musicPage(), dialog.screenPage(), dialog.aboutPage()};
  HWND tabs = GetDlgItem(dialog.dialog(), IDC_TABS);
  ASSERT_TRUE(waitForFocus(dialog.dialog(), tabs, kKeyTimeoutMs));
  const PageKeyCase cases[] = {
      {"ctrl+Tab", 1, IDC_LOOK},              {"ctrl+Next", 2, IDC_MUSIC_PATH},        {"ctrl+Next", 3, IDC_SHOW_DATE_TIME},
      {"ctrl+Next", 4, IDC_EMAIL_BUTTON},     {"ctrl+Next", 0, IDC_CHARACTER_SET},     {"ctrl+shift+Tab", 4, IDC_EMAIL_BUTTON},
      {"ctrl+Prior", 3, IDC_SHOW_DATE_TIME},  {"ctrl+Tab", 4, IDC_EMAIL_BUTTON},       {"ctrl+Tab", 0, IDC_CHARACTER_SET},
      {"ctrl+Next", 1, IDC_LOOK},             {"ctrl+Prior", 0, IDC_CHARACTER_SET},
  };
  for (const PageKeyCase& c : cases) {
    EXPECT_EQ(pressAndFollowFocus(dialog.dialog(), c.key), c.focusedId) << c.key << " to page " << c.page;
    EXPECT_EQ(GetParent(focusOf(dialog.dialog())), pages[c.page]) << c.key << " to page " << c.page;
    EXPECT_EQ(SendMessageA(tabs, TCM_GETCURSEL, 0, 0), c.page) << c.key;
    for (int i = 0; i < 5; ++i) EXPECT_EQ(IsWindowVisible(pages[i]) != FALSE, i == c.page) << c.key << " page " << i;
  }
  EXPECT_EQ(dialog.pressCancel(), 0u);
}

TEST_F(ConfigDialogKeysTest, EnterAfterTypingAMessageStoresIt) {
  ConfigDialog dialog;
  ASSERT_TRUE(dialog.ready());
  HWND glyph = dialog.glyphPage();
  // Reaching the box selects its text, so typing replaces it.
  ASSERT_TRUE(tabTo(dialog.dialog(), GetDlgItem(glyph, IDC_MESSAGE_LINE_1)));
  ASSERT_TRUE(typeKeys("Hello rain"));
  ASSERT_TRUE(waitForText(glyph, IDC_MESSAGE_LINE_1, "Hello rain")) << itemTextOf(glyph, IDC_MESSAGE_LINE_1);
  ASSERT_TRUE(pressKey("Return"));
  EXPECT_EQ(dialog.process().waitForExit(10000), 0u);
  EXPECT_EQ(stored::text(numberOf(&GlyphRainSettings::messageLine1)), "Hello rain");
}

// Sparks is switched with Space, then the focus is moved to a control and a key ends the dialog.
struct WayOutCase {
  const char* name;
  int focusedPage;  // -1: a control of the dialog itself
  int focusedId;
  const char* key;
  bool stores;
};

void PrintTo(const WayOutCase& c, std::ostream* out) { *out << c.name; }

class LeavingWithKeys : public ConfigDialogKeysTest, public ::testing::WithParamInterface<WayOutCase> {};

TEST_P(LeavingWithKeys, EnterKeepsTheChangesUnlessOnCancelAndEscapeDropsThem) {
  const WayOutCase& c = GetParam();
  ConfigDialog dialog;
  ASSERT_TRUE(dialog.ready());
  HWND glyph = dialog.glyphPage();
  const GlyphRainSettings defaults;
  ASSERT_TRUE(tabTo(dialog.dialog(), GetDlgItem(glyph, IDC_SPARKS)));
  ASSERT_TRUE(pressKey("space"));
  const DWORD start = GetTickCount();
  while (checkOf(glyph, IDC_SPARKS) == defaults.sparks && GetTickCount() - start < kKeyTimeoutMs) Sleep(20);
  ASSERT_NE(checkOf(glyph, IDC_SPARKS), defaults.sparks) << "Space did not switch the box";
  ASSERT_TRUE(tabTo(dialog.dialog(), GetDlgItem(c.focusedPage < 0 ? dialog.dialog() : glyph, c.focusedId)));
  ASSERT_TRUE(pressKey(c.key));
  EXPECT_EQ(dialog.process().waitForExit(10000), 0u);
  if (c.stores) {
    EXPECT_EQ(stored::integer(numberOf(&GlyphRainSettings::sparks)), static_cast<DWORD>(!defaults.sparks));
  } else {
    EXPECT_EQ(stored::valueNames(), std::vector<std::string>{valueName(0, kDialogOpenCountNumber)});
  }
}

const WayOutCase kWaysOut[] = {
    {"EnterOnTheCheckBox", 0, IDC_SPARKS, "Return", true},
    {"EnterInAnEditBox", 0, IDC_MESSAGE_LINE_2, "Return", true},
    {"EnterInAList", 0, IDC_CHARACTER_SET, "Return", true},
    {"EnterOnASlider", 0, IDC_DENSITY_SLIDER, "Return", true},
    {"EnterOnOk", -1, IDOK, "Return", true},
    {"EnterOnTheTabStrip", -1, IDC_TABS, "Return", true},
    {"EnterOnCancel", -1, IDCANCEL, "Return", false},
    {"SpaceOnCancel", -1, IDCANCEL, "space", false},
    {"EscapeOnTheCheckBox", 0, IDC_SPARKS, "Escape", false},
    {"EscapeInAList", 0, IDC_CHARACTER_SET, "Escape", false},
    {"EscapeOnOk", -1, IDOK, "Escape", false},
};

INSTANTIATE_TEST_SUITE_P(Keys, LeavingWithKeys, ::testing::ValuesIn(kWaysOut),
                         [](const ::testing::TestParamInfo<WayOutCase>& info) { return std::string(info.param.name); });

TEST_F(ConfigDialogKeysTest, EnterOnResetToDefaultsResetsThePageAndKeepsTheDialogOpen) {
  stored::putInteger(numberOf(&GlyphRainSettings::sparks), 0);
  ConfigDialog dialog;
  ASSERT_TRUE(dialog.ready());
  HWND glyph = dialog.glyphPage();
  const GlyphRainSettings defaults;
  ASSERT_NE(checkOf(glyph, IDC_SPARKS), defaults.sparks);
  ASSERT_TRUE(tabTo(dialog.dialog(), GetDlgItem(glyph, IDC_RESET_TO_DEFAULTS)));
  ASSERT_TRUE(pressKey("Return"));
  const DWORD start = GetTickCount();
  while (checkOf(glyph, IDC_SPARKS) != defaults.sparks && GetTickCount() - start < kKeyTimeoutMs) Sleep(20);
  EXPECT_EQ(checkOf(glyph, IDC_SPARKS), defaults.sparks);
  EXPECT_EQ(dialog.process().waitForExit(500), static_cast<DWORD>(STILL_ACTIVE)) << "Enter on the button ended the dialog";
  EXPECT_EQ(stored::integer(numberOf(&GlyphRainSettings::sparks)), 0u) << "nothing is stored before OK";
  EXPECT_EQ(dialog.pressOk(), 0u);
  EXPECT_EQ(stored::integer(numberOf(&GlyphRainSettings::sparks)), static_cast<DWORD>(defaults.sparks));
}

// The colour chooser's boxes and what the test types into them.
constexpr int kRedEdit = 706, kGreenEdit = 707, kBlueEdit = 708;

class SwatchKeys : public ConfigDialogKeysTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(SwatchKeys, TabReachesASwatchAndTheKeyOpensItsColourChooser) {
  ConfigDialog dialog;
  ASSERT_TRUE(dialog.ready());
  ASSERT_TRUE(waitForFocus(dialog.dialog(), GetDlgItem(dialog.dialog(), IDC_TABS), kKeyTimeoutMs));
  EXPECT_EQ(pressAndFollowFocus(dialog.dialog(), "ctrl+Tab"), IDC_LOOK) << "the looks page holds the swatches";
  ASSERT_TRUE(tabTo(dialog.dialog(), GetDlgItem(dialog.looksPage(), IDC_NOISE_COLOR_SWATCH)));
  ASSERT_TRUE(pressKey(GetParam()));
  HWND chooser = dialog.waitForOtherDialog(kRedEdit, 10000);
  ASSERT_NE(chooser, nullptr) << "the colour chooser did not open";
  typeText(chooser, kRedEdit, "10");
  typeText(chooser, kGreenEdit, "20");
  typeText(chooser, kBlueEdit, "30");
  PostMessageA(GetDlgItem(chooser, IDOK), BM_CLICK, 0, 0);
  const DWORD start = GetTickCount();
  while (IsWindow(chooser) && GetTickCount() - start < 10000) Sleep(20);
  ASSERT_FALSE(IsWindow(chooser));
  EXPECT_EQ(dialog.pressOk(), 0u);
  EXPECT_EQ(stored::integer(numberOf(&GlyphRainSettings::noiseColor)), 0x001E140Au);  // red 10, green 20, blue 30
}

INSTANTIATE_TEST_SUITE_P(Keys, SwatchKeys, ::testing::Values("space", "Return"),
                         [](const ::testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

// --- access keys ---------------------------------------------------------------

// The letter after the one "&" that marks a text's access key (upper case); 0 when
// the text has none, '?' when it has more than one. "&&" is a plain "&".
char accessKeyOf(const std::string& text) {
  char key = 0;
  for (size_t i = 0; i + 1 < text.size(); ++i) {
    if (text[i] != '&') continue;
    if (text[i + 1] == '&') {
      ++i;
      continue;
    }
    if (key) return '?';
    key = static_cast<char>(std::toupper(static_cast<unsigned char>(text[i + 1])));
  }
  return key;
}

struct Labelled {
  std::string text;  // as shown, without the "&"
  char key;
};

std::string shownText(const std::string& text) {
  std::string shown;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '&' && i + 1 < text.size()) ++i;
    shown += text[i];
  }
  return shown;
}

// The window's buttons of every kind (push, check box, group) and its static
// texts that are among the labels named, in sibling order.
std::vector<Labelled> labelledChildren(HWND window, const std::vector<std::string>& labels) {
  std::vector<Labelled> found;
  for (HWND child = GetWindow(window, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
    char className[64] = {};
    GetClassNameA(child, className, sizeof className);
    const std::string text = textOf(child);
    const bool isButton = lstrcmpiA(className, "Button") == 0;
    const bool isLabel = lstrcmpiA(className, "Static") == 0 &&
                         std::find(labels.begin(), labels.end(), shownText(text)) != labels.end();
    if (isButton || isLabel) found.push_back({shownText(text), accessKeyOf(text)});
  }
  return found;
}

// The letters of OK, Cancel and "Reset to Defaults", which no other control may take.
TEST_F(ConfigDialogKeysTest, EveryLabelCheckBoxGroupAndButtonHasAnAccessKeyOfItsOwnOnItsPage) {
  ConfigDialog dialog;
  ASSERT_TRUE(dialog.ready());
  const std::vector<Labelled> dialogButtons = labelledChildren(dialog.dialog(), {});
  const std::vector<Labelled> expectedButtons = {{"OK", 'O'}, {"Cancel", 'C'}};
  EXPECT_EQ(dialogButtons.size(), expectedButtons.size());
  for (size_t i = 0; i < dialogButtons.size() && i < expectedButtons.size(); ++i) {
    EXPECT_EQ(dialogButtons[i].text, expectedButtons[i].text);
    EXPECT_EQ(dialogButtons[i].key, expectedButtons[i].key) << dialogButtons[i].text;
  }
  const std::string reserved = "OCR";  // OK, Cancel, Reset to Defaults
  const struct {
    HWND page;
    std::vector<std::string> labels;  // the static texts that name a control
    size_t atLeast;                   // labelled controls the page has today; others may add more
  } pages[] = {
      {dialog.glyphPage(),
       {"Character set", "3D Glyphs", "Message", "Line 2", "Density", "Zoom speed", "Fall speed", "Text to show"},
       18},
      {dialog.looksPage(),
       {"Look", "Glow", "Theme", "Background color", "Noise color", "Base color", "Highlight color"},
       10},
      {dialog.musicPage(), {"File:"}, 4},
      {dialog.screenPage(),
       {"Picture shape:", "Target framerate:", "On battery:", "Smooth edges:", "Monitors:", "Resolution:",
        "Refresh rate:", "Color depth:"},
       18},
      {dialog.aboutPage(), {}, 1},
  };
  for (const auto& page : pages) {
    const std::vector<Labelled> labelled = labelledChildren(page.page, page.labels);
    EXPECT_GE(labelled.size(), page.atLeast);
    std::string taken;
    for (const Labelled& item : labelled) {
      EXPECT_TRUE(item.key != 0 && item.key != '?') << "\"" << item.text << "\" needs exactly one access key";
      if (item.text == "Reset to Defaults") {
        EXPECT_EQ(item.key, 'R');
        continue;
      }
      EXPECT_EQ(reserved.find(item.key), std::string::npos) << "\"" << item.text << "\" takes the key of a button";
      EXPECT_EQ(taken.find(item.key), std::string::npos) << "\"" << item.text << "\" repeats the key " << item.key;
      taken += item.key;
    }
  }
  EXPECT_EQ(dialog.pressCancel(), 0u);
}

struct AccessKeyCase {
  int page;
  const char* key;
  int focusedId;  // the control the key moves to
  int toggledId;  // a check box the key switches as well; 0 for none
};

const AccessKeyCase kAccessKeys[] = {
    {0, "alt+e", IDC_CHARACTER_SET, 0},          {0, "alt+m", IDC_MESSAGE_LINE_1, 0},
    {0, "alt+z", IDC_ZOOM_SPEED_SLIDER, 0},       {0, "alt+y", IDC_GLYPH_ROTATION, IDC_GLYPH_ROTATION},
    {0, "alt+g", IDC_GLYPH_MODE_3D, 0},          {0, "alt+k", IDC_SPARKS, IDC_SPARKS},
    {1, "alt+l", IDC_LOOK, 0},                   {1, "alt+d", IDC_LOOK_EACH_RUN, IDC_LOOK_EACH_RUN},
    {1, "alt+g", IDC_GLOW, 0},                   {1, "alt+n", IDC_NOISE_COLOR_SWATCH, 0},
    {1, "alt+s", IDC_COLOR_THEME, 0},            {1, "alt+b", IDC_BACKGROUND_COLOR_SWATCH, 0},
    {1, "alt+t", IDC_COLOR_THEME, 0},            {1, "alt+h", IDC_HIGHLIGHT_COLOR_SWATCH, 0},
    {2, "alt+s", IDC_MUSIC_PATH, 0},             {3, "alt+t", IDC_TARGET_FRAME_RATE, 0},
    {3, "alt+p", IDC_COLOR_DEPTH, 0},            {3, "alt+x", IDC_EXIT_ON_ESCAPE_ONLY, IDC_EXIT_ON_ESCAPE_ONLY},
    {3, "alt+n", IDC_SHOW_DATE_TIME, 0},          {3, "alt+y", IDC_ON_BATTERY, 0},
    {3, "alt+g", IDC_SMOOTH_EDGES, 0},
};

TEST_F(ConfigDialogKeysTest, AltAndTheLetterMovesToTheControlOrTheControlItsLabelNames) {
  stored::putInteger(numberOf(&SaverFramework::useOtherMode), 1);  // the mode lists take the focus
  ConfigDialog dialog;
  ASSERT_TRUE(dialog.ready());
  HWND pages[] = {dialog.glyphPage(), dialog.looksPage(), dialog.musicPage(), dialog.screenPage(), dialog.aboutPage()};
  ASSERT_TRUE(waitForFocus(dialog.dialog(), GetDlgItem(dialog.dialog(), IDC_TABS), kKeyTimeoutMs));
  int shown = 0;
  for (const AccessKeyCase& c : kAccessKeys) {
    while (shown != c.page) {
      pressAndFollowFocus(dialog.dialog(), "ctrl+Tab");
      shown = (shown + 1) % 5;
    }
    // Start from the tab strip, so each key has to move the focus.
    SendMessageA(dialog.dialog(), WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(GetDlgItem(dialog.dialog(), IDC_TABS)), TRUE);
    ASSERT_TRUE(waitForFocus(dialog.dialog(), GetDlgItem(dialog.dialog(), IDC_TABS), kKeyTimeoutMs));
    const int checkBefore = c.toggledId ? checkOf(pages[c.page], c.toggledId) : 0;
    EXPECT_EQ(pressAndFollowFocus(dialog.dialog(), c.key), c.focusedId) << "page " << c.page << " " << c.key;
    EXPECT_EQ(GetParent(focusOf(dialog.dialog())), pages[c.page]) << "page " << c.page << " " << c.key;
    if (c.toggledId) {
      EXPECT_NE(checkOf(pages[c.page], c.toggledId), checkBefore) << c.key;
    }
  }
  EXPECT_EQ(dialog.pressCancel(), 0u);
}

// Polls until the list shows the entry.
bool waitForSelection(HWND page, int id, int index) {
  const DWORD start = GetTickCount();
  while (selectionOf(page, id) != index) {
    if (GetTickCount() - start > kKeyTimeoutMs) return false;
    Sleep(20);
  }
  return true;
}

// Focuses the page's control through the dialog, as Tab would.
void focusControl(ConfigDialog& dialog, HWND page, int id) {
  SendMessageA(dialog.dialog(), WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(GetDlgItem(page, id)), TRUE);
  ASSERT_TRUE(waitForFocus(dialog.dialog(), GetDlgItem(page, id), kKeyTimeoutMs)) << id;
}

// Down moves through every character set, "Picture..." and "Font..." too, and Up
// back past them: moving through the list opens no chooser.
TEST_F(ConfigDialogKeysTest, ArrowsMoveThroughEveryCharacterSetWithoutOpeningAChooser) {
  ConfigDialog dialog;
  ASSERT_TRUE(dialog.ready());
  // Keys reach the dialog once it is active, which its focused tab strip shows.
  ASSERT_TRUE(waitForFocus(dialog.dialog(), GetDlgItem(dialog.dialog(), IDC_TABS), kKeyTimeoutMs));
  HWND glyph = dialog.glyphPage();
  focusControl(dialog, glyph, IDC_CHARACTER_SET);
  const int last = static_cast<int>(SendMessageW(GetDlgItem(glyph, IDC_CHARACTER_SET), CB_GETCOUNT, 0, 0)) - 1;
  ASSERT_GT(last, kOwnPicture);
  for (int index = 1; index <= last; ++index) {
    ASSERT_TRUE(pressKey("Down"));
    ASSERT_TRUE(waitForSelection(glyph, IDC_CHARACTER_SET, index)) << "stuck before entry " << index;
  }
  EXPECT_TRUE(IsWindowEnabled(GetDlgItem(glyph, IDC_CHOOSE_FONT)));
  for (int index = last - 1; index >= 0; --index) {
    ASSERT_TRUE(pressKey("Up"));
    ASSERT_TRUE(waitForSelection(glyph, IDC_CHARACTER_SET, index)) << "stuck before entry " << index;
  }
  constexpr int kFileNameBox = 0x47C;  // the file chooser's file name box
  EXPECT_EQ(dialog.waitForOtherDialog(kFileNameBox, 300), nullptr) << "a chooser opened";
  EXPECT_EQ(focusOf(dialog.dialog()), GetDlgItem(glyph, IDC_CHARACTER_SET));
  EXPECT_EQ(dialog.pressCancel(), 0u);
}

struct SliderKeyCase {
  int slider, readOut;
  const char* key;
  const char* shown;  // the read-out after the key
};

// Each slider moves by a round amount of what it shows; Home on Fall speed
// shows its slowest, 0.10, which OK stores and the next opening shows again.
TEST_F(ConfigDialogKeysTest, SliderKeysStepByWhatTheReadOutShows) {
  const SliderKeyCase cases[] = {
      {IDC_DENSITY_SLIDER, IDC_DENSITY_READ_OUT, "Right", "10100"},    {IDC_DENSITY_SLIDER, IDC_DENSITY_READ_OUT, "Next", "11100"},
      {IDC_DENSITY_SLIDER, IDC_DENSITY_READ_OUT, "Prior", "10100"},    {IDC_DENSITY_SLIDER, IDC_DENSITY_READ_OUT, "Left", "10000"},
      {IDC_ZOOM_SPEED_SLIDER, IDC_ZOOM_SPEED_READ_OUT, "Right", "11"},   {IDC_ZOOM_SPEED_SLIDER, IDC_ZOOM_SPEED_READ_OUT, "Next", "21"},
      {IDC_FALL_SPEED_SLIDER, IDC_FALL_SPEED_READ_OUT, "Right", "1.10"}, {IDC_FALL_SPEED_SLIDER, IDC_FALL_SPEED_READ_OUT, "Next", "2.10"},
      {IDC_FALL_SPEED_SLIDER, IDC_FALL_SPEED_READ_OUT, "Home", "0.10"},
  };
  {
    ConfigDialog dialog;
    ASSERT_TRUE(dialog.ready());
    ASSERT_TRUE(waitForFocus(dialog.dialog(), GetDlgItem(dialog.dialog(), IDC_TABS), kKeyTimeoutMs));
    HWND glyph = dialog.glyphPage();
    for (const SliderKeyCase& c : cases) {
      focusControl(dialog, glyph, c.slider);
      ASSERT_TRUE(pressKey(c.key));
      EXPECT_TRUE(waitForText(glyph, c.readOut, c.shown)) << c.key << " on " << c.slider << ": " << itemTextOf(glyph, c.readOut);
    }
    ASSERT_EQ(dialog.pressOk(), 0u);
  }
  EXPECT_EQ(stored::real(numberOf(&GlyphRainSettings::fallSpeed)), 0.1f);
  ConfigDialog reopened;
  ASSERT_TRUE(reopened.ready());
  EXPECT_EQ(itemTextOf(reopened.glyphPage(), IDC_FALL_SPEED_READ_OUT), "0.10");
  EXPECT_EQ(sliderPositionOf(reopened.glyphPage(), IDC_FALL_SPEED_SLIDER), 1);
  EXPECT_EQ(reopened.pressCancel(), 0u);
}

// With "Use a different resolution" off, the mode lists' labels are greyed with
// them and their access keys do nothing; on, Alt+E reaches Resolution.
TEST_F(ConfigDialogKeysTest, ALabelIsDisabledWithItsControlAndItsAccessKeyThenDoesNothing) {
  ConfigDialog dialog;
  ASSERT_TRUE(dialog.ready());
  HWND screen = dialog.screenPage();
  HWND tabs = GetDlgItem(dialog.dialog(), IDC_TABS);
  ASSERT_TRUE(waitForFocus(dialog.dialog(), tabs, kKeyTimeoutMs));
  for (int step = 0; step < 3; ++step) pressAndFollowFocus(dialog.dialog(), "ctrl+Next");
  ASSERT_TRUE(IsWindowVisible(screen));
  focusControl(dialog, screen, IDC_SHOW_DATE_TIME);
  for (const char* key : {"alt+e", "alt+h", "alt+p"}) {
    ASSERT_TRUE(pressKey(key));
    Sleep(300);
    EXPECT_EQ(focusOf(dialog.dialog()), GetDlgItem(screen, IDC_SHOW_DATE_TIME)) << key << " moved the focus";
  }
  click(screen, IDC_USE_OTHER_MODE);
  focusControl(dialog, screen, IDC_SHOW_DATE_TIME);
  EXPECT_EQ(pressAndFollowFocus(dialog.dialog(), "alt+e"), IDC_RESOLUTION);
  EXPECT_EQ(dialog.pressCancel(), 0u);
}

// F1 and Shift+F1 show the focused control's tooltip at once, wherever the
// mouse is; the next key hides it.
TEST_F(ConfigDialogKeysTest, F1ShowsTheFocusedControlsHelp) {
  ConfigDialog dialog;
  ASSERT_TRUE(dialog.ready());
  // Keys reach the dialog once it is active, which its focused tab strip shows.
  ASSERT_TRUE(waitForFocus(dialog.dialog(), GetDlgItem(dialog.dialog(), IDC_TABS), kKeyTimeoutMs));
  // The mouse over the dialog (the display gives the keys to the window under it) but off the controls.
  RECT frame{};
  GetWindowRect(dialog.dialog(), &frame);
  moveCursorTo(frame.left + 8, frame.bottom - 8);
  const struct {
    int tab;
    int id;
  } controls[] = {{0, IDC_DENSITY_SLIDER}, {0, IDC_MESSAGE_LINE_2}, {1, IDC_NOISE_COLOR_SWATCH}, {1, IDC_LOOK},
                  {1, IDC_GLOW},           {1, IDC_LOOK_EACH_RUN}};
  for (const char* key : {"F1", "shift+F1"}) {
    for (const auto& [tab, id] : controls) {
      dialog.selectTab(tab);
      HWND glyph = tab == 0 ? dialog.glyphPage() : dialog.looksPage();
      focusControl(dialog, glyph, id);
      HWND tooltip = tooltipOf(GetDlgItem(glyph, id));
      ASSERT_NE(tooltip, nullptr) << id;
      ASSERT_TRUE(pressKey(key));
      const DWORD start = GetTickCount();
      while (!IsWindowVisible(tooltip) && GetTickCount() - start < kKeyTimeoutMs) Sleep(20);
      EXPECT_TRUE(IsWindowVisible(tooltip)) << key << " on " << id;
      RECT control{}, tip{};
      GetWindowRect(GetDlgItem(glyph, id), &control);
      GetWindowRect(tooltip, &tip);
      EXPECT_GE(tip.top, control.bottom) << "shown below the control";
      ASSERT_TRUE(pressKey("shift"));
      const DWORD hiding = GetTickCount();
      while (IsWindowVisible(tooltip) && GetTickCount() - hiding < kKeyTimeoutMs) Sleep(20);
      EXPECT_FALSE(IsWindowVisible(tooltip)) << "the next key hides it";
    }
  }
  EXPECT_EQ(dialog.pressCancel(), 0u);
}

}  // namespace
