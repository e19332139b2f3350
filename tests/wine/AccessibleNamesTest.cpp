// What a screen reader hears in the configuration dialog: every page's Tab
// order read through the accessibility interface the dialog exposes
// (AccessibleObjectFromWindow from this process, as an assistive program would),
// with each control's role, name and value. The walk is printed, so a run
// shows the whole list.
#include <gtest/gtest.h>
#include <windows.h>
#include <commctrl.h>
#include <oleacc.h>

#include <iostream>
#include <string>
#include <vector>

#include "base/ProductTexts.h"
#include "shell/DialogIds.h"
#include "support/ConfigDialogDriver.h"
#include "support/SettingNumbers.h"

using namespace wine_test;

namespace {

// Each test starts without stored settings, so the dialog shows its defaults, and leaves none
// behind for the next. COM stays up for the whole test body because the accessible objects are COM
// interfaces.
class AccessibleNamesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    deleteSettingsKey();
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
  }
  void TearDown() override {
    CoUninitialize();
    deleteSettingsKey();
  }
};

// Turns a BSTR into UTF-8, with a null one giving an empty text. The length of -1 makes the
// conversion count the terminator: "Look" needs 5 bytes, and the final resize cuts them to 4. If
// the first call fails with 0, a one-byte buffer is used and cut to nothing.
std::string narrowed(const BSTR text) {
  if (!text) return {};
  const int length = WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
  std::string bytes(static_cast<std::size_t>(length > 0 ? length : 1), '\0');
  WideCharToMultiByte(CP_UTF8, 0, text, -1, bytes.data(), length, nullptr, nullptr);
  bytes.resize(bytes.size() - 1);
  return bytes;
}

struct Heard {
  int id = 0;
  long role = 0;
  std::string name;
  std::string value;
};

// Role, name and value of the control's client object, as oleacc gives them.
Heard hear(HWND control) {
  Heard heard;
  // Set before the object is fetched, so a control whose fetch fails still shows its id in the
  // printed walk, with role 0 and no texts.
  heard.id = GetDlgCtrlID(control);
  IAccessible* object = nullptr;
  if (FAILED(AccessibleObjectFromWindow(control, static_cast<DWORD>(OBJID_CLIENT), __uuidof(IAccessible),
                                        reinterpret_cast<void**>(&object))) ||
      !object)
    return heard;
  // CHILDID_SELF asks about the object itself and not one of its children; the three queries below
  // share it.
  VARIANT self{};
  self.vt = VT_I4;
  self.lVal = CHILDID_SELF;
  BSTR text = nullptr;
  // A control without a name may answer S_FALSE, which is also a success code, so the result is
  // compared with S_OK itself.
  if (object->get_accName(self, &text) == S_OK) heard.name = narrowed(text);
  SysFreeString(text);
  // Cleared because the string was just freed: if get_accValue left the pointer untouched, the
  // second SysFreeString would free it again.
  text = nullptr;
  if (object->get_accValue(self, &text) == S_OK) heard.value = narrowed(text);
  SysFreeString(text);
  VARIANT role{};
  // A role may also come as a text in the variant. Only the numeric kind is read, and any other
  // leaves the role at 0.
  if (object->get_accRole(self, &role) == S_OK && role.vt == VT_I4) heard.role = role.lVal;
  object->Release();
  return heard;
}

// Used for the printed walk only; the checks compare role numbers, so the language of these texts
// does not matter.
std::string roleName(long role) {
  char text[64] = {};
  GetRoleTextA(static_cast<DWORD>(role), text, sizeof text);
  return text;
}

// The page's controls in Tab order, as heard.
std::vector<Heard> walkPage(HWND page) {
  std::vector<Heard> heard;
  // With no starting control this gives the page's first tab stop, or null on a page that has
  // none, which yields an empty walk.
  HWND first = GetNextDlgTabItem(page, nullptr, FALSE);
  for (HWND control = first; control; control = GetNextDlgTabItem(page, control, FALSE)) {
    heard.push_back(hear(control));
    // The Tab order is a ring, so the search never returns null after the last control. Meeting
    // the first one again is what ends the walk.
    if (GetNextDlgTabItem(page, control, FALSE) == first) break;
  }
  return heard;
}

