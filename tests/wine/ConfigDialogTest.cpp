// The configuration dialog of the real glyphrain.scr /c, worked from outside
// like a user would: what it shows, what "OK" stores, and that every other way
// out stores nothing.
#include <gtest/gtest.h>
#include <windows.h>
#include <commctrl.h>

#include <cmath>
#include <fstream>
#include <string>
#include <vector>

#include "BuildConfig.h"
#include "shell/DialogIds.h"
#include "effect/ColorThemes.h"
#include "effect/GlowLook.h"
#include "effect/GlyphLooks.h"
#include "effect/GlyphRainSettings.h"
#include "effect/GlyphRainSettingsStorage.h"
#include "shell/FrameworkSettings.h"
#include "shell/SmoothEdges.h"
#include "base/ProductTexts.h"
#include "base/TextPlaces.h"
#include "support/ConfigDialogDriver.h"
#include "support/KeyboardInput.h"
#include "base/WideText.h"
#include "support/SettingNumbers.h"

using namespace wine_test;

namespace {

// Expected values come from this default-constructed object where they can, so a changed default
// needs no edit there. Slider positions, read-out texts and list captions are written out below
// and must be kept in step by hand.
const GlyphRainSettings kDefaults;
// Built at the first call, inside a test, so machineServices() does not run while the program's
// globals are still being set up. The object lasts for the whole run, which lets callers keep the
// reference.
const SaverFramework& frameworkDefaults() {
  static const SaverFramework saver(machineServices());
  return saver;
}

// Tests share one settings key, so it is deleted on both sides of each test: a leftover from an
// aborted run cannot colour the next test, and nothing stays behind afterwards. A test that needs
// stored values has to put them there before it constructs its ConfigDialog, since the dialog
// shows what it read on opening.
class ConfigDialogTest : public ::testing::Test {
 protected:
  void SetUp() override { deleteSettingsKey(); }
  void TearDown() override { deleteSettingsKey(); }
};

// A file the music chooser may pick (it requires an existing file).
std::string makeSongFile() {
  char folder[MAX_PATH] = {};
  GetTempPathA(MAX_PATH, folder);
  std::string path = std::string(folder) + "rain song.mp3";
  // The stream is a temporary, so it is flushed and closed at the end of this statement and the
  // file is complete before its path is used.
  std::ofstream(path) << "not really music";
  char full[MAX_PATH] = {};
  GetFullPathNameA(path.c_str(), MAX_PATH, full, nullptr);
  // The full path is what tests compare with the music page and the store. The caller deletes the
  // file when it is done with it.
  return full;
}

// On the looks page, which it shows.
void pickColour(ConfigDialog& dialog, int swatchId, int red, int green, int blue) {
  dialog.selectTab(1);
  clickOver(dialog.looksPage(), swatchId);
  constexpr int kRedEdit = 706, kGreenEdit = 707, kBlueEdit = 708;  // the colour chooser's boxes
  // The chooser is recognised by holding a control with the red box's id, not by its caption, so
  // the caption's wording does not matter.
  HWND chooser = dialog.waitForOtherDialog(kRedEdit, 10000);
  ASSERT_NE(chooser, nullptr) << "the colour chooser did not open";
  typeText(chooser, kRedEdit, std::to_string(red));
  typeText(chooser, kGreenEdit, std::to_string(green));
  typeText(chooser, kBlueEdit, std::to_string(blue));
  // Posted, not sent: the test goes on at once and watches from outside until the chooser's window
  // is gone.
  PostMessageA(GetDlgItem(chooser, IDOK), BM_CLICK, 0, 0);
  // Tick counts are unsigned, so the difference stays right even when the counter wraps round
  // between the two readings.
  const DWORD start = GetTickCount();
  while (IsWindow(chooser) && GetTickCount() - start < 10000) Sleep(20);
  // An ASSERT leaves only the function it stands in, which must therefore return void. The calling
  // test runs on after a failure here, so its later checks may fail too.
  ASSERT_FALSE(IsWindow(chooser));
}

void chooseMusicFile(ConfigDialog& dialog, const std::wstring& path) {
  // The click is posted because the file chooser is modal: a call that waited for the click to be
  // handled would not come back until the chooser had been closed, and nobody would be there to
  // work it.
  postClick(dialog.musicPage(), IDC_BROWSE_MUSIC);
  // pickInFileChooser answers with an empty text when all went well; anything else is shown as the
  // reason for the failure.
  ASSERT_EQ(pickInFileChooser(dialog, plainText(texts::kMusicChooserTitle), path), "");
}
// Widens the path char by char, with no code page involved, so it fits plain ASCII paths such as
// the one from makeSongFile. Names in other scripts go to the wide overload directly.
void chooseMusicFile(ConfigDialog& dialog, const std::string& path) {
  chooseMusicFile(dialog, std::wstring(path.begin(), path.end()));
}

// Songs whose names the system's code page (1252 in the test prefix) cannot
// hold, "music" in Japanese and "rain song" in Cyrillic letters: each is stored
// by its long name, whole, and that name opens the file.
TEST_F(ConfigDialogTest, AMusicFileWithAJapaneseOrCyrillicNameIsStoredByItsLongName) {
  wchar_t folder[MAX_PATH] = {};
  // The folder comes back with its closing backslash, so the file name can be appended as it is.
  GetTempPathW(MAX_PATH, folder);
  for (const std::wstring& name : {std::wstring(L"\x97f3\x697d.mp3"),
                                  std::wstring(L"\x043f\x0435\x0441\x043d\x044f \x0434\x043e\x0436\x0434\x044f.mp3")}) {
    const std::wstring song = std::wstring(folder) + name;
    SCOPED_TRACE(utf8OfWide(song));
    BOOL replaced = FALSE;
    char ansi[MAX_PATH] = {};
    // Checks the test's own premise. With WC_NO_BEST_FIT_CHARS a letter the code page lacks is not
    // swapped for a similar one but replaced by the default character, which sets `replaced`. On a
    // system whose code page did hold the name, a narrow path would work as well and the test
    // would prove nothing.
    WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, song.c_str(), -1, ansi, sizeof ansi, nullptr, &replaced);
    ASSERT_TRUE(replaced) << "the code page holds the name, so this shows nothing";
    // The content carries the song's own name, so reading it back later shows that the stored path
    // leads to this file and not to the other song.
    const std::string content = "not really music, " + utf8OfWide(name);
    // Opened without sharing, so the handle has to be closed before the dialog's chooser or the
    // read further down touches the file.
    HANDLE file = CreateFileW(song.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    ASSERT_NE(file, INVALID_HANDLE_VALUE);
    DWORD written = 0;
    WriteFile(file, content.data(), static_cast<DWORD>(content.size()), &written, nullptr);
    CloseHandle(file);

    // An older path is stored first, so the check after OK shows that the new one replaced it and
    // not merely that something was written.
    stored::putText(numberOf(&SaverFramework::musicPath), "C:\\music\\old.m3u");
    {
      // The first dialog lives in a block of its own, so it is gone before the second one opens on
      // the stored values.
      ConfigDialog dialog;
      ASSERT_TRUE(dialog.ready());
      dialog.selectTab(2);
      chooseMusicFile(dialog, song);
      EXPECT_EQ(wideItemTextOf(dialog.musicPage(), IDC_MUSIC_PATH), song) << "the page shows the long name";
      ASSERT_EQ(dialog.pressOk(), 0u);
    }
    // The store may hold no such value at all, hence the optional; it is checked before it is
    // dereferenced.
    const std::optional<std::string> kept = stored::utf8Text(numberOf(&SaverFramework::musicPath));
    ASSERT_TRUE(kept.has_value());
    EXPECT_EQ(*kept, utf8OfWide(song)) << "the long name, never a short one";
    // What the run opens: the stored text, through the wide functions.
    HANDLE stored = CreateFileW(wideOf(*kept).c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(stored, INVALID_HANDLE_VALUE) << *kept;
    char back[128] = {};
    DWORD got = 0;
    // The buffer is ample: the longer content, with the Cyrillic name, is 18 bytes of text plus 25
    // of name, 43 in all. The string is built from the count read, so it needs no terminator.
    ReadFile(stored, back, sizeof back - 1, &got, nullptr);
    CloseHandle(stored);
    EXPECT_EQ(std::string(back, got), content);
    // The next opening shows it again.
    {
      ConfigDialog dialog;
      ASSERT_TRUE(dialog.ready());
      EXPECT_EQ(wideItemTextOf(dialog.musicPage(), IDC_MUSIC_PATH), song);
      ASSERT_EQ(dialog.pressCancel(), 0u);
    }
    DeleteFileW(song.c_str());
  }
}

// Message lines typed from the keyboard in any script, here German with its
// umlauts and sharp s and Japanese: stored exactly, shown again by the next
// opening.
TEST_F(ConfigDialogTest, MessageLinesTypedInGermanAndJapaneseAreStoredExactlyAndShownAgain) {
  // Each entry ties a box to the number its text is stored under, so the same table drives the
  // typing, the check of the store and the check of the next opening.
  const struct {
    int id;
    int number;
    std::wstring typed;
  } lines[] = {
      {IDC_MESSAGE_LINE_1, numberOf(&GlyphRainSettings::messageLine1), L"Gr\x00fc\x00dfe \x96e8"},  // Grüße 雨
      {IDC_MESSAGE_LINE_2, numberOf(&GlyphRainSettings::messageLine2), L"\x96e8\x306e\x65e5\x306b\x97f3\x697d"},
  };
  {
    ConfigDialog dialog;
    ASSERT_TRUE(dialog.ready());
    HWND glyph = dialog.glyphPage();
    for (const auto& line : lines) {
      HWND box = GetDlgItem(glyph, line.id);
      SendMessageW(dialog.dialog(), WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(box), TRUE);
      // Typed characters go to whatever has the focus, so nothing may be typed before the box
      // really has it.
      ASSERT_TRUE(waitForFocus(glyph, box, 5000));
      SendMessageW(box, EM_SETSEL, 0, -1);  // typing replaces the default line
      ASSERT_TRUE(typeCharacters(line.typed));
      // The keys are handled by the dialog in its own time. The loop only waits; whether the text
      // is right is decided by the check after it, which therefore also reports a timeout, showing
      // how far the typing got.
      const DWORD start = GetTickCount();
      while (wideItemTextOf(glyph, line.id) != line.typed && GetTickCount() - start < 5000) Sleep(20);
      EXPECT_EQ(utf8OfWide(wideItemTextOf(glyph, line.id)), utf8OfWide(line.typed));
    }
    ASSERT_EQ(dialog.pressOk(), 0u);
  }
  // The store answers with an optional, so a missing value fails here just as a wrong one does.
  for (const auto& line : lines) EXPECT_EQ(stored::utf8Text(line.number), utf8OfWide(line.typed)) << line.number;
  ConfigDialog dialog;
  ASSERT_TRUE(dialog.ready());
  for (const auto& line : lines)
    EXPECT_EQ(utf8OfWide(wideItemTextOf(dialog.glyphPage(), line.id)), utf8OfWide(line.typed)) << line.number;
  ASSERT_EQ(dialog.pressCancel(), 0u);
}

// Reads the controls of all five pages although only the first is shown: each page and its
// controls exist once the dialog is ready, and list, check and slider states can be asked of a
// hidden page. Nothing is changed, so the dialog is cancelled at the end.
TEST_F(ConfigDialogTest, OpensOnTheGlyphOptionsWithEveryControlAtItsDefault) {
  ConfigDialog dialog;
  ASSERT_TRUE(dialog.ready());
  // This order gives the indices that selectTab takes throughout: 0 glyph options, 1 looks, 2
  // music, 3 screen options, 4 about. A tab put in between shifts them in every test.
  EXPECT_EQ(dialog.tabCaptions(),
            (std::vector<std::string>{plainText(texts::kGlyphOptionsTab), plainText(texts::kLooksTab),
                                      plainText(texts::kMusicTab), plainText(texts::kScreenOptionsTab),
                                      plainText(texts::kAboutTab)}));
  EXPECT_TRUE(IsWindowVisible(dialog.glyphPage()));
  EXPECT_FALSE(IsWindowVisible(dialog.looksPage()));
  EXPECT_FALSE(IsWindowVisible(dialog.musicPage()));
  EXPECT_FALSE(IsWindowVisible(dialog.screenPage()));
  EXPECT_FALSE(IsWindowVisible(dialog.aboutPage()));
  EXPECT_EQ(textOf(dialog.dialog()), fillPlaces(plainText(texts::kSettingsCaption), {plainText(texts::kProductTitle)}));
  EXPECT_EQ(itemTextOf(dialog.dialog(), IDC_VERSION_LABEL), "Version " GLYPHRAIN_VERSION_TEXT);
  // The count is already stored while the dialog is still open, so it is written by opening and
  // not by OK. That is why the tests of the ways out expect this one value even after Cancel.
  EXPECT_EQ(stored::integer(kDialogOpenCountNumber), 1u);

  HWND glyph = dialog.glyphPage();
  EXPECT_EQ(selectionOf(glyph, IDC_CHARACTER_SET), kDefaults.characterSet);
  EXPECT_EQ(listTextOf(glyph, IDC_CHARACTER_SET, selectionOf(glyph, IDC_CHARACTER_SET)), "Rain1");
  EXPECT_EQ(listTextOf(glyph, IDC_CHARACTER_SET, 8), "Invaders");
  EXPECT_EQ(listTextOf(glyph, IDC_GLYPH_MODE_3D, selectionOf(glyph, IDC_GLYPH_MODE_3D)), "Enabled");
  EXPECT_EQ(itemTextOf(glyph, IDC_MESSAGE_LINE_1), kDefaults.messageLine1);
  EXPECT_EQ(itemTextOf(glyph, IDC_MESSAGE_LINE_2), kDefaults.messageLine2);
  EXPECT_EQ(checkOf(glyph, IDC_SPARKS), kDefaults.sparks);
  EXPECT_EQ(checkOf(glyph, IDC_BACKGROUND_NOISE), kDefaults.backgroundNoise);
  EXPECT_EQ(checkOf(glyph, IDC_BACKGROUND_LINES), kDefaults.backgroundLines);
  EXPECT_EQ(checkOf(glyph, IDC_HALLUCINOGENIC), kDefaults.hallucinogenic);
  EXPECT_EQ(checkOf(glyph, IDC_GLYPH_ROTATION), kDefaults.glyphRotation);
  // The density slider's position is the density itself, so the default 10000 stands at 10000 of
  // 30000.
  EXPECT_EQ(sliderPositionOf(glyph, IDC_DENSITY_SLIDER), kDefaults.density);
  EXPECT_EQ(sliderMaximumOf(glyph, IDC_DENSITY_SLIDER), 30000);
  EXPECT_EQ(itemTextOf(glyph, IDC_DENSITY_READ_OUT), "10000");
  // The zoom slider is shifted by 100 because the speed may be negative: positions 0 to 200 stand
  // for -100 to 100, and the default speed 10 stands at 110.
  EXPECT_EQ(sliderPositionOf(glyph, IDC_ZOOM_SPEED_SLIDER), 110);
  EXPECT_EQ(sliderMinimumOf(glyph, IDC_ZOOM_SPEED_SLIDER), 0);
  EXPECT_EQ(sliderMaximumOf(glyph, IDC_ZOOM_SPEED_SLIDER), 200);
  EXPECT_EQ(itemTextOf(glyph, IDC_ZOOM_SPEED_READ_OUT), "10");
  // The fall speed slider counts in tenths: position 10 is 1.00, 100 is 10.00, and the lowest
  // position 1 is 0.10.
  EXPECT_EQ(sliderPositionOf(glyph, IDC_FALL_SPEED_SLIDER), 10);
  EXPECT_EQ(sliderMaximumOf(glyph, IDC_FALL_SPEED_SLIDER), 100);
  EXPECT_EQ(sliderMinimumOf(glyph, IDC_FALL_SPEED_SLIDER), 1) << "the slowest fall, 0.10, as the store reads a stopped one";
  EXPECT_EQ(itemTextOf(glyph, IDC_FALL_SPEED_READ_OUT), "1.00");

  // The looks page: Classic, its glow Automatic, no look at random; the lists from their tables.
  HWND looks = dialog.looksPage();
  EXPECT_EQ(listTextOf(looks, IDC_LOOK, selectionOf(looks, IDC_LOOK)), "Classic");
  EXPECT_EQ(SendDlgItemMessageA(looks, IDC_LOOK, CB_GETCOUNT, 0, 0), 6);
  EXPECT_EQ(listTextOf(looks, IDC_LOOK, 5), "Custom");
  EXPECT_EQ(listTextOf(looks, IDC_GLOW, selectionOf(looks, IDC_GLOW)), "Automatic");
  // The place in this list is also the number that is stored: OkStoresExactlyTheChangedValues
  // picks the entry kGlowStrong and finds kGlowStrong in the store. Reordering the entries would
  // change the meaning of values already stored.
  for (int place = 0; place < 4; ++place)
    EXPECT_EQ(listTextOf(looks, IDC_GLOW, place), (std::vector<std::string>{"Off", "Soft", "Strong", "Automatic"}[place]));
  EXPECT_EQ(checkOf(looks, IDC_LOOK_EACH_RUN), 0);
  EXPECT_EQ(listTextOf(looks, IDC_COLOR_THEME, selectionOf(looks, IDC_COLOR_THEME)), "Classic");

  HWND screen = dialog.screenPage();
  EXPECT_EQ(selectionOf(screen, IDC_TARGET_FRAME_RATE), frameworkDefaults().targetFrameRate);
  EXPECT_EQ(listTextOf(screen, IDC_TARGET_FRAME_RATE, 5), "Infinite");
  EXPECT_EQ(selectionOf(screen, IDC_MONITORS), frameworkDefaults().monitors);
  EXPECT_EQ(listTextOf(screen, IDC_MONITORS, 0), "Primary monitor only");
  EXPECT_EQ(listTextOf(screen, IDC_MONITORS, 1), "Every monitor");
  EXPECT_EQ(selectionOf(screen, IDC_PICTURE_SHAPE), frameworkDefaults().pictureShape);
  EXPECT_EQ(listTextOf(screen, IDC_PICTURE_SHAPE, 0), "Stretch to the screen");
  EXPECT_EQ(listTextOf(screen, IDC_PICTURE_SHAPE, 1), "Keep proportions");
  EXPECT_EQ(selectionOf(screen, IDC_SMOOTH_EDGES), kSmoothEdgesAutomatic);
  EXPECT_EQ(listTextOf(screen, IDC_SMOOTH_EDGES, 0), "Off");
  EXPECT_EQ(listTextOf(screen, IDC_SMOOTH_EDGES, 1), "On");
  EXPECT_EQ(listTextOf(screen, IDC_SMOOTH_EDGES, 2), "Automatic");
  EXPECT_EQ(checkOf(screen, IDC_SHOW_DATE_TIME), frameworkDefaults().showDateTime);
  EXPECT_EQ(checkOf(screen, IDC_SHOW_FRAME_RATE), frameworkDefaults().showFrameRate);
  EXPECT_EQ(checkOf(screen, IDC_BLEND_ON_OPEN), frameworkDefaults().blendOnOpen);
  EXPECT_EQ(checkOf(screen, IDC_EXIT_ON_ESCAPE_ONLY), frameworkDefaults().exitOnEscapeOnly);
  EXPECT_EQ(checkOf(screen, IDC_SUPPORT_POWER_DOWN), frameworkDefaults().supportPowerDown);
  EXPECT_EQ(checkOf(screen, IDC_USE_OTHER_MODE), frameworkDefaults().useOtherMode);
  EXPECT_FALSE(IsWindowVisible(GetDlgItem(screen, IDC_BLEND_ON_CLOSE)));
  // While the current mode is kept the mode lists are greyed and show the current mode.
  DEVMODEA current{};
  // Windows reads dmSize to learn which version of the structure it is given, so it has to be set
  // before the call.
  current.dmSize = sizeof current;
  ASSERT_TRUE(EnumDisplaySettingsA(nullptr, ENUM_CURRENT_SETTINGS, &current));
  for (int id : {IDC_RESOLUTION, IDC_COLOR_DEPTH, IDC_REFRESH_RATE}) EXPECT_FALSE(IsWindowEnabled(GetDlgItem(screen, id)));
  EXPECT_EQ(listTextOf(screen, IDC_RESOLUTION, selectionOf(screen, IDC_RESOLUTION)),
            std::to_string(current.dmPelsWidth) + " x " + std::to_string(current.dmPelsHeight) + " pixels");

  EXPECT_EQ(itemTextOf(dialog.musicPage(), IDC_MUSIC_PATH), "");
  // rfind with start position 0 can match only at the very beginning, so this checks how the text
  // begins and leaves the rest of it free to change.
  EXPECT_EQ(itemTextOf(dialog.aboutPage(), IDC_ABOUT_TEXT).rfind(plainText(texts::kProductTitle) + ", version " GLYPHRAIN_VERSION_TEXT "\r\n", 0), 0u);
  EXPECT_EQ(itemTextOf(dialog.aboutPage(), IDC_EMAIL_BUTTON), "&Email Quillfen Graphics");

  dialog.selectTab(3);
  EXPECT_TRUE(IsWindowVisible(dialog.screenPage()));
  EXPECT_FALSE(IsWindowVisible(dialog.glyphPage()));
  EXPECT_EQ(dialog.pressCancel(), 0u);
}

// Changes controls on four pages in one sitting and checks the store only after OK has ended the
// process, so it also shows that no page loses its changes when another one is shown. Check boxes
// are clicked, which toggles them: the expected 0 or 1 is the opposite of the default.
TEST_F(ConfigDialogTest, OkStoresExactlyTheChangedValues) {
  const std::string song = makeSongFile();
  ConfigDialog dialog;
  ASSERT_TRUE(dialog.ready());
  HWND glyph = dialog.glyphPage();
  // The last argument is the notification that goes with the choice. Lists on the glyph options
  // and looks pages are worked with CBN_SELENDOK, those on the screen options page with
  // CBN_SELCHANGE.
  chooseListEntry(glyph, IDC_CHARACTER_SET, 8, CBN_SELENDOK);
  chooseListEntry(glyph, IDC_GLYPH_MODE_3D, 2, CBN_SELENDOK);
  typeText(glyph, IDC_MESSAGE_LINE_1, "Hello rain");
  // Longer than the field takes: of the 300 characters typed, 259 are expected in the store.
  typeText(glyph, IDC_MESSAGE_LINE_2, std::string(300, 'x'));
  click(glyph, IDC_SPARKS);
  click(glyph, IDC_HALLUCINOGENIC);
  moveSlider(glyph, IDC_DENSITY_SLIDER, 12345);
  // Position 37 is 3.70 in tenths, and 150 on the zoom slider is 150 - 100 = 50. The read-outs are
  // checked before OK, the stored floats after it.
  moveSlider(glyph, IDC_FALL_SPEED_SLIDER, 37);
  moveSlider(glyph, IDC_ZOOM_SPEED_SLIDER, 150);
  EXPECT_EQ(itemTextOf(glyph, IDC_FALL_SPEED_READ_OUT), "3.70");
  EXPECT_EQ(itemTextOf(glyph, IDC_ZOOM_SPEED_READ_OUT), "50");
  // This also switches to the looks page, where the glow list and the check box below are found.
  pickColour(dialog, IDC_NOISE_COLOR_SWATCH, 10, 20, 30);
  chooseListEntry(dialog.looksPage(), IDC_GLOW, kGlowStrong, CBN_SELENDOK);
  click(dialog.looksPage(), IDC_LOOK_EACH_RUN);

  dialog.selectTab(2);
  chooseMusicFile(dialog, song);
  EXPECT_EQ(itemTextOf(dialog.musicPage(), IDC_MUSIC_PATH), song);

  dialog.selectTab(3);
  HWND screen = dialog.screenPage();
  click(screen, IDC_SHOW_DATE_TIME);
  click(screen, IDC_SHOW_FRAME_RATE);
  click(screen, IDC_BLEND_ON_OPEN);
  click(screen, IDC_EXIT_ON_ESCAPE_ONLY);
  click(screen, IDC_SUPPORT_POWER_DOWN);
  chooseListEntry(screen, IDC_TARGET_FRAME_RATE, 5, CBN_SELCHANGE);
  chooseListEntry(screen, IDC_MONITORS, 0, CBN_SELCHANGE);
  chooseListEntry(screen, IDC_PICTURE_SHAPE, 0, CBN_SELCHANGE);
  chooseListEntry(screen, IDC_SMOOTH_EDGES, kSmoothEdgesOn, CBN_SELCHANGE);
  // The mode lists and their labels are greyed until the box is checked.
  for (int id : {IDC_RESOLUTION, IDC_REFRESH_RATE, IDC_COLOR_DEPTH}) {
    EXPECT_FALSE(IsWindowEnabled(GetDlgItem(screen, id))) << id;
    // A label is found as the sibling just before its list, so the dialog template has to keep
    // each label directly in front of the control it names.
    EXPECT_FALSE(IsWindowEnabled(GetWindow(GetDlgItem(screen, id), GW_HWNDPREV))) << "the label of " << id;
  }
  click(screen, IDC_USE_OTHER_MODE);
  EXPECT_TRUE(IsWindowEnabled(GetDlgItem(screen, IDC_COLOR_DEPTH)));
  for (int id : {IDC_RESOLUTION, IDC_REFRESH_RATE, IDC_COLOR_DEPTH})
    EXPECT_TRUE(IsWindowEnabled(GetWindow(GetDlgItem(screen, id), GW_HWNDPREV))) << "the label of " << id;
  // Xvfb offers its one size at 32 and 16 bits.
  const int count = static_cast<int>(SendDlgItemMessageA(screen, IDC_COLOR_DEPTH, CB_GETCOUNT, 0, 0));
  // The entry is looked up by its text because its place depends on the modes the display offers.
  // The -1 survives when there is no 16 bit mode, and the check after the loop then ends the test
  // before a wrong entry is chosen.
  int sixteen = -1;
  for (int i = 0; i < count; ++i)
    if (listTextOf(screen, IDC_COLOR_DEPTH, i) == "16 bits") sixteen = i;
  ASSERT_GE(sixteen, 0);
  chooseListEntry(screen, IDC_COLOR_DEPTH, sixteen, CBN_SELCHANGE);

  ASSERT_EQ(dialog.pressOk(), 0u);

  EXPECT_EQ(stored::integer(numberOf(&GlyphRainSettings::characterSet)), 8u);
  EXPECT_EQ(stored::integer(numberOf(&GlyphRainSettings::glyphMode3D)), 2u);
  EXPECT_EQ(stored::text(numberOf(&GlyphRainSettings::messageLine1)), "Hello rain");
  EXPECT_EQ(stored::text(numberOf(&GlyphRainSettings::messageLine2)), std::string(259, 'x'));
  EXPECT_EQ(stored::integer(numberOf(&GlyphRainSettings::sparks)), 0u);
  EXPECT_EQ(stored::integer(numberOf(&GlyphRainSettings::hallucinogenic)), 1u);
  // This box was not touched and its value is expected in the store all the same: OK writes the
  // untouched options too, with the values they had.
  EXPECT_EQ(stored::integer(numberOf(&GlyphRainSettings::backgroundNoise)), static_cast<DWORD>(kDefaults.backgroundNoise));
  EXPECT_EQ(stored::integer(numberOf(&GlyphRainSettings::density)), 12345u);
  // Compared exactly and not within a tolerance, so position 37 has to become the very float that
  // 3.7f is.
  EXPECT_EQ(stored::real(numberOf(&GlyphRainSettings::fallSpeed)), 3.7f);
  EXPECT_EQ(stored::real(numberOf(&GlyphRainSettings::zoomSpeed)), 50.0f);
  // A colour is stored as 0x00BBGGRR: blue 30 is 1E, green 20 is 14 and red 10 is 0A, which gives
  // 0x001E140A.
  EXPECT_EQ(stored::integer(numberOf(&GlyphRainSettings::noiseColor)), 0x001E140Au);  // red 10, green 20, blue 30
  EXPECT_EQ(stored::integer(numberOf(&GlyphRainSettings::baseColor)), kDefaults.baseColor);
  EXPECT_EQ(stored::integer(numberOf(&GlyphRainSettings::glow)), static_cast<DWORD>(kGlowStrong));
  EXPECT_EQ(stored::integer(numberOf(&GlyphRainSettings::lookEachRun)), 1u);
  EXPECT_EQ(stored::integer(numberOf(&GlyphRainSettings::look)), static_cast<DWORD>(kCustomLook))
      << "the options are no longer Classic's";

  EXPECT_EQ(stored::text(numberOf(&SaverFramework::musicPath)), song);
  EXPECT_EQ(stored::integer(numberOf(&SaverFramework::showDateTime)), 1u);
  EXPECT_EQ(stored::integer(numberOf(&SaverFramework::showFrameRate)), 1u);
  EXPECT_EQ(stored::integer(numberOf(&SaverFramework::blendOnOpen)), 1u);
  EXPECT_EQ(stored::integer(numberOf(&SaverFramework::exitOnEscapeOnly)), 1u);
  EXPECT_EQ(stored::integer(numberOf(&SaverFramework::supportPowerDown)), 0u);
  EXPECT_EQ(stored::integer(numberOf(&SaverFramework::targetFrameRate)), 5u);
  EXPECT_EQ(stored::integer(numberOf(&SaverFramework::monitors)), 0u);
  EXPECT_EQ(stored::integer(numberOf(&SaverFramework::pictureShape)), 0u);
  EXPECT_EQ(stored::integer(numberOf(&SaverFramework::smoothEdges)), static_cast<DWORD>(kSmoothEdgesOn));
  EXPECT_EQ(stored::integer(numberOf(&SaverFramework::useOtherMode)), 1u);
  EXPECT_EQ(stored::integer(numberOf(&SaverFramework::modeDepth)), 16u);
  // No step above touched this option, as its check box is not offered; it is stored as off.
  EXPECT_EQ(stored::integer(numberOf(&SaverFramework::blendOnClose)), 0u);
  DEVMODEA current{};
  current.dmSize = sizeof current;
  ASSERT_TRUE(EnumDisplaySettingsA(nullptr, ENUM_CURRENT_SETTINGS, &current));
  // Only the depth was chosen from the mode lists, so width and height must still be those of the
  // current mode, which the lists showed when the box was checked.
  EXPECT_EQ(stored::integer(numberOf(&SaverFramework::modeWidth)), current.dmPelsWidth);
  EXPECT_EQ(stored::integer(numberOf(&SaverFramework::modeHeight)), current.dmPelsHeight);
  DeleteFileA(song.c_str());
}

// Each stored monitors and picture shape choice opens selected (one from
// elsewhere with no selection) and is stored back as it was by OK.
TEST_F(ConfigDialogTest, MonitorsAndPictureShapeChoicesSurviveOkAndTheNextOpening) {
  // Pointers to members let one loop cover both settings: the same pointer gives the number to
  // store under and stands beside the list that shows it.
  const struct {
    int SaverFramework::*field;
    int control;
  } choices[] = {{&SaverFramework::monitors, IDC_MONITORS}, {&SaverFramework::pictureShape, IDC_PICTURE_SHAPE}};
  // The value 7 matches no entry, so the list shows no selection, which reads as -1. OK has to
  // leave the 7 in the store and must not put -1 or a default in its place.
  const struct {
    DWORD stored;
    int shown;
  } cases[] = {{0, 0}, {1, 1}, {7, -1}};
  for (const auto& choice : choices) {
    for (const auto& c : cases) {
      stored::putInteger(numberOf(choice.field), c.stored);
      // The second round opens on what the first OK stored, so a value that changes only once it
      // has been through the dialog is caught as well.
      for (int opening = 0; opening < 2; ++opening) {
        ConfigDialog dialog;
        ASSERT_TRUE(dialog.ready());
        EXPECT_EQ(selectionOf(dialog.screenPage(), choice.control), c.shown)
            << "control " << choice.control << ", stored " << c.stored;
        ASSERT_EQ(dialog.pressOk(), 0u);
        EXPECT_EQ(stored::integer(numberOf(choice.field)), c.stored);
      }
    }
  }
}

// Every control of the screen options page lies inside the page and inside one
// group box, and no two controls share a pixel; the page lies inside the tab
// control's display area. Checked in pixels, so it holds at any scaling.
TEST_F(ConfigDialogTest, ScreenOptionsControlsNeitherOverlapNorLeaveThePage) {
  ConfigDialog dialog;
  ASSERT_TRUE(dialog.ready());
  // The page has to be shown before its children are gathered: a child of a hidden page does not
  // count as visible, and the loop below would skip them all.
  dialog.selectTab(3);
  HWND screen = dialog.screenPage();
  std::vector<RECT> groups;
  std::vector<std::pair<int, RECT>> controls;
  for (HWND child = GetWindow(screen, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
    // Hidden controls are left out, since they take up no room the user can see.
    if (!IsWindowVisible(child)) continue;
    RECT r{};
    GetWindowRect(child, &r);
    char className[64] = {};
    GetClassNameA(child, className, sizeof className);
    // Group boxes, check boxes and push buttons share the class "Button". The type is a number in
    // the low style bits and not a set of flags, so it is masked out and compared as a whole.
    const bool isGroup = lstrcmpiA(className, "Button") == 0 &&
                         (GetWindowLongA(child, GWL_STYLE) & BS_TYPEMASK) == BS_GROUPBOX;
    if (isGroup)
      groups.push_back(r);
    else
      controls.push_back({GetDlgCtrlID(child), r});
  }
  // These counts keep the checks below from passing on empty lists. A fourth group box on the page
  // needs this number raised; further controls do not.
  ASSERT_EQ(groups.size(), 3u);
  ASSERT_GE(controls.size(), 15u);

  RECT page{};
  GetWindowRect(screen, &page);
  RECT display{};
  HWND tabs = GetDlgItem(dialog.dialog(), IDC_TABS);
  GetWindowRect(tabs, &display);
  SendMessageA(tabs, TCM_ADJUSTRECT, FALSE, reinterpret_cast<LPARAM>(&display));
  // Touching edges still count as inside.
  const auto inside = [](const RECT& inner, const RECT& outer) {
    return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
           inner.bottom <= outer.bottom;
  };
  for (const RECT& group : groups) EXPECT_TRUE(inside(group, page));
  RECT pageShown{};
  EXPECT_TRUE(IntersectRect(&pageShown, &page, &display));
  for (const RECT& group : groups) EXPECT_TRUE(inside(group, display)) << "a group leaves the tab's area";
  for (size_t i = 0; i < controls.size(); ++i) {
    const auto& [id, r] = controls[i];
    // Counts the groups around the control: 0 means that it stands loose on the page, 2 that two
    // groups overlap or are nested around it.
    int holders = 0;
    for (const RECT& group : groups) holders += inside(r, group) ? 1 : 0;
    EXPECT_EQ(holders, 1) << "control " << id << " is not inside exactly one group";
    // Starting after i compares each pair once and no control with itself; 15 controls make 105
    // pairs. Rectangles that only touch do not intersect: one that ends at x = 100 and one that
    // starts at 100 share no pixel.
    for (size_t j = i + 1; j < controls.size(); ++j) {
      RECT both{};
      EXPECT_FALSE(IntersectRect(&both, &r, &controls[j].second))
          << "controls " << id << " and " << controls[j].first << " overlap";
    }
  }
  EXPECT_EQ(dialog.pressCancel(), 0u);
}

TEST_F(ConfigDialogTest, BrowseStartsOnTheStoredFileAndCancelledKeepsItAndClearStoresAnEmptyPath) {
  const std::string song = makeSongFile();
  stored::putText(numberOf(&SaverFramework::musicPath), song);
  ConfigDialog dialog;
  ASSERT_TRUE(dialog.ready());
  EXPECT_EQ(itemTextOf(dialog.musicPage(), IDC_MUSIC_PATH), song);
  dialog.selectTab(2);
  // Posted so that the test can go on while the chooser is open; the chooser is then awaited by
  // its file name box.
  postClick(dialog.musicPage(), IDC_BROWSE_MUSIC);
  constexpr int kFileNameBox = 0x47C;  // the file chooser's file name box (cmb13)
  HWND chooser = dialog.waitForOtherDialog(kFileNameBox, 10000);
  ASSERT_NE(chooser, nullptr);
  // Only the file's name is looked for, so it makes no difference whether the box holds the bare
  // name or the full path.
  EXPECT_NE(itemTextOf(chooser, kFileNameBox).find("rain song.mp3"), std::string::npos) << itemTextOf(chooser, kFileNameBox);
  PostMessageA(GetDlgItem(chooser, IDCANCEL), BM_CLICK, 0, 0);
  const DWORD start = GetTickCount();
  while (IsWindow(chooser) && GetTickCount() - start < 10000) Sleep(20);
  EXPECT_EQ(itemTextOf(dialog.musicPage(), IDC_MUSIC_PATH), song);
  // From here on the page shows a file that no longer exists; clearing the path does not depend on
  // it.
  DeleteFileA(song.c_str());

  click(dialog.musicPage(), IDC_CLEAR_MUSIC);
  EXPECT_EQ(itemTextOf(dialog.musicPage(), IDC_MUSIC_PATH), "");
  ASSERT_EQ(dialog.pressOk(), 0u);
  // Clearing stores an empty text. A value that was missing altogether would come back as no value
  // and fail this comparison.
  EXPECT_EQ(stored::text(numberOf(&SaverFramework::musicPath)), "");
}

// How the dialog is left without a click on "OK". Enter presses the default
// button, "OK", wherever the focus is (but on another button).
enum class WayOut { CancelButton, EnterInEditBox, EnterInList, EnterOnCheckBox, Escape, CloseBox };

std::string wayOutName(const ::testing::TestParamInfo<WayOut>& info) {
  // Indexed by the enum's number, so the names must stay in the order of WayOut, and a new way out
  // needs its name here as well. The test framework takes only letters, digits and underscores in
  // them, and no name twice.
  static const char* const kNames[] = {"CancelButton", "EnterInEditBox", "EnterInList",
                                       "EnterOnCheckBox", "Escape", "CloseBox"};
  return kNames[static_cast<int>(info.param)];
}

// Decides which half of the test's checks applies. The Enter cases count as OK because Enter
// presses the default button; a new WayOut is taken as storing nothing unless it is added here.
bool keepsTheChanges(WayOut way) {
  return way == WayOut::EnterInEditBox || way == WayOut::EnterInList || way == WayOut::EnterOnCheckBox;
}

class LeavingWithoutOk : public ConfigDialogTest, public ::testing::WithParamInterface<WayOut> {};

TEST_P(LeavingWithoutOk, EnterStoresTheChangesAndEveryOtherWayStoresNothing) {
  ConfigDialog dialog;
  ASSERT_TRUE(dialog.ready());
  HWND glyph = dialog.glyphPage();
  // One change of each kind, a check box, a slider and a list, so a way out that stored only some
  // of them would be noticed.
  click(glyph, IDC_SPARKS);
  moveSlider(glyph, IDC_DENSITY_SLIDER, 777);
  chooseListEntry(glyph, IDC_GLYPH_MODE_3D, 2, CBN_SELENDOK);
  // Posted key messages reach the dialog's own loop; ConfigDialogKeysTest.cpp presses real keys.
  const auto pressKey = [](HWND control, WPARAM key) {
    // The last argument imitates a real key: a repeat count of 1 on the way down, and on the way
    // up also the two top bits, which say that the key was down before and is now being released.
    PostMessageA(control, WM_KEYDOWN, key, 1);
    PostMessageA(control, WM_KEYUP, key, 0xC0000001);
  };
  // STILL_ACTIVE stands for "no exit code yet". Only the Cancel case gets its code at once from
  // pressCancel; the other cases post their message and return, so the process is waited for after
  // the switch.
  DWORD exitCode = STILL_ACTIVE;
  switch (GetParam()) {
    case WayOut::CancelButton: exitCode = dialog.pressCancel(); break;
    case WayOut::EnterInEditBox: pressKey(GetDlgItem(glyph, IDC_MESSAGE_LINE_1), VK_RETURN); break;
    case WayOut::EnterInList: pressKey(GetDlgItem(glyph, IDC_CHARACTER_SET), VK_RETURN); break;
    case WayOut::EnterOnCheckBox: pressKey(GetDlgItem(glyph, IDC_SPARKS), VK_RETURN); break;
    case WayOut::Escape: pressKey(GetDlgItem(glyph, IDC_MESSAGE_LINE_1), VK_ESCAPE); break;
    // The same command that a click on the close box in the title bar gives.
    case WayOut::CloseBox: PostMessageA(dialog.dialog(), WM_SYSCOMMAND, SC_CLOSE, 0); break;
  }
  if (exitCode == STILL_ACTIVE) exitCode = dialog.process().waitForExit(10000);
  EXPECT_EQ(exitCode, 0u);
  if (keepsTheChanges(GetParam())) {
    EXPECT_EQ(stored::integer(numberOf(&GlyphRainSettings::sparks)), static_cast<DWORD>(!kDefaults.sparks));
    EXPECT_EQ(stored::integer(numberOf(&GlyphRainSettings::density)), 777u);
    EXPECT_EQ(stored::integer(numberOf(&GlyphRainSettings::glyphMode3D)), 2u);
  } else {
    // Only the opening count was written.
    EXPECT_EQ(stored::valueNames(), std::vector<std::string>{valueName(0, kDialogOpenCountNumber)});
  }
}

INSTANTIATE_TEST_SUITE_P(Ways, LeavingWithoutOk,
                         ::testing::Values(WayOut::CancelButton, WayOut::EnterInEditBox, WayOut::EnterInList,
                                           WayOut::EnterOnCheckBox, WayOut::Escape, WayOut::CloseBox),
                         wayOutName);

// Plants values of both tables, changes some more in the dialog and presses the button. The
// effect's options have to fall back to their defaults, while the framework's stay as stored, on
// the pages and in the store after OK.
TEST_F(ConfigDialogTest, ResetToDefaultsRestoresOnlyTheGlyphOptions) {
  stored::putInteger(numberOf(&GlyphRainSettings::characterSet), 4);
  stored::putInteger(numberOf(&GlyphRainSettings::backgroundNoise), 0);
  stored::putText(numberOf(&GlyphRainSettings::messageLine1), "Stored line");
  stored::putInteger(numberOf(&SaverFramework::showDateTime), 1);
  stored::putText(numberOf(&SaverFramework::musicPath), "C:\\music\\rain.m3u");
  ConfigDialog dialog;
  ASSERT_TRUE(dialog.ready());
  HWND glyph = dialog.glyphPage();
  EXPECT_EQ(selectionOf(glyph, IDC_CHARACTER_SET), 4);
  EXPECT_EQ(checkOf(glyph, IDC_BACKGROUND_NOISE), 0);
  EXPECT_EQ(itemTextOf(glyph, IDC_MESSAGE_LINE_1), "Stored line");
  // Position 20 is a speed of -80, far from the default, so the return to 110 below can only come
  // from the reset.
  moveSlider(glyph, IDC_ZOOM_SPEED_SLIDER, 20);
  pickColour(dialog, IDC_BASE_COLOR_SWATCH, 1, 2, 3);

  // The button is the one on the glyph options page, yet the base colour picked on the looks page
  // is expected back at its default in the store: one press resets the effect's settings on both
  // pages.
  click(glyph, IDC_RESET_TO_DEFAULTS);
  EXPECT_EQ(selectionOf(glyph, IDC_CHARACTER_SET), kDefaults.characterSet);
  EXPECT_EQ(checkOf(glyph, IDC_BACKGROUND_NOISE), kDefaults.backgroundNoise);
  EXPECT_EQ(itemTextOf(glyph, IDC_MESSAGE_LINE_1), kDefaults.messageLine1);
  EXPECT_EQ(sliderPositionOf(glyph, IDC_ZOOM_SPEED_SLIDER), 110);
  EXPECT_EQ(itemTextOf(glyph, IDC_ZOOM_SPEED_READ_OUT), "10");
  // The date and the music path belong to the framework's settings and must come through the reset
  // unchanged.
  EXPECT_EQ(checkOf(dialog.screenPage(), IDC_SHOW_DATE_TIME), 1);
  EXPECT_EQ(itemTextOf(dialog.musicPage(), IDC_MUSIC_PATH), "C:\\music\\rain.m3u");

  ASSERT_EQ(dialog.pressOk(), 0u);
  EXPECT_EQ(stored::integer(numberOf(&GlyphRainSettings::characterSet)), static_cast<DWORD>(kDefaults.characterSet));
  EXPECT_EQ(stored::integer(numberOf(&GlyphRainSettings::backgroundNoise)), static_cast<DWORD>(kDefaults.backgroundNoise));
  EXPECT_EQ(stored::text(numberOf(&GlyphRainSettings::messageLine1)), kDefaults.messageLine1);
  EXPECT_EQ(stored::real(numberOf(&GlyphRainSettings::zoomSpeed)), kDefaults.zoomSpeed);
  EXPECT_EQ(stored::integer(numberOf(&GlyphRainSettings::baseColor)), kDefaults.baseColor);
  EXPECT_EQ(stored::integer(numberOf(&SaverFramework::showDateTime)), 1u);
  EXPECT_EQ(stored::text(numberOf(&SaverFramework::musicPath)), "C:\\music\\rain.m3u");
}

TEST_F(ConfigDialogTest, SliderLeftEndsStoreTheirSmallestValues) {
  ConfigDialog dialog;
  ASSERT_TRUE(dialog.ready());
  HWND glyph = dialog.glyphPage();
  moveSlider(glyph, IDC_ZOOM_SPEED_SLIDER, 0);
  // 0 lies below this slider's lowest position, 1, so the thumb ends at 1 and the read-out at
  // 0.10. The zoom slider does have a position 0, which is -100.
  moveSlider(glyph, IDC_FALL_SPEED_SLIDER, 0);
  EXPECT_EQ(itemTextOf(glyph, IDC_ZOOM_SPEED_READ_OUT), "-100");
  EXPECT_EQ(itemTextOf(glyph, IDC_FALL_SPEED_READ_OUT), "0.10");
  ASSERT_EQ(dialog.pressOk(), 0u);
  EXPECT_EQ(stored::real(numberOf(&GlyphRainSettings::zoomSpeed)), kZoomSpeedRange.minimum);
  EXPECT_EQ(stored::real(numberOf(&GlyphRainSettings::fallSpeed)), kFallSpeedRange.minimum);
}

// Stored values a thumb cannot show stand at the nearest end, read as that end,
// and stay as stored when another slider is moved.
TEST_F(ConfigDialogTest, SlidersShowOutOfRangeValuesAtTheirEndsAndKeepThemWhenAnotherMoves) {
  // Not a number has no place on the slider, and 50 lies beyond the 10.00 at its right end. The
  // first is expected at the left end and the second at the right.
  stored::putReal(numberOf(&GlyphRainSettings::zoomSpeed), std::nanf(""));
  stored::putReal(numberOf(&GlyphRainSettings::fallSpeed), 50.0f);
  ConfigDialog dialog;
  ASSERT_TRUE(dialog.ready());
  HWND glyph = dialog.glyphPage();
  EXPECT_EQ(sliderPositionOf(glyph, IDC_ZOOM_SPEED_SLIDER), 0);
  EXPECT_EQ(itemTextOf(glyph, IDC_ZOOM_SPEED_READ_OUT), "-100");
  EXPECT_EQ(sliderPositionOf(glyph, IDC_FALL_SPEED_SLIDER), 100);
  EXPECT_EQ(itemTextOf(glyph, IDC_FALL_SPEED_READ_OUT), "10.00");
  // Moving one slider must write only its own setting. Were the others read back from their
  // thumbs, the store would end up with -100 and 10 in place of the planted values.
  moveSlider(glyph, IDC_DENSITY_SLIDER, 2000);
  EXPECT_EQ(itemTextOf(glyph, IDC_DENSITY_READ_OUT), "2000");
  ASSERT_EQ(dialog.pressOk(), 0u);
  EXPECT_EQ(stored::integer(numberOf(&GlyphRainSettings::density)), 2000u);
  const std::optional<float> zoom = stored::real(numberOf(&GlyphRainSettings::zoomSpeed));
  ASSERT_TRUE(zoom.has_value());
  // Not a number is unequal even to itself, so an equality check could not pass here.
  EXPECT_TRUE(std::isnan(*zoom)) << *zoom;
  EXPECT_EQ(stored::real(numberOf(&GlyphRainSettings::fallSpeed)), 50.0f);
}

TEST_F(ConfigDialogTest, ANewerVersionIsAnnouncedOnceAndNamedInTheVersionLabel) {
  // Stored with a leading "v", which the notice must drop: its text reads "version 2.5" and not
  // "version v2.5".
  stored::putText(numberOf(&SaverFramework::latestVersion), "v2.5");
  {
    ConfigDialog dialog(false);  // the notice holds the setup up
    // The notice is recognised by its No button, an id the Settings dialog is not expected to
    // carry.
    HWND notice = dialog.waitForOtherDialog(IDNO, 10000);
    ASSERT_NE(notice, nullptr) << "no new-version notice";
    EXPECT_EQ(textOf(notice), plainText(texts::kNewVersionCaption));
    // Over the Settings dialog, shown and set up, and naming the version once.
    HWND owner = GetWindow(notice, GW_OWNER);
    EXPECT_TRUE(owner && GetDlgItem(owner, IDC_TABS) && IsWindowVisible(owner)) << "the notice stands alone";
    std::string noticeText;
    // Picks out the child window that carries the message, as the buttons' captions do not contain
    // the word. Should none have it, the text stays empty and the check below fails.
    for (HWND child = GetWindow(notice, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
      if (textOf(child).find("version") != std::string::npos) noticeText = textOf(child);
    EXPECT_NE(noticeText.find("version 2.5 "), std::string::npos) << noticeText;
    EXPECT_EQ(noticeText.find("version v2.5"), std::string::npos) << noticeText;
    // Read while the notice is still open: the version is marked as announced when the notice
    // appears and not when it is answered.
    EXPECT_EQ(stored::text(numberOf(&SaverFramework::notifiedVersion)), "v2.5");
    // The value has a fixed size: "v2.5" with its terminator is 5 bytes, yet 32 are stored.
    EXPECT_EQ(stored::size(numberOf(&SaverFramework::notifiedVersion)), 32u);
    PostMessageA(GetDlgItem(notice, IDNO), BM_CLICK, 0, 0);
    // The setup goes on only after the notice is answered, so the label may be read from here on.
    ASSERT_TRUE(dialog.waitForSetup());
    EXPECT_EQ(itemTextOf(dialog.dialog(), IDC_VERSION_LABEL), plainText(texts::kNewVersionLabel));
    EXPECT_EQ(dialog.pressCancel(), 0u);
  }
  ConfigDialog again;
  ASSERT_TRUE(again.ready());
  // No waiting is needed: a notice would have held up the setup, and ready() has just said that
  // the setup is complete.
  EXPECT_EQ(again.waitForOtherDialog(IDNO, 0), nullptr) << "the same version was announced twice";
  EXPECT_EQ(itemTextOf(again.dialog(), IDC_VERSION_LABEL), plainText(texts::kNewVersionLabel));
  EXPECT_EQ(stored::integer(kDialogOpenCountNumber), 2u);
  EXPECT_EQ(again.pressCancel(), 0u);
}

}  // namespace

namespace {

struct TipCase {
  int page;  // tab index
  int id;
  std::string text;
};

// Gathers the expected tips from the two settings tables, so a new row with a tooltip is checked
// without an edit here, and adds by hand those of the buttons that belong to no row. The second
// half follows the delay times of one tooltip as Help is asked for and ended.
TEST_F(ConfigDialogTest, ControlsCarryTheirTooltipsAndTheHelpButtonShowsThemAtOnce) {
  ConfigDialog dialog;
  ASSERT_TRUE(dialog.ready());
  const HWND pages[] = {dialog.glyphPage(), dialog.looksPage(), dialog.musicPage(), dialog.screenPage(),
                        dialog.aboutPage()};
  // Every row's control with its row's tooltip (the glyph options and looks
  // pages show the effect's rows, the screen options page the framework's),
  // then the buttons that are no setting.
  std::vector<TipCase> tips;
  for (const GlyphRainSetting& row : glyphRainSettingsTable()) {
    if (!row.control.tooltip) continue;
    // The table does not say which of the effect's two pages holds a row's control. Page 0 is
    // tried first, page 1 is assumed otherwise, and the next line makes sure that the control is
    // really there.
    const int page = GetDlgItem(pages[0], row.control.id) ? 0 : 1;
    EXPECT_NE(GetDlgItem(pages[page], row.control.id), nullptr) << "control " << row.control.id << " on neither page";
    tips.push_back({page, row.control.id, plainText(row.control.tooltip)});
  }
  for (const FrameworkSetting& row : frameworkSettings())
    if (row.control.tooltip) tips.push_back({3, row.control.id, plainText(row.control.tooltip)});
  tips.insert(tips.end(), {
                              {0, IDC_RESET_TO_DEFAULTS, plainText(texts::kTipResetToDefaults)},
                              {1, IDC_RESET_TO_DEFAULTS, plainText(texts::kTipResetToDefaults)},
                              {0, IDC_CHOOSE_PICTURE, plainText(texts::kTipChoosePicture)},
                              {0, IDC_CHOOSE_FONT, plainText(texts::kTipChooseFont)},
                              {2, IDC_MUSIC_PATH, plainText(texts::kTipMusicPath)},
                              {2, IDC_BROWSE_MUSIC, plainText(texts::kTipBrowseMusic)},
                              {2, IDC_CLEAR_MUSIC, plainText(texts::kTipClearMusic)},
                              {4, IDC_EMAIL_BUTTON, plainText(texts::kTipEmailButton)},
                          });
  // Guards against tables that yield few or no tips, with which the loop below would pass without
  // checking much.
  ASSERT_GE(tips.size(), 46u) << "the controls with a tooltip today; later ones add to them";
  for (const TipCase& tip : tips) {
    HWND control = GetDlgItem(pages[tip.page], tip.id);
    HWND tooltip = tooltipOf(control);
    ASSERT_TRUE(IsWindow(tooltip)) << "control " << tip.id;
    EXPECT_EQ(dialog.tooltipText(tooltip, control), tip.text) << "control " << tip.id;
    // 300 pixels at 96 DPI, scaled with the monitor.
    const UINT dpi = GetDpiForWindow(control) ? GetDpiForWindow(control) : 96;
    // At 144 DPI, for example, the width has to be 300 * 144 / 96 = 450 pixels. When Windows gives
    // no DPI for the window, 96 is used and the width stays 300.
    EXPECT_EQ(SendMessageA(tooltip, TTM_GETMAXTIPWIDTH, 0, 0), MulDiv(300, static_cast<int>(dpi), 96))
        << "control " << tip.id;
    EXPECT_EQ(SendMessageA(tooltip, TTM_GETDELAYTIME, TTDT_AUTOPOP, 0), 30000) << "control " << tip.id;
  }
  for (int id : {IDOK, IDCANCEL}) {
    HWND button = GetDlgItem(dialog.dialog(), id);
    EXPECT_EQ(dialog.tooltipText(tooltipOf(button), button),
              id == IDOK ? plainText(texts::kTipOk) : plainText(texts::kTipCancel));
  }

  // Help on the density slider shows its tip without delay; the next key press puts the delays back.
  HWND slider = GetDlgItem(dialog.glyphPage(), IDC_DENSITY_SLIDER);
  HWND tooltip = tooltipOf(slider);
  const LRESULT usualDelay = SendMessageA(tooltip, TTM_GETDELAYTIME, TTDT_INITIAL, 0);
  // The usual delay has to be above 0, or the 0 that Help sets could not be told from it.
  ASSERT_GT(usualDelay, 0);
  dialog.requestHelp(dialog.glyphPage(), slider);
  EXPECT_EQ(SendMessageA(tooltip, TTM_GETDELAYTIME, TTDT_INITIAL, 0), 0);
  EXPECT_EQ(SendMessageA(tooltip, TTM_GETDELAYTIME, TTDT_RESHOW, 0), 0);
  // Sent and not posted, so the page has dealt with the key before the next line reads the delay.
  SendMessageA(dialog.glyphPage(), WM_KEYDOWN, 'A', 1);
  EXPECT_EQ(SendMessageA(tooltip, TTM_GETDELAYTIME, TTDT_INITIAL, 0), usualDelay);
  EXPECT_EQ(SendMessageA(tooltip, TTM_GETDELAYTIME, TTDT_AUTOPOP, 0), 30000);
  // A mouse move away from the control restores them too; one over it does not.
  RECT area{};
  GetWindowRect(slider, &area);
  dialog.requestHelp(dialog.glyphPage(), slider);
  // Both mouse messages below carry the same coordinates, 0 and 0. What tells them apart is where
  // the cursor really is, so it has to be moved before each message is sent.
  moveCursorTo((area.left + area.right) / 2, (area.top + area.bottom) / 2);
  SendMessageA(dialog.glyphPage(), WM_MOUSEMOVE, 0, 0);
  EXPECT_EQ(SendMessageA(tooltip, TTM_GETDELAYTIME, TTDT_INITIAL, 0), 0);
  moveCursorTo(area.left, area.bottom + 40);
  SendMessageA(dialog.glyphPage(), WM_MOUSEMOVE, 0, 0);
  EXPECT_EQ(SendMessageA(tooltip, TTM_GETDELAYTIME, TTDT_INITIAL, 0), usualDelay);
  EXPECT_EQ(dialog.pressCancel(), 0u);
}

}  // namespace

namespace {

TEST_F(ConfigDialogTest, StoredValuesWithoutAControlOrOutOfRangeAreSavedBackUnchanged) {
  // Three values that the dialog cannot show properly: one whose check box is hidden, one that
  // matches no entry of its list, and one with no control to change it. OK has to write each back
  // as it found it.
  stored::putInteger(numberOf(&SaverFramework::blendOnClose), 1);
  stored::putInteger(numberOf(&SaverFramework::targetFrameRate), 9);
  stored::putInteger(numberOf(&SaverFramework::noVersionNotice), 1);
  ConfigDialog dialog;
  ASSERT_TRUE(dialog.ready());
  HWND screen = dialog.screenPage();
  dialog.selectTab(3);
  // No entry fits the stored 9, so the list has no selection, which reads as -1.
  EXPECT_EQ(selectionOf(screen, IDC_TARGET_FRAME_RATE), -1);
  // The list tells the page about focus and opening too; none of that is a choice.
  for (WORD notification : {CBN_SETFOCUS, CBN_DROPDOWN, CBN_CLOSEUP, CBN_KILLFOCUS})
    SendMessageA(screen, WM_COMMAND, MAKEWPARAM(IDC_TARGET_FRAME_RATE, notification),
                 reinterpret_cast<LPARAM>(GetDlgItem(screen, IDC_TARGET_FRAME_RATE)));
  // Had the page taken one of those notifications for a choice, it would have read the empty
  // selection, and the stored 9 would have been lost with this OK.
  ASSERT_EQ(dialog.pressOk(), 0u);
  EXPECT_EQ(stored::integer(numberOf(&SaverFramework::blendOnClose)), 1u);
  EXPECT_EQ(stored::integer(numberOf(&SaverFramework::targetFrameRate)), 9u);
  EXPECT_EQ(stored::integer(numberOf(&SaverFramework::noVersionNotice)), 1u);
}

// Every text of both tables planted longer than its field (a Unicode one as
// UTF-8 signs of three bytes): the boxes show as much as fits, and OK stores
// each back byte for byte; a box the user changed stores its new text.
struct PlantedText {
  int number;
  bool unicode;
  int capacity;
  std::string bytes;  // as stored, terminator included
};

std::vector<PlantedText> plantEveryTextTooLong() {
  // The two objects serve only to ask each row for its target, which tells the kind, the encoding
  // and the capacity of its field. Their contents are not changed; the planted texts go straight
  // to the store.
  SaverFramework saver(machineServices());
  GlyphRainSettings settings;
  std::vector<PlantedText> planted;
  auto plant = [&](int number, const ValueTarget& target) {
    // Numbers, switches and colours have no length to exceed, so only text rows are planted.
    if (target.kind != ValueTarget::Kind::Text) return;
    std::string text;
    if (target.unicode) {
      while (text.size() < 1000) text += "\xE9\x9B\xA8";  // one sign, three bytes
    } else {
      // The letters run on from a start that depends on the number, 3 beginning with D and 4 with
      // E, so two neighbouring values that got mixed up would show.
      for (int k = 0; k < 1000; ++k) text.push_back(static_cast<char>('A' + (k + number) % 26));
    }
    // The terminator is part of what is stored and compared: 1001 bytes for a plain text, and 1003
    // for a Unicode one, whose 334 signs of three bytes first pass 1000 at 1002.
    text.push_back('\0');
    stored::putBytes(number, target.unicode ? REG_BINARY : REG_SZ, text);
    planted.push_back({number, target.unicode, target.capacity, text});
  };
  for (const FrameworkSetting& row : frameworkSettings()) plant(row.number, row.target(saver));
  for (const GlyphRainSetting& row : glyphRainSettingsTable()) plant(row.number, row.target(settings));
  return planted;
}

// The first `length` bytes of what was planted under the number.
std::string plantedStart(const std::vector<PlantedText>& planted, int number, std::size_t length) {
  for (const PlantedText& text : planted)
    if (text.number == number) return text.bytes.substr(0, length);
  // An ASSERT cannot be used in a function that returns a value, so the failure is recorded and an
  // empty text handed back; the test goes on.
  ADD_FAILURE() << "nothing planted under " << number;
  return {};
}

TEST_F(ConfigDialogTest, TextsTooLongForTheirFieldsShowTheirStartAndOkStoresThemWhole) {
  const std::vector<PlantedText> planted = plantEveryTextTooLong();
  ASSERT_GE(planted.size(), 8u) << "music, two versions, two message lines, picture, face and signs";
  {
    ConfigDialog dialog;
    ASSERT_TRUE(dialog.ready());
    HWND glyph = dialog.glyphPage();
    // One place of the field is kept for the terminator.
    const std::size_t lineLength = GlyphRainSettings::kTextCapacity - 1;
    EXPECT_EQ(itemTextOf(glyph, IDC_MESSAGE_LINE_1), plantedStart(planted, numberOf(&GlyphRainSettings::messageLine1), lineLength));
    EXPECT_EQ(itemTextOf(glyph, IDC_MESSAGE_LINE_2), plantedStart(planted, numberOf(&GlyphRainSettings::messageLine2), lineLength));
    // The field holds whole signs only, so the division drops a remainder: 100 bytes, say, would
    // take 33 signs of three bytes and no part of a 34th.
    EXPECT_EQ(wideItemTextOf(glyph, IDC_FONT_SIGNS), std::wstring((GlyphRainSettings::kFontSignsCapacity - 1) / 3, L'\x96E8'))
        << "the signs the field holds (a run uses the first 96)";
    // The music path is measured with the message lines' length, so this expects its field to have
    // the same capacity as theirs.
    EXPECT_EQ(itemTextOf(dialog.musicPage(), IDC_MUSIC_PATH),
              plantedStart(planted, numberOf(&SaverFramework::musicPath), lineLength));
    ASSERT_EQ(dialog.pressOk(), 0u);
  }
  for (const PlantedText& text : planted) {
    SCOPED_TRACE(text.number);
    // The whole value is compared, terminator included, so a text cut to its field's length on the
    // way through the dialog fails here.
    EXPECT_EQ(stored::bytes(text.number), std::vector<unsigned char>(text.bytes.begin(), text.bytes.end()));
  }

  // The second half changes one box. Only that value may be replaced, by the new text and with
  // nothing left over from the long one; the others must come through a second OK whole.
  ConfigDialog dialog;
  ASSERT_TRUE(dialog.ready());
  typeText(dialog.glyphPage(), IDC_MESSAGE_LINE_1, "Changed");
  ASSERT_EQ(dialog.pressOk(), 0u);
  const int changed = numberOf(&GlyphRainSettings::messageLine1);
  EXPECT_EQ(stored::text(changed), "Changed");
  for (const PlantedText& text : planted) {
    if (text.number == changed) continue;
    SCOPED_TRACE(text.number);
    EXPECT_EQ(stored::bytes(text.number), std::vector<unsigned char>(text.bytes.begin(), text.bytes.end()));
  }
}

TEST_F(ConfigDialogTest, WithTheNoticeSwitchedOffANewerVersionOnlyChangesTheLabel) {
  stored::putText(numberOf(&SaverFramework::latestVersion), "v2.5");
  stored::putInteger(numberOf(&SaverFramework::noVersionNotice), 1);
  ConfigDialog dialog;
  ASSERT_TRUE(dialog.ready());
  // ready() has seen the setup through, which a notice would have held up, so one look without
  // waiting is enough.
  EXPECT_EQ(dialog.waitForOtherDialog(IDNO, 0), nullptr);
  EXPECT_EQ(itemTextOf(dialog.dialog(), IDC_VERSION_LABEL), plainText(texts::kNewVersionLabel));
  // The value must not exist at all. No announcement was made, so none may be recorded.
  EXPECT_EQ(stored::text(numberOf(&SaverFramework::notifiedVersion)), std::nullopt);
  EXPECT_EQ(dialog.pressCancel(), 0u);
}

}  // namespace

namespace {

COLORREF screenPixel(int x, int y) {
  // The device context of the whole screen gives what the user sees, with coordinates that match
  // GetWindowRect. A window lying over the spot would be read in place of the dialog. The context
  // is released on each call, since the callers poll.
  HDC screen = GetDC(nullptr);
  const COLORREF pixel = GetPixel(screen, x, y);
  ReleaseDC(nullptr, screen);
  return pixel;
}

// The screen pixel once it shows `expected`, or what it shows after `timeoutMs`:
// painting happens on the dialog's own thread, after the message that caused it.
COLORREF screenPixelOnceItShows(int x, int y, COLORREF expected, DWORD timeoutMs) {
  // The last pixel read is returned even after the time is up, so the caller's comparison fails
  // with the colour that was really there. With the right colour already showing, the loop does
  // not sleep at all.
  const DWORD start = GetTickCount();
  COLORREF pixel = screenPixel(x, y);
  while (pixel != expected && GetTickCount() - start < timeoutMs) {
    Sleep(20);
    pixel = screenPixel(x, y);
  }
  return pixel;
}

TEST_F(ConfigDialogTest, PickingAColourRepaintsItsSwatchAtOnce) {
  ConfigDialog dialog;
  ASSERT_TRUE(dialog.ready());
  dialog.selectTab(1);
  // Taken after the page is shown, in screen coordinates; the dialog is not moved afterwards, so
  // the spot stays valid for the whole test.
  RECT swatch{};
  GetWindowRect(GetDlgItem(dialog.looksPage(), IDC_NOISE_COLOR_SWATCH), &swatch);
  const int middleX = (swatch.left + swatch.right) / 2, middleY = (swatch.top + swatch.bottom) / 2;
  // The page paints once it is shown; wait for that first.
  ASSERT_EQ(screenPixelOnceItShows(middleX, middleY, kDefaults.noiseColor, 10000), kDefaults.noiseColor);
  pickColour(dialog, IDC_NOISE_COLOR_SWATCH, 200, 40, 60);
  // Nothing is done to the page after the pick, neither a tab change nor a click, so the new
  // colour can only appear if the swatch is repainted for it.
  EXPECT_EQ(screenPixelOnceItShows(middleX, middleY, RGB(200, 40, 60), 5000), RGB(200, 40, 60));
  // The frame looks like the frame of a swatch that was not changed.
  RECT other{};
  GetWindowRect(GetDlgItem(dialog.looksPage(), IDC_BASE_COLOR_SWATCH), &other);
  // The leftmost pixel at half height belongs to the frame. Comparing it with the same spot on
  // another swatch avoids writing down a colour that depends on the system's theme.
  EXPECT_EQ(screenPixel(swatch.left, middleY), screenPixel(other.left, (other.top + other.bottom) / 2))
      << "the swatch lost its frame";
  EXPECT_EQ(dialog.pressCancel(), 0u);
}

}  // namespace

namespace {

// The swatch's middle pixel on the screen, once it shows the colour (0x00BBGGRR).
COLORREF swatchOnceItShows(HWND page, int id, COLORREF expected) {
  RECT swatch{};
  GetWindowRect(GetDlgItem(page, id), &swatch);
  return screenPixelOnceItShows((swatch.left + swatch.right) / 2, (swatch.top + swatch.bottom) / 2, expected, 5000);
}

// A theme sets the four swatches; changing one makes the theme Custom and the
// others stay; OK stores the index and the colours; Reset to Defaults gives Classic.
TEST_F(ConfigDialogTest, AThemeSetsTheFourColoursAndChangingOneMakesItCustom) {
  ConfigDialog dialog;
  ASSERT_TRUE(dialog.ready());
  dialog.selectTab(1);
  HWND glyph = dialog.looksPage();
  EXPECT_EQ(selectionOf(glyph, IDC_COLOR_THEME), kClassicTheme);
  // Custom has to be the last entry, so its index is one less than the number of entries.
  ASSERT_EQ(SendDlgItemMessageA(glyph, IDC_COLOR_THEME, CB_GETCOUNT, 0, 0), kCustomTheme + 1);
  EXPECT_EQ(listTextOf(glyph, IDC_COLOR_THEME, kIceBlueTheme), "Ice blue");
  EXPECT_EQ(listTextOf(glyph, IDC_COLOR_THEME, kCustomTheme), "Custom");

  // The expected colours are taken from the theme table itself, so a theme may be recoloured
  // without an edit here.
  const ThemeColors& violet = *themeColors(kVioletTheme);
  chooseListEntry(glyph, IDC_COLOR_THEME, kVioletTheme, CBN_SELENDOK);
  EXPECT_EQ(swatchOnceItShows(glyph, IDC_BACKGROUND_COLOR_SWATCH, violet.background), violet.background);
  EXPECT_EQ(swatchOnceItShows(glyph, IDC_NOISE_COLOR_SWATCH, violet.noise), violet.noise);
  EXPECT_EQ(swatchOnceItShows(glyph, IDC_BASE_COLOR_SWATCH, violet.base), violet.base);
  EXPECT_EQ(swatchOnceItShows(glyph, IDC_HIGHLIGHT_COLOR_SWATCH, violet.highlight), violet.highlight);
  EXPECT_EQ(selectionOf(glyph, IDC_COLOR_THEME), kVioletTheme);

  pickColour(dialog, IDC_BASE_COLOR_SWATCH, 10, 200, 30);
  EXPECT_EQ(selectionOf(glyph, IDC_COLOR_THEME), kCustomTheme);
  ASSERT_EQ(dialog.pressOk(), 0u);
  EXPECT_EQ(stored::integer(numberOf(&GlyphRainSettings::colorTheme)), static_cast<DWORD>(kCustomTheme));
  // Blue 30 is 1E, green 200 is C8 and red 10 is 0A, in the order 0x00BBGGRR.
  EXPECT_EQ(stored::integer(numberOf(&GlyphRainSettings::baseColor)), 0x001EC80Au);  // red 10, green 200, blue 30
  // The colours that were not picked keep the values the violet theme gave them, although the
  // theme is now stored as Custom.
  EXPECT_EQ(stored::integer(numberOf(&GlyphRainSettings::highlightColor)), violet.highlight);
  EXPECT_EQ(stored::integer(numberOf(&GlyphRainSettings::backgroundColor)), violet.background);

  // Opens on the stored Custom index and colours and goes on from there: first a theme over the
  // custom colour, then the reset over the theme.
  ConfigDialog again;
  ASSERT_TRUE(again.ready());
  again.selectTab(1);
  EXPECT_EQ(selectionOf(again.looksPage(), IDC_COLOR_THEME), kCustomTheme);
  // Picking a theme again overrides the custom colour.
  chooseListEntry(again.looksPage(), IDC_COLOR_THEME, kAmberTheme, CBN_SELENDOK);
  EXPECT_EQ(swatchOnceItShows(again.looksPage(), IDC_BASE_COLOR_SWATCH, themeColors(kAmberTheme)->base),
            themeColors(kAmberTheme)->base);
  click(again.looksPage(), IDC_RESET_TO_DEFAULTS);
  EXPECT_EQ(selectionOf(again.looksPage(), IDC_COLOR_THEME), kClassicTheme);
  EXPECT_EQ(swatchOnceItShows(again.looksPage(), IDC_BASE_COLOR_SWATCH, kDefaults.baseColor), kDefaults.baseColor);
  ASSERT_EQ(again.pressOk(), 0u);
  EXPECT_EQ(stored::integer(numberOf(&GlyphRainSettings::colorTheme)), static_cast<DWORD>(kClassicTheme));
  EXPECT_EQ(stored::integer(numberOf(&GlyphRainSettings::baseColor)), kDefaults.baseColor);
}

// The sample under the colours follows the theme: its corner shows the background colour.
TEST_F(ConfigDialogTest, TheSampleShowsTheChosenColours) {
  ConfigDialog dialog;
  ASSERT_TRUE(dialog.ready());
  HWND glyph = dialog.glyphPage();
  RECT sample{};
  GetWindowRect(GetDlgItem(glyph, IDC_GLYPH_SAMPLE), &sample);
  // Two pixels in from the corner lies past the edge of the sample, where only its background is
  // expected and no sign.
  const int x = sample.left + 2, y = sample.top + 2;
  EXPECT_EQ(screenPixelOnceItShows(x, y, kDefaults.backgroundColor, 10000), kDefaults.backgroundColor);
  // The theme on the looks page, whose own sample takes it, and the glyph options page's after it.
  dialog.selectTab(1);
  chooseListEntry(dialog.looksPage(), IDC_COLOR_THEME, kCrimsonTheme, CBN_SELENDOK);
  RECT looksSample{};
  // Both pages have a sample under the same id, so the page handed to GetDlgItem decides which of
  // them is measured.
  GetWindowRect(GetDlgItem(dialog.looksPage(), IDC_GLYPH_SAMPLE), &looksSample);
  EXPECT_EQ(screenPixelOnceItShows(looksSample.left + 2, looksSample.top + 2, themeColors(kCrimsonTheme)->background, 5000),
            themeColors(kCrimsonTheme)->background);
  // The first page's coordinates from the start of the test are used again, which works because
  // the dialog has not moved.
  dialog.selectTab(0);
  EXPECT_EQ(screenPixelOnceItShows(x, y, themeColors(kCrimsonTheme)->background, 5000),
            themeColors(kCrimsonTheme)->background);
  // Somewhere in the sample, the signs: pixels brighter than the background.
  HDC screen = GetDC(nullptr);
  // Counts pixels by their red part alone, as the theme chosen is the crimson one. More than 40
  // have to be lit, so a few stray bright pixels do not pass for signs; another theme here would
  // need another measure.
  int lit = 0;
  for (int py = sample.top + 1; py < sample.bottom - 1; ++py)
    for (int px = sample.left + 1; px < sample.right - 1; ++px)
      if (GetRValue(GetPixel(screen, px, py)) > 120) ++lit;
  ReleaseDC(nullptr, screen);
  EXPECT_GT(lit, 40);
  EXPECT_EQ(dialog.pressCancel(), 0u);
}

}  // namespace
