// The character set "Font...", worked like a user would: the set chosen in the
// real dialog, a face picked in the system's font chooser, a text of Greek and
// Cyrillic signs typed and the signs mirrored, OK pressed; then full-screen
// runs of the real rain, whose glyph texture and still frames are read back
// from OpenGL and compared with what that face, text and mirroring draw and
// what others do.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "base/UnicodeText.h"
#include "effect/FontSigns.h"
#include "effect/GlyphCells.h"
#include "effect/GlyphRainSettings.h"
#include "shell/DialogIds.h"
#include "support/CapturedPicture.h"
#include "support/CapturedProcess.h"
#include "support/ConfigDialogDriver.h"
#include "support/SaverProcess.h"
#include "support/SettingNumbers.h"

using namespace wine_test;

namespace {

// A face with Greek and Cyrillic signs that Wine's font chooser lists: Wine
// offers the machine's fonts (those scripts/install-deps.sh installs) and not
// the few it carries itself, which its chooser leaves out.
constexpr wchar_t kShippedFace[] = L"DejaVu Sans";
// Signs of two scripts that a Latin font lacks, some of them (Я, Ж, Ψ, λ)
// unlike themselves when mirrored.
const std::u16string kSigns = u"ЯЖДЛΨλΩΣБФ";

class FontSetTest : public ::testing::Test {
 protected:
  void SetUp() override { deleteSettingsKey(); }
  void TearDown() override { deleteSettingsKey(); }
};

struct Gray {
  int width = 0;
  int height = 0;
  std::vector<unsigned char> values;
};

Gray readPgm(const std::string& path) {
  Gray picture;
  FILE* file = std::fopen(path.c_str(), "rb");
  if (!file) return picture;
  if (std::fscanf(file, "P5 %d %d 255", &picture.width, &picture.height) == 2 && std::fgetc(file) == '\n' &&
      picture.width > 0 && picture.height > 0 && picture.width <= 4096 && picture.height <= 4096) {
    picture.values.resize(static_cast<std::size_t>(picture.width) * picture.height);
    if (std::fread(picture.values.data(), 1, picture.values.size(), file) != picture.values.size()) picture.values.clear();
  }
  std::fclose(file);
  return picture;
}

// What the font machinery draws for a face, top row first like the read-back.
Gray drawnAlpha(const FontChoice& font, bool mirrored) {
  Texture texture;
  std::vector<Shape> outlines;
  Gray picture;
  if (!drawFontSigns(font, codePointsOfUtf16(kSigns), mirrored, texture, outlines)) return picture;
  picture.width = texture.width();
  picture.height = texture.height();
  for (int y = texture.height() - 1; y >= 0; --y)
    for (int x = 0; x < texture.width(); ++x)
      picture.values.push_back(texture.pixels()[(static_cast<std::size_t>(y) * texture.width() + x) * 4 + 3]);
  return picture;
}

// Pixels that differ by more than a tenth of the range.
std::size_t differingPixels(const Gray& a, const Gray& b) {
  std::size_t count = 0;
  for (std::size_t i = 0; i < a.values.size() && i < b.values.size(); ++i)
    if (std::abs(a.values[i] - b.values[i]) > 25) ++count;
  return count;
}

// Lit texels of cell k.
int inkOfCell(const Gray& picture, int cell) {
  const double cellWidth = picture.width / double(kGlyphCellColumns), cellHeight = picture.height / double(kGlyphCellRows);
  int ink = 0;
  for (int y = int(cell / kGlyphCellColumns * cellHeight); y < int((cell / kGlyphCellColumns + 1) * cellHeight); ++y)
    for (int x = int(cell % kGlyphCellColumns * cellWidth); x < int((cell % kGlyphCellColumns + 1) * cellWidth); ++x)
      if (picture.values[static_cast<std::size_t>(y) * picture.width + x] > 128) ++ink;
  return ink;
}

void pickFace(ConfigDialog& dialog, const std::wstring& face) {
  postClick(dialog.glyphPage(), IDC_CHOOSE_FONT);
  constexpr int kFaceList = 0x470;  // the font chooser's face box (cmb1)
  HWND chooser = dialog.waitForOtherDialog(kFaceList, 10000);
  ASSERT_NE(chooser, nullptr) << "the font chooser did not open";
  HWND list = GetDlgItem(chooser, kFaceList);
  const LRESULT count = SendMessageW(list, CB_GETCOUNT, 0, 0);
  LRESULT found = -1;
  for (LRESULT i = 0; i < count && found < 0; ++i) {
    wchar_t name[LF_FACESIZE + 1] = {};
    if (SendMessageW(list, CB_GETLBTEXTLEN, i, 0) <= LF_FACESIZE) SendMessageW(list, CB_GETLBTEXT, i, reinterpret_cast<LPARAM>(name));
    if (face == name) found = i;
  }
  ASSERT_GE(found, 0) << "the chooser does not list the face";
  SendMessageW(list, CB_SETCURSEL, found, 0);
  SendMessageW(chooser, WM_COMMAND, MAKEWPARAM(kFaceList, CBN_SELCHANGE), reinterpret_cast<LPARAM>(list));
  PostMessageA(GetDlgItem(chooser, IDOK), BM_CLICK, 0, 0);
  const DWORD start = GetTickCount();
  while (IsWindow(chooser) && GetTickCount() - start < 10000) Sleep(20);
  ASSERT_FALSE(IsWindow(chooser));
}

// A still frame of the rain from a fixed seed under the stored settings, so
// that frames under different settings show the same glyphs in the same places.
CapturedPicture stillFrame(const std::string& folder) {
  CapturedPicture frame;
  const CapturedRun run = runPictureCapture("--still=22 fullscreen \"" + folder + "\" 1");
  if (run.started && run.exitCode == 0) readCapturedPicture(folder + "\\fullscreen-1s.ppm", frame);
  DeleteFileA((folder + "\\fullscreen-1s.ppm").c_str());
  DeleteFileA((folder + "\\fullscreen-glyphs.pgm").c_str());
  return frame;
}

// Pixels whose green differs by more than a tenth of the range.
std::size_t differingPixels(const CapturedPicture& a, const CapturedPicture& b) {
  std::size_t count = 0;
  for (std::size_t i = 1; i < a.rgb.size() && i < b.rgb.size(); i += 3)
    if (std::abs(a.rgb[i] - b.rgb[i]) > 25) ++count;
  return count;
}

}  // namespace

