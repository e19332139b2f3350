// The messages that were once put together from sentence pieces and printf
// formats are whole sentences with numbered places; in English each reads
// byte for byte as the pieces made it. Each row fills a text's places and
// compares it with the pieces and formats it was made from before.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "base/ProductTexts.h"
#include "base/TextPlaces.h"

namespace {

// Formats one of the earlier printf messages. The values go straight into a C variadic call, so
// each must have the type its place in the format asks for: an int for %d, a C string for %s. That
// is why a std::string such as product is handed over as product.c_str().
template <typename... Values>
std::string printed(const char* format, Values... values) {
  // Bounds the result to 2047 characters and the closing zero. snprintf cuts a longer message
  // short, and its row would then fail against the full sentence, so a longer text needs a larger
  // buffer.
  char text[2048];
  std::snprintf(text, sizeof text, format, values...);
  // The array is copied into the returned string up to its zero, before the array itself goes out
  // of scope.
  return text;
}

// One row of the comparison. Both sentences are finished strings by the time the row exists, so
// the test only has to compare them, and the name is there to tell which row failed.
struct SentenceCase {
  const char* name;
  std::string filled;  // the whole sentence, its places filled in
  std::string pieces;  // the same message as the earlier pieces made it
};

// The quotation marks belong to this value, so the crash sentences have none of their own around
// the place. The row for kOptionsFileLaterVersion works the other way: its path is passed bare and
// the sentence brings the marks.
const std::string kPath = "\"C:\\Users\\Ann\\Tolv Glyph Rain.dmp\"";
const std::string kAddress = "support@glyphrain.example";
const std::string kTools = "https://glyphrain.example/tools";

// Builds all rows anew when the test body calls it, by which time the strings above have been
// initialized. plainText decodes in the language that userLanguage finds in the environment of the
// process, while the expected sides are English, so the rows match only where the process speaks
// English.
std::vector<SentenceCase> sentenceCases() {
  // Some expected sides use this variable and follow a change of the title, as kSettingsCaption
  // does. Others spell the name out, as kRunErrorCaption and kOptionsFileLaterVersion do, and have
  // to be edited along with it.
  const std::string product = plainText(texts::kProductTitle);
  const std::string maker = plainText(texts::kMakerName);
  // Shared by the three rows in which the dump could not be created; each adds its own reason
  // straight after the closing space. The double spaces between sentences count, since the
  // comparison is byte for byte.
  const std::string helperIntro =
      "A fatal program error occurred, unfortunately the file " + kPath +
      " could not be created to allow us to debug and fix the problem.  The reason the file could not be created was ";
  // The ending of the two DBGHELP.DLL rows, which differ only in the reason put between the two
  // halves. kCrashOtherFailure ends in a request for a screenshot instead and does not use it.
  const std::string helperRest =
      "\r\n\r\nIf you would like to help us in fixing this problem by issuing a report, then all you have to do is "
      "download and install the Microsoft Debugging Tools for your operating system.  Available at:\r\n\r\n" +
      kTools +
      "\r\n\r\nAfter you have installed the debug tools simply run this program again to obtain a diagnostic file "
      "which you can send to us.";
  // The order of the values is the numbering of the places: in kNewVersionNotice the product is
  // %1, the installed version %2, the offered version %3 and the address %4. Numbers are passed as
  // text on the filled side and as int on the printed side. The four uncaught-exception rows keep
  // one order, the type first and the message second, even where a sentence uses only one of them
  // or neither.
  return {
      {"kIntroCaption", fillPlaces(plainText(texts::kIntroCaption), {maker}), "by Quillfen Graphics"},
      {"kRunErrorCaption", fillPlaces(plainText(texts::kRunErrorCaption), {product}), "Glyph Rain - Error"},
      {"kFrameRateLabel", fillPlaces(plainText(texts::kFrameRateLabel), {"29"}), printed("Frames per second: %d", 29)},
      {"kSettingsCaption", fillPlaces(plainText(texts::kSettingsCaption), {product}),
       product + " Screen Saver Settings"},
      {"kVersionLabel", fillPlaces(plainText(texts::kVersionLabel), {"2.1.0"}), printed("Version %s", "2.1.0")},
      {"kNewVersionNotice",
       fillPlaces(plainText(texts::kNewVersionNotice), {product, "2.1.0", "2.10", "https://glyphrain.example/get"}),
       printed("A newer version of %s is available.\n\nYou have version %s; version %s can be downloaded from %s\n\n"
               "Would you like to visit the download page now?",
               product.c_str(), "2.1.0", "2.10", "https://glyphrain.example/get")},
      {"kModeNeedsRestartFormat", fillPlaces(plainText(texts::kModeNeedsRestartFormat), {"800", "600", "16", "60"}),
       printed("You must change your video mode to %dx%dx%d %dHz and then restart\n", 800, 600, 16, 60)},
      {"kModeNotSupportedFormat", fillPlaces(plainText(texts::kModeNotSupportedFormat), {"800", "600", "16", "60"}),
       printed("The video mode %dx%dx%d %dHz is not supported\n", 800, 600, 16, 60)},
      {"kModeHardwareFailedFormat", fillPlaces(plainText(texts::kModeHardwareFailedFormat), {"800", "600", "16", "60"}),
       printed("Hardware failed to change to %dx%dx%d %dHz\n", 800, 600, 16, 60)},
      {"kModeUnknownFailureFormat", fillPlaces(plainText(texts::kModeUnknownFailureFormat), {"800", "600", "16", "60"}),
       printed("Failed to change to %dx%dx%d %dHz - unknown reason\n", 800, 600, 16, 60)},
      {"kResolutionEntryFormat", fillPlaces(plainText(texts::kResolutionEntryFormat), {"1920", "1080"}),
       printed("%d x %d pixels", 1920, 1080)},
      {"kDepthEntryFormat", fillPlaces(plainText(texts::kDepthEntryFormat), {"32"}), printed("%d bits", 32)},
      {"kRefreshEntryFormat", fillPlaces(plainText(texts::kRefreshEntryFormat), {"144"}), printed("%d Hz", 144)},
      {"kSwatchColourValueFormat", fillPlaces(plainText(texts::kSwatchColourValueFormat), {"0", "128", "255"}),
       printed("Red %d, green %d, blue %d", 0, 128, 255)},
      {"kBrowserFailureText", fillPlaces(plainText(texts::kBrowserFailureText), {"https://glyphrain.example/"}),
       "The web browser could not be started, please visit the https://glyphrain.example/"},
      {"kAboutText", fillPlaces(plainText(texts::kAboutText), {product, "2.1.0", maker}),
       printed("%s, version %s\r\n\r\n%s%s", product.c_str(), "2.1.0",
               "A flight through falling code: columns of glyphs rain down the screen with a bright head and a fading "
               "tail, while the whole field drifts towards you. Some columns are made of solid glyphs, which can be "
               "mirrored.\r\n\r\n"
               "Choose the glyphs, how many fall and how fast on the Glyph Options page, and their look, colors and "
               "glow on the Looks page; pick music to play and the screen settings on the other pages.\r\n\r\n",
               "Made by Quillfen Graphics. Uses the zlib and stb_image libraries.\r\n\r\n"
               "Questions, ideas or trouble? Write to us with the button below; a short description of your computer "
               "is filled in to help us help you.")},
      {"kOptionsFileLaterVersion",
       fillPlaces(plainText(texts::kOptionsFileLaterVersion), {"D:\\look.txt", "2", "1", product}),
       "The file \"D:\\look.txt\" was made by a later version of Glyph Rain: it holds glyph options of version 2, and "
       "this version reads them up to version 1. Please update Glyph Rain to import it."},
      {"kCrashDumpWritten", fillPlaces(plainText(texts::kCrashDumpWritten), {kPath, kAddress}),
       "A fatal program error occurred, the file " + kPath +
           " has been created which contains details about the program error and will allow us to debug and fix the "
           "problem.  Please email this file to " +
           kAddress +
           " at your earliest convenience, thank you.  You may be able to fix the problem now by installing the latest "
           "video card drivers, outdated drivers count for a large percentage of OpenGL problems."},
      {"kCrashHelperMissing", fillPlaces(plainText(texts::kCrashHelperMissing), {kPath, kTools}),
       helperIntro + "because the file DBGHELP.DLL is not on your system." + helperRest},
      {"kCrashHelperWrongVersion", fillPlaces(plainText(texts::kCrashHelperWrongVersion), {kPath, kTools}),
       helperIntro + "because the file DBGHELP.DLL is the wrong version on your system." + helperRest},
      {"kCrashOtherFailure", fillPlaces(plainText(texts::kCrashOtherFailure), {kPath, "DumpFailed", kAddress}),
       helperIntro + "DumpFailed" +
           ".  Please email a screenshot of this dialog as well as steps to reproduce the error to " + kAddress +
           " so we can look into this issue, thank you."},
      {"kCrashUncaughtException", fillPlaces(plainText(texts::kCrashUncaughtException), {"", ""}),
       "The error was an uncaught exception."},
      {"kCrashUncaughtExceptionOfType",
       fillPlaces(plainText(texts::kCrashUncaughtExceptionOfType), {"std::bad_alloc", ""}),
       "The error was an uncaught exception of type std::bad_alloc."},
      {"kCrashUncaughtExceptionSaying", fillPlaces(plainText(texts::kCrashUncaughtExceptionSaying), {"", "no room"}),
       "The error was an uncaught exception: \"no room\"."},
      {"kCrashUncaughtExceptionOfTypeSaying",
       fillPlaces(plainText(texts::kCrashUncaughtExceptionOfTypeSaying), {"std::bad_alloc", "no room"}),
       "The error was an uncaught exception of type std::bad_alloc: \"no room\"."},
  };
}

}  // namespace

TEST(WholeSentences, EnglishReadsAsThePiecesMadeIt) {
  // EXPECT_EQ lets the loop go on after a mismatch, so one run reports each sentence that differs.
  for (const SentenceCase& sentence : sentenceCases()) EXPECT_EQ(sentence.filled, sentence.pieces) << sentence.name;
}