// One row per tab stop, in Tab order. Rows that leave out the last field get the system-role
// check, which is the looser one.
struct Expected {
  int id;
  long role;
  std::string name;
  std::string value;  // "*": any value (a list's entry, an edit's text)
  bool ownRole = false;  // the role is the dialog's own, not the system's
};

// Prints the walk before it checks anything, so a failing page still shows its full list. A wrong
// count leaves this function at once, which keeps the loop from indexing past the shorter list,
// but the calling test goes on to the next page.
void expectHeard(const std::vector<Heard>& heard, const std::vector<Expected>& expected, const char* page) {
  std::cout << "Tab order of the " << page << " page, as heard:\n";
  for (const Heard& item : heard)
    std::cout << "  " << item.id << "  " << roleName(item.role) << "  \"" << item.name << "\""
              << (item.value.empty() ? "" : "  value \"" + item.value + "\"") << "\n";
  ASSERT_EQ(heard.size(), expected.size()) << page;
  // Rows are matched by position, so a control moved in the Tab order fails even when its name and
  // role are right.
  for (std::size_t i = 0; i < heard.size(); ++i) {
    EXPECT_EQ(heard[i].id, expected[i].id) << page << " step " << i;
    // NOTE: Wine's oleacc gives every standard control the generic client role (Windows gives
    // each its own); the swatches' role is the dialog's own and holds everywhere.
    if (!expected[i].ownRole) {
      EXPECT_TRUE(heard[i].role == expected[i].role || heard[i].role == ROLE_SYSTEM_CLIENT)
          << page << " " << expected[i].name << " role " << heard[i].role;
    } else {
      EXPECT_EQ(heard[i].role, expected[i].role) << page << " " << expected[i].name;
    }
    EXPECT_EQ(heard[i].name, expected[i].name) << page << " control " << expected[i].id;
    // Values other than the star are compared as exact text: "1.00" would not match "1".
    if (expected[i].value != "*") {
      EXPECT_EQ(heard[i].value, expected[i].value) << page << " " << expected[i].name;
    }
  }
}

constexpr long kList = ROLE_SYSTEM_COMBOBOX, kEdit = ROLE_SYSTEM_TEXT, kCheck = ROLE_SYSTEM_CHECKBUTTON,
               kSlider = ROLE_SYSTEM_SLIDER, kButton = ROLE_SYSTEM_PUSHBUTTON;