TEST_F(FontSetTest, ASetPickedInTheDialogRunsWithThatFontsSignsMirrored) {
  {
    ConfigDialog dialog;
    ASSERT_TRUE(dialog.ready());
    HWND page = dialog.glyphPage();
    EXPECT_FALSE(IsWindowEnabled(GetDlgItem(page, IDC_CHOOSE_FONT))) << "only the font set's own controls";
    // The text box's label, just before it, is greyed with it.
    HWND textLabel = GetWindow(GetDlgItem(page, IDC_FONT_SIGNS), GW_HWNDPREV);
    char labelText[16] = {};
    GetWindowTextA(textLabel, labelText, sizeof labelText);
    EXPECT_STREQ(labelText, "Te&xt to show");
    EXPECT_FALSE(IsWindowEnabled(textLabel));
    EXPECT_EQ(listTextOf(page, IDC_CHARACTER_SET, kInstalledFont), "Font...");
    chooseListEntry(page, IDC_CHARACTER_SET, kInstalledFont, CBN_SELENDOK);
    for (int id : {IDC_CHOOSE_FONT, IDC_FONT_SIGNS, IDC_FONT_SIGNS_MIRRORED}) EXPECT_TRUE(IsWindowEnabled(GetDlgItem(page, id))) << id;
    EXPECT_TRUE(IsWindowEnabled(textLabel));
    ASSERT_NO_FATAL_FAILURE(pickFace(dialog, kShippedFace));
    typeText(page, IDC_FONT_SIGNS, std::wstring(kSigns.begin(), kSigns.end()));
    click(page, IDC_FONT_SIGNS_MIRRORED);
    EXPECT_EQ(dialog.pressOk(), 0u);
  }
  EXPECT_EQ(stored::integer(numberOf(&GlyphRainSettings::characterSet)), static_cast<DWORD>(kInstalledFont));
  EXPECT_EQ(stored::text(numberOf(&GlyphRainSettings::fontName)), "DejaVu Sans");
  // The signs are kept as their UTF-8 bytes, whatever the system's code page.
  EXPECT_EQ(stored::text(numberOf(&GlyphRainSettings::fontSigns)), utf8OfUtf16(kSigns));
  EXPECT_EQ(stored::integer(numberOf(&GlyphRainSettings::fontSignsMirrored)), 1u);

  const std::string folder = captureFolder("glyphrain-font-set");
  const CapturedRun run =
      runPictureCapture("fullscreen \"" + folder + "\" 2");
  ASSERT_TRUE(run.started);
  ASSERT_EQ(run.exitCode, 0u) << run.output;
  const Gray shown = readPgm(folder + "\\fullscreen-glyphs.pgm");
  ASSERT_EQ(shown.width, kFontSignsTextureSize);
  ASSERT_EQ(shown.height, kFontSignsTextureSize);

  // One sign in each of the first ten cells, the other cells blank.
  for (int cell = 0; cell < kGlyphCellColumns * kGlyphCellRows; ++cell) {
    if (cell < static_cast<int>(kSigns.size()))
      EXPECT_GT(inkOfCell(shown, cell), 100) << cell;
    else
      EXPECT_EQ(inkOfCell(shown, cell), 0) << cell;
  }
  // The signs of that face, mirrored: not those of another face, nor the face's signs unmirrored.
  const int weight = static_cast<int>(stored::integer(numberOf(&GlyphRainSettings::fontWeight)).value_or(0));
  const bool italic = stored::integer(numberOf(&GlyphRainSettings::fontItalic)).value_or(0) != 0;
  const Gray expected = drawnAlpha({"DejaVu Sans", weight, italic}, true);
  const Gray unmirrored = drawnAlpha({"DejaVu Sans", weight, italic}, false);
  const Gray otherFace = drawnAlpha({"Liberation Serif", weight, italic}, true);
  EXPECT_LT(differingPixels(shown, expected), 50u);
  EXPECT_GT(differingPixels(shown, unmirrored), 1000u);
  EXPECT_GT(differingPixels(shown, otherFace), 1000u);
  // Every sign has an outline, so every one has its solid.
  EXPECT_NE(run.output.find("glyph meshes " + std::to_string(kSigns.size())), std::string::npos) << run.output;

  // And the frame is a rain: glyphs in many shades.
  CapturedPicture frame;
  ASSERT_TRUE(readCapturedPicture(folder + "\\fullscreen-2s.ppm", frame));
  std::set<unsigned> colours;
  for (std::size_t i = 0; i + 2 < frame.rgb.size(); i += 3)
    colours.insert(frame.rgb[i] << 16 | frame.rgb[i + 1] << 8 | frame.rgb[i + 2]);
  EXPECT_GT(colours.size(), 100u);
  for (const char* name : {"\\fullscreen-glyphs.pgm", "\\fullscreen-2s.ppm"}) DeleteFileA((folder + name).c_str());

  // The frames themselves show that face's signs, mirrored: the same still rain
  // comes out the same again, and otherwise where the signs are unmirrored or
  // of another face.
  const CapturedPicture chosen = stillFrame(folder), again = stillFrame(folder);
  stored::putInteger(numberOf(&GlyphRainSettings::fontSignsMirrored), 0);
  const CapturedPicture unmirroredFrame = stillFrame(folder);
  stored::putInteger(numberOf(&GlyphRainSettings::fontSignsMirrored), 1);
  stored::putText(numberOf(&GlyphRainSettings::fontName), "Liberation Serif");
  const CapturedPicture otherFaceFrame = stillFrame(folder);
  ASSERT_FALSE(chosen.rgb.empty());
  ASSERT_EQ(again.rgb.size(), chosen.rgb.size());
  ASSERT_EQ(unmirroredFrame.rgb.size(), chosen.rgb.size());
  ASSERT_EQ(otherFaceFrame.rgb.size(), chosen.rgb.size());
  const std::size_t pixels = chosen.rgb.size() / 3;
  // Measured: none the same again, about 1.4 % of the frame otherwise.
  EXPECT_LT(differingPixels(chosen, again), pixels / 1000);
  EXPECT_GT(differingPixels(chosen, unmirroredFrame), pixels / 200);
  EXPECT_GT(differingPixels(chosen, otherFaceFrame), pixels / 200);
}

TEST_F(FontSetTest, AStoredFaceThatIsNotInstalledDrawsWithTheFaceTheSystemPutsInItsPlace) {
  stored::putInteger(numberOf(&GlyphRainSettings::characterSet), kInstalledFont);
  stored::putText(numberOf(&GlyphRainSettings::fontName), "No Such Face Anywhere");
  const std::string folder = captureFolder("glyphrain-font-set");
  const CapturedRun run =
      runPictureCapture("fullscreen \"" + folder + "\" 1");
  ASSERT_TRUE(run.started);
  ASSERT_EQ(run.exitCode, 0u) << run.output;
  const Gray shown = readPgm(folder + "\\fullscreen-glyphs.pgm");
  ASSERT_EQ(shown.width, kFontSignsTextureSize);
  // The printable ASCII range (the stored text is empty): the space blank, the other 94 signs drawn.
  EXPECT_EQ(inkOfCell(shown, 0), 0);
  for (int cell = 1; cell < 95; ++cell) EXPECT_GT(inkOfCell(shown, cell), 10) << cell;
  EXPECT_EQ(inkOfCell(shown, 95), 0);
  for (const char* name : {"\\fullscreen-glyphs.pgm", "\\fullscreen-1s.ppm"}) DeleteFileA((folder + name).c_str());
}