TEST_F(AccessibleNamesTest, EveryPageNamesEachControlAndTheSlidersAndSwatchesSayWhatTheyShow) {
  // Stored after SetUp has deleted the key and before the dialog is made. The resolution, refresh
  // rate and color depth lists are expected in the screen page's walk below, and a disabled
  // control is no tab stop.
  stored::putInteger(numberOf(&SaverFramework::useOtherMode), 1);  // the mode lists take part
  ConfigDialog dialog;
  ASSERT_TRUE(dialog.ready());
  // The sliders speak the figures of the defaults: a density of 0x2710 is heard as 10000, and
  // speeds of 10.0 and 1.0 as "10" and "1.00".
  expectHeard(walkPage(dialog.glyphPage()),
              {{IDC_CHARACTER_SET, kList, "Character set", "*"},
               {IDC_GLYPH_MODE_3D, kList, "3D Glyphs", "*"},
               {IDC_MESSAGE_LINE_1, kEdit, "Message", "*"},
               {IDC_MESSAGE_LINE_2, kEdit, "Line 2", "*"},
               {IDC_SPARKS, kCheck, "Enable sparks", ""},
               {IDC_BACKGROUND_NOISE, kCheck, "Enable background noise", ""},
               {IDC_BACKGROUND_LINES, kCheck, "Enable background lines", ""},
               {IDC_HALLUCINOGENIC, kCheck, "Enable hallucinogenic", ""},
               {IDC_GLYPH_ROTATION, kCheck, "Enable glyph rotation", ""},
               {IDC_DENSITY_SLIDER, kSlider, "Density", "10000"},
               {IDC_ZOOM_SPEED_SLIDER, kSlider, "Zoom speed", "10"},
               {IDC_FALL_SPEED_SLIDER, kSlider, "Fall speed", "1.00"},
               {IDC_RESET_TO_DEFAULTS, kButton, "Reset to Defaults", ""}},
              "glyph options");
  // The swatches speak the default colours with red in the lowest byte: 0x75e164 gives red 0x64 =
  // 100, green 0xe1 = 225 and blue 0x75 = 117.
  expectHeard(walkPage(dialog.looksPage()),
              {{IDC_LOOK, kList, "Look", "*"},
               {IDC_LOOK_EACH_RUN, kCheck, "A different look each run", ""},
               {IDC_GLOW, kList, "Glow", "*"},
               {IDC_COLOR_THEME, kList, "Theme", "*"},
               {IDC_BACKGROUND_COLOR_SWATCH, kButton, "Background color", "Red 0, green 24, blue 0", true},
               {IDC_NOISE_COLOR_SWATCH, kButton, "Noise color", "Red 0, green 0, blue 0", true},
               {IDC_BASE_COLOR_SWATCH, kButton, "Base color", "Red 100, green 225, blue 117", true},
               {IDC_HIGHLIGHT_COLOR_SWATCH, kButton, "Highlight color", "Red 200, green 255, blue 217", true},
               {IDC_RESET_TO_DEFAULTS, kButton, "Reset to Defaults", ""},
               {IDC_EXPORT_OPTIONS, kButton, "Export...", ""},
               {IDC_IMPORT_OPTIONS, kButton, "Import...", ""}},
              "looks");
  expectHeard(walkPage(dialog.musicPage()),
              {{IDC_MUSIC_PATH, kEdit, "File:", "*"}, {IDC_BROWSE_MUSIC, kButton, "Browse...", ""}, {IDC_CLEAR_MUSIC, kButton, "Clear", ""}},
              "music");
  expectHeard(walkPage(dialog.screenPage()),
              {{IDC_SHOW_DATE_TIME, kCheck, "Show date and time", ""},
               {IDC_SHOW_FRAME_RATE, kCheck, "Show frame rate", ""},
               {IDC_BLEND_ON_OPEN, kCheck, "Enable blending on open", ""},
               {IDC_PICTURE_SHAPE, kList, "Picture shape:", "*"},
               {IDC_TARGET_FRAME_RATE, kList, "Target framerate:", "*"},
               {IDC_ON_BATTERY, kList, "On battery:", "*"},
               {IDC_SMOOTH_EDGES, kList, "Smooth edges:", "*"},
               {IDC_MONITORS, kList, "Monitors:", "*"},
               {IDC_USE_OTHER_MODE, kCheck, "Use a different resolution than the current one", ""},
               {IDC_RESOLUTION, kList, "Resolution:", "*"},
               {IDC_REFRESH_RATE, kList, "Refresh rate:", "*"},
               {IDC_COLOR_DEPTH, kList, "Color depth:", "*"},
               {IDC_EXIT_ON_ESCAPE_ONLY, kCheck, "Exit on Escape key only", ""},
               {IDC_SUPPORT_POWER_DOWN, kCheck, "Support display power down", ""}},
              "screen options");
  // With a single tab stop the control is its own successor, so the walk ends after one entry.
  expectHeard(walkPage(dialog.aboutPage()), {{IDC_EMAIL_BUTTON, kButton, "Email Quillfen Graphics", ""}}, "about");

  // A slider's value follows its thumb as its read-out does.
  moveSlider(dialog.glyphPage(), IDC_ZOOM_SPEED_SLIDER, 0);
  // The spoken value is the setting's figure and not the thumb's position: position 0 is heard as
  // -100.
  EXPECT_EQ(hear(GetDlgItem(dialog.glyphPage(), IDC_ZOOM_SPEED_SLIDER)).value, "-100");
  EXPECT_EQ(dialog.pressCancel(), 0u);
}

}  // namespace