// Signs the chosen face lacks, in the first plane and beyond it, are drawn
// flat and solid from installed faces that have them (the CJK signs in Arial,
// emoji in the default face, signs of Symbola, which has every one as an
// outline, beyond the first plane too).
TEST_F(FontSetTest, SignsTheFaceLacksAreDrawnFlatAndSolidFromInstalledFacesThatHaveThem) {
  const struct {
    const char* face;  // none: the default face
    std::u32string signs;
  } cases[] = {
      {"Arial", U"雨雪風雷電光影夢"},
      {nullptr, U"\U0001F600\U0001F601\U0001F602\U0001F680\U0001F308\U0001F389"},
      {"Symbola", U"\U0001F600\U0001F601\U0001F602\U0001F680\U0001F308\U0001F389♠♣♥♦☀☂"},
  };
  for (const auto& c : cases) {
    deleteSettingsKey();
    stored::putInteger(numberOf(&GlyphRainSettings::characterSet), kInstalledFont);
    if (c.face) stored::putText(numberOf(&GlyphRainSettings::fontName), c.face);
    stored::putBytes(numberOf(&GlyphRainSettings::fontSigns), REG_BINARY, utf8Of(c.signs) + '\0');
    const std::string folder = captureFolder("glyphrain-font-set");
    const CapturedRun run = runPictureCapture("fullscreen \"" + folder + "\" 1");
    ASSERT_TRUE(run.started);
    ASSERT_EQ(run.exitCode, 0u) << run.output;
    const Gray shown = readPgm(folder + "\\fullscreen-glyphs.pgm");
    ASSERT_EQ(shown.width, kFontSignsTextureSize) << utf8Of(c.signs);
    for (int cell = 0; cell < kGlyphCellColumns * kGlyphCellRows; ++cell) {
      if (cell < static_cast<int>(c.signs.size()))
        EXPECT_GT(inkOfCell(shown, cell), 100) << utf8Of(c.signs) << ": cell " << cell;
      else
        EXPECT_EQ(inkOfCell(shown, cell), 0) << utf8Of(c.signs) << ": cell " << cell;
    }
    // One solid for each sign, each having an outline.
    EXPECT_NE(run.output.find("glyph meshes " + std::to_string(c.signs.size()) + "\n"), std::string::npos)
        << utf8Of(c.signs) << "\n" << run.output;
    for (const char* name : {"\\fullscreen-glyphs.pgm", "\\fullscreen-1s.ppm"}) DeleteFileA((folder + name).c_str());
  }
}

// A text whose signs no installed face has runs as Rain1, its 40 solids and its glyphs.
TEST_F(FontSetTest, ATextNoInstalledFaceHasRunsAsRain1) {
  stored::putInteger(numberOf(&GlyphRainSettings::characterSet), kInstalledFont);
  stored::putBytes(numberOf(&GlyphRainSettings::fontSigns), REG_BINARY, utf8Of(U"\U0010FFFD\U0010FFFC") + '\0');
  const std::string folder = captureFolder("glyphrain-font-set");
  const CapturedRun run = runPictureCapture("fullscreen \"" + folder + "\" 1");
  ASSERT_TRUE(run.started);
  ASSERT_EQ(run.exitCode, 0u) << run.output;
  EXPECT_NE(run.output.find("glyph meshes 40\n"), std::string::npos) << run.output;
  const Gray shown = readPgm(folder + "\\fullscreen-glyphs.pgm");
  ASSERT_EQ(shown.width, kFontSignsTextureSize);
  int inkedCells = 0;
  for (int cell = 0; cell < kGlyphCellColumns * kGlyphCellRows; ++cell) inkedCells += inkOfCell(shown, cell) > 50;
  EXPECT_GT(inkedCells, 80) << "Rain1's signs fill its cells";
  for (const char* name : {"\\fullscreen-glyphs.pgm", "\\fullscreen-1s.ppm"}) DeleteFileA((folder + name).c_str());
}

namespace {

// The line under the glyph options page's sample, once the page has written it
// (empty if it never does within ten seconds).
std::string sampleNote(ConfigDialog& dialog) {
  HWND note = GetDlgItem(dialog.glyphPage(), IDC_SAMPLE_NOTE);
  EXPECT_TRUE(IsWindow(note));
  std::string text;
  for (const DWORD start = GetTickCount(); text.empty() && GetTickCount() - start < 10000; Sleep(50)) {
    wchar_t buffer[512] = {};
    SendMessageW(note, WM_GETTEXT, 512, reinterpret_cast<LPARAM>(buffer));
    text = utf8OfUtf16(reinterpret_cast<const char16_t*>(buffer));
  }
  return text;
}

}  // namespace

// The line under the dialog's sample names the chosen face, the signs other
// faces drew with those faces, and the signs that no face has.
TEST_F(FontSetTest, TheLineUnderTheSampleSaysWhichSignsOtherFacesDrewAndWhichNoneHas) {
  stored::putInteger(numberOf(&GlyphRainSettings::characterSet), kInstalledFont);
  stored::putText(numberOf(&GlyphRainSettings::fontName), "Arial");
  stored::putBytes(numberOf(&GlyphRainSettings::fontSigns), REG_BINARY, utf8Of(U"AB雨\U0001F600\U0010FFFD") + '\0');
  ConfigDialog dialog;
  ASSERT_TRUE(dialog.ready());
  const std::string text = sampleNote(dialog);
  const std::string start = "Signs of Arial. " + utf8Of(U"雨\U0001F600") + " from ";
  const std::string end = ". No face has " + utf8Of(U"\U0010FFFD") + ".";
  ASSERT_GT(text.size(), start.size() + end.size()) << text;
  EXPECT_EQ(text.substr(0, start.size()), start) << text;
  EXPECT_EQ(text.substr(text.size() - end.size()), end) << text;
  EXPECT_EQ(dialog.pressCancel(), 0u);
}

// The picture set chosen before any picture file is: the line says so, where
// it once named an empty file.
TEST_F(FontSetTest, TheLineUnderTheSampleSaysWhenNoPictureIsChosenYet) {
  stored::putInteger(numberOf(&GlyphRainSettings::characterSet), kOwnPicture);
  ConfigDialog dialog;
  ASSERT_TRUE(dialog.ready());
  EXPECT_EQ(sampleNote(dialog), "No picture chosen yet: the rain shows Rain1.");
  EXPECT_EQ(dialog.pressCancel(), 0u);
}

// The text box takes 96 signs of any plane: typed emoji beyond them are not
// taken, and OK stores the 96 whole.
TEST_F(FontSetTest, TheTextBoxTakesNinetySixSignsOfAnyPlane) {
  stored::putInteger(numberOf(&GlyphRainSettings::characterSet), kInstalledFont);
  const std::u32string typed(100, U'\U0001F600');
  {
    ConfigDialog dialog;
    ASSERT_TRUE(dialog.ready());
    const std::u16string units = utf16Of(typed);
    typeText(dialog.glyphPage(), IDC_FONT_SIGNS, std::wstring(units.begin(), units.end()));
    EXPECT_EQ(dialog.pressOk(), 0u);
  }
  EXPECT_EQ(stored::text(numberOf(&GlyphRainSettings::fontSigns)), utf8Of(std::u32string(96, U'\U0001F600')));
}
