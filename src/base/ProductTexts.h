// Every product text of the saver, in one place. Each is packed at compile time
// (EncodedText.h), so the plain wording never appears in the program file;
// decode with plainText(texts::kName) or an EncodedText where it is used.
// Values that are build options come from BuildConfig.h.
// A text a user sees is a userText(): its English is here, under its own name,
// and its translations are in src/texts/ (README, "Texts and translations").
// It is one whole sentence or more, with numbered places %1..%9 for what is
// filled in (base/TextPlaces.h); names, addresses and the like go into places.
#pragma once
#include "BuildConfig.h"
#include "base/EncodedText.h"

namespace texts {

// Identity
inline constexpr auto kProductTitle = packText("Glyph Rain");
inline constexpr auto kMakerName = packText("Quillfen Graphics");
inline constexpr auto kSettingsKeyPath = packText("Software\\Glyph Rain");
inline constexpr auto kVersionFormat = packText("Version %s");

// Entry (out of memory at start-up)
inline constexpr auto kOutOfMemoryText = userText("kOutOfMemoryText", "The main object could not be created.");
inline constexpr auto kOutOfMemoryCaption = userText("kOutOfMemoryCaption", "Out of memory");

// Entry (change password): the platform's password-provider library, its
// password-change function and the screen saver's provider name
inline constexpr auto kPasswordLibrary = packText("mpr.dll");
inline constexpr auto kPasswordChangeFunction = packText("PwdChangePasswordA");
inline constexpr auto kPasswordProvider = packText("SCRSAVE");

// Effect: the two default lines of the start-up message. The message is drawn
// fifteen character cells wide, so each line keeps under fifteen characters.
inline constexpr auto kDefaultMessageLine1 = packText("Take a break,");
inline constexpr auto kDefaultMessageLine2 = packText("watch it rain.");

// Picture: the frame-rate read-out's label (%1 the frames) and the
// caption under the start-up message (25 cells wide)
inline constexpr auto kFrameRateLabel = userText("kFrameRateLabel", "Frames per second: %1");
inline constexpr auto kIntroCaption = userText("kIntroCaption", "by %1");  // %1 the maker's name

// Saver run: window class and titles, the layered-window library, the shell
// verb for the music file, and the failure messages of a run
inline constexpr auto kSaverClassName = packText("GlyphRainSaverWindow");
inline constexpr auto kPreviewTitle = packText("Glyph Rain Preview");
inline constexpr auto kLayeredLibraryName = packText("USER32.dll");
inline constexpr auto kLayeredAlphaFunctionName = packText("SetLayeredWindowAttributes");
inline constexpr auto kOpenVerb = packText("open");
inline constexpr auto kRunErrorCaption = userText("kRunErrorCaption", "%1 - Error");  // %1 the product's name
inline constexpr auto kClassErrorText = userText("kClassErrorText", "The screen saver could not register its window class.");
inline constexpr auto kWindowErrorText = userText("kWindowErrorText", "The screen saver could not create its window.");
inline constexpr auto kModeErrorText = userText("kModeErrorText",
    "The screen saver could not switch to the resolution chosen in its settings.\n"
    "Please choose another resolution in its settings, or turn the option off.");

// Saver window: the platform's screen-saver password library and its check
inline constexpr auto kPasswordVerifyLibraryName = packText("PASSWORD.CPL");
inline constexpr auto kVerifyPasswordFunctionName = packText("VerifyScreenSavePwd");

// Display mode switching: caption and the four failures (%1 x %2 pixels, %3 bits, %4 Hz)
inline constexpr auto kModeSwitchErrorCaption = userText("kModeSwitchErrorCaption", "Resolution Switching Error");
inline constexpr auto kModeNeedsRestartFormat = userText("kModeNeedsRestartFormat", "You must change your video mode to %1x%2x%3 %4Hz and then restart\n");
inline constexpr auto kModeNotSupportedFormat = userText("kModeNotSupportedFormat", "The video mode %1x%2x%3 %4Hz is not supported\n");
inline constexpr auto kModeHardwareFailedFormat = userText("kModeHardwareFailedFormat", "Hardware failed to change to %1x%2x%3 %4Hz\n");
inline constexpr auto kModeUnknownFailureFormat = userText("kModeUnknownFailureFormat", "Failed to change to %1x%2x%3 %4Hz - unknown reason\n");

// OpenGL context: the three failure messages and their caption
inline constexpr auto kGlErrorCaption = userText("kGlErrorCaption", "Error");
inline constexpr auto kChoosePixelFormatFailedText = userText("kChoosePixelFormatFailedText", "ChoosePixelFormat() failed.");
inline constexpr auto kDescribePixelFormatFailedText = userText("kDescribePixelFormatFailedText", "DescribePixelFormat() failed.");
inline constexpr auto kSetPixelFormatFailedText = userText("kSetPixelFormatFailedText", "SetPixelFormat() failed.");

// Artwork: the names of the built-in packed resources (the files of
// src/resources/packed/, named after their stems in upper case).
inline constexpr auto kRain1GlyphsResource = packText("RAIN1_GLYPHS");
inline constexpr auto kRain1MeshesResource = packText("RAIN1_MESHES");
inline constexpr auto kRain1FarMeshesResource = packText("RAIN1_FAR_MESHES");
inline constexpr auto kRain2GlyphsResource = packText("RAIN2_GLYPHS");
inline constexpr auto kRain2MeshesResource = packText("RAIN2_MESHES");
inline constexpr auto kRain2FarMeshesResource = packText("RAIN2_FAR_MESHES");
inline constexpr auto kInvaderGlyphsResource = packText("INVADER_GLYPHS");
inline constexpr auto kInvaderMeshesResource = packText("INVADER_MESHES");
inline constexpr auto kInvaderFarMeshesResource = packText("INVADER_FAR_MESHES");
inline constexpr auto kCharGlyphsResource = packText("CHAR_GLYPHS");
inline constexpr auto kCharMeshesResource = packText("CHAR_MESHES");
inline constexpr auto kCharFarMeshesResource = packText("CHAR_FAR_MESHES");
inline constexpr auto kMessageFontResource = packText("MESSAGE_FONT");
inline constexpr auto kOverlayFontResource = packText("OVERLAY_FONT");
inline constexpr auto kLogoResource = packText("LOGO");
inline constexpr auto kSparkResource = packText("SPARK");
inline constexpr auto kReflectionMapResource = packText("REFLECTION");
// The texture name every glyph mesh is given: a built-in resource (the
// reflection map), so the texture cache finds it without a file lookup.
inline constexpr auto kGlyphMeshTextureName = packText("REFLECTION");

// Configuration dialog: caption (%1 the product's name), tabs, version label
// (%1 the version) and the new-version notice
inline constexpr auto kSettingsCaption = userText("kSettingsCaption", "%1 Screen Saver Settings");
inline constexpr auto kVersionLabel = userText("kVersionLabel", "Version %1");
inline constexpr auto kGlyphOptionsTab = userText("kGlyphOptionsTab", "Glyph Options");
inline constexpr auto kLooksTab = userText("kLooksTab", "Looks");
inline constexpr auto kMusicTab = userText("kMusicTab", "Music");
inline constexpr auto kScreenOptionsTab = userText("kScreenOptionsTab", "Screen Options");
inline constexpr auto kAboutTab = userText("kAboutTab", "About");
inline constexpr auto kNewVersionLabel = userText("kNewVersionLabel", "Update available");
inline constexpr auto kTipOk = userText("kTipOk", "Keeps the changes on every page and closes the settings.");
inline constexpr auto kTipCancel = userText("kTipCancel", "Closes the settings without keeping any change.");
inline constexpr auto kNewVersionCaption = userText("kNewVersionCaption", "New Version Available");
// %1 the product's name, %2 the version running, %3 the newer one, %4 the download page
inline constexpr auto kNewVersionNotice = userText("kNewVersionNotice",
    "A newer version of %1 is available.\n\nYou have version %2; version %3 can be downloaded from %4\n\n"
    "Would you like to visit the download page now?");
inline constexpr auto kNewVersionPageTag = packText("notice");
inline constexpr auto kDownloadPage = packText(GLYPHRAIN_DOWNLOAD_PAGE);
inline constexpr auto kTooltipWindowTitle = packText("Tooltip");

// Configuration dialog: screen options page
// The labels of the target frame rates (shell/FramePacing.cpp lists them).
inline constexpr auto kFrameRate10Label = userText("kFrameRate10Label", "10 fps");
inline constexpr auto kFrameRate20Label = userText("kFrameRate20Label", "20 fps");
inline constexpr auto kFrameRate30Label = userText("kFrameRate30Label", "30 fps");
inline constexpr auto kFrameRate60Label = userText("kFrameRate60Label", "60 fps");
inline constexpr auto kFrameRate100Label = userText("kFrameRate100Label", "100 fps");
inline constexpr auto kUnpacedFrameRateLabel = userText("kUnpacedFrameRateLabel", "Infinite");
// The display-mode lists' entries; each keeps its numbers beside its text, so a
// text is only ever shown.
inline constexpr auto kResolutionEntryFormat = userText("kResolutionEntryFormat", "%1 x %2 pixels");
inline constexpr auto kDepthEntryFormat = userText("kDepthEntryFormat", "%1 bits");
inline constexpr auto kRefreshEntryFormat = userText("kRefreshEntryFormat", "%1 Hz");
// The refresh entry of a mode that reports 0 Hz: the display's own default rate.
inline constexpr auto kRefreshDefaultEntry = userText("kRefreshDefaultEntry", "Default");
inline constexpr auto kTipShowFrameRate = userText("kTipShowFrameRate", "Shows the number of frames drawn per second in a corner of the screen.");
inline constexpr auto kTipPowerDown = userText("kTipPowerDown", "Stops drawing while Windows has turned the display off to save power.");
inline constexpr auto kTipUseOtherMode = userText("kTipUseOtherMode", "Switches the display to the mode chosen below while the screen saver runs.");
inline constexpr auto kTipResolution = userText("kTipResolution", "The screen size, in pixels, to switch to while the screen saver runs.");
inline constexpr auto kTipRefreshRate = userText("kTipRefreshRate", "The refresh rate to switch to while the screen saver runs.");
inline constexpr auto kTipColorDepth = userText("kTipColorDepth", "The number of color bits per pixel to switch to while the screen saver runs.");
inline constexpr auto kTipShowDateTime = userText("kTipShowDateTime", "Shows the current date and time in a corner of the screen.");
inline constexpr auto kTipBlendOnOpen = userText("kTipBlendOnOpen", "Fades the screen saver in when it starts.");
inline constexpr auto kTipBlendOnClose = userText("kTipBlendOnClose", "Fades the screen saver out when it ends.");
inline constexpr auto kTipEscapeOnly = userText("kTipEscapeOnly", "Only the Escape key ends the screen saver; mouse and other keys are ignored.");
inline constexpr auto kTipTargetFrameRate = userText("kTipTargetFrameRate", "How many frames per second the screen saver aims for. Lower rates use less power.");

// Configuration dialog: the monitors a full-screen run covers (shell/MonitorChoice.cpp)
inline constexpr auto kPrimaryMonitorOnlyLabel = userText("kPrimaryMonitorOnlyLabel", "Primary monitor only");
inline constexpr auto kEveryMonitorLabel = userText("kEveryMonitorLabel", "Every monitor");
inline constexpr auto kTipMonitors = userText("kTipMonitors", "Shows the rain on the main monitor only, or on every monitor of the desktop.");

// Configuration dialog: how the picture meets the screen's shape (shell/PictureShape.cpp)
inline constexpr auto kStretchToScreenLabel = userText("kStretchToScreenLabel", "Stretch to the screen");
inline constexpr auto kKeepProportionsLabel = userText("kKeepProportionsLabel", "Keep proportions");
inline constexpr auto kTipPictureShape = userText("kTipPictureShape",
    "Keeps glyphs, texts and the logo in their true shape on any screen, so a wide screen shows more rain; "
    "or stretches the 4:3 picture over the screen.");

// Configuration dialog: the frame rate while power is saved (shell/PowerPacing.cpp)
inline constexpr auto kSameFrameRateOnBatteryLabel = userText("kSameFrameRateOnBatteryLabel", "Same frame rate");
inline constexpr auto kAtMost30OnBatteryLabel = userText("kAtMost30OnBatteryLabel", "30 frames a second at most");
inline constexpr auto kAtMost10OnBatteryLabel = userText("kAtMost10OnBatteryLabel", "10 frames a second at most");
inline constexpr auto kTipOnBattery = userText("kTipOnBattery",
    "How fast the screen saver draws while the computer runs on battery or saves energy. It never goes faster than "
    "the target framerate.");

// Configuration dialog: whether edges are smoothed (multisampled) (shell/SmoothEdges.cpp)
inline constexpr auto kSmoothEdgesOffLabel = userText("kSmoothEdgesOffLabel", "Off");
inline constexpr auto kSmoothEdgesOnLabel = userText("kSmoothEdgesOnLabel", "On");
inline constexpr auto kSmoothEdgesAutomaticLabel = userText("kSmoothEdgesAutomaticLabel", "Automatic");
inline constexpr auto kTipSmoothEdges = userText("kTipSmoothEdges",
    "Smooths the edges of the solid glyphs. Automatic does so only with a graphics card, where it costs little. "
    "On without one, on a software renderer, costs about half the frame rate: at 1920 x 1080, 16 to 19 frames a "
    "second instead of 30.");

// Configuration dialog: glyph options page
// The character sets (effect/CharacterSets.cpp)
inline constexpr auto kRain1Label = userText("kRain1Label", "Rain1");
inline constexpr auto kRain2Label = userText("kRain2Label", "Rain2");
inline constexpr auto kBinaryLabel = userText("kBinaryLabel", "Binary");
inline constexpr auto kAllCharsLabel = userText("kAllCharsLabel", "All chars");
inline constexpr auto kNumericLabel = userText("kNumericLabel", "Numeric");
inline constexpr auto kSymbolsLabel = userText("kSymbolsLabel", "Symbols");
inline constexpr auto kAlphabetLabel = userText("kAlphabetLabel", "Alphabet");
inline constexpr auto kAlphaNumericLabel = userText("kAlphaNumericLabel", "Alpha-numeric");
inline constexpr auto kInvadersLabel = userText("kInvadersLabel", "Invaders");
inline constexpr auto kOwnPictureLabel = userText("kOwnPictureLabel", "Picture...");
inline constexpr auto kInstalledFontLabel = userText("kInstalledFontLabel", "Font...");
// The 3D glyph modes (effect/GlyphModes.cpp)
inline constexpr auto kGlyphMode3DDisableLabel = userText("kGlyphMode3DDisableLabel", "Disable");
inline constexpr auto kGlyphMode3DEnabledLabel = userText("kGlyphMode3DEnabledLabel", "Enabled");
inline constexpr auto kGlyphMode3DMirroryLabel = userText("kGlyphMode3DMirroryLabel", "Mirrory");
inline constexpr auto kTipDensity = userText("kTipDensity", "How many glyphs fall at the same time.");
inline constexpr auto kTipFallSpeed = userText("kTipFallSpeed", "How fast the glyphs step down their columns.");
inline constexpr auto kTipZoomSpeed = userText("kTipZoomSpeed", "How fast you fly through the rain; negative values fly backwards.");
inline constexpr auto kTipMessageLine1 = userText("kTipMessageLine1", "First line of the message shown when the screen saver starts.");
inline constexpr auto kTipMessageLine2 = userText("kTipMessageLine2", "Second line of the message shown when the screen saver starts.");
inline constexpr auto kTipCharacterSet = userText("kTipCharacterSet", "The glyphs the rain is made of.");
inline constexpr auto kTipGlyphMode3D = userText("kTipGlyphMode3D", "Makes some columns of solid glyphs; Mirrory gives them a shiny surface.");
inline constexpr auto kTipBaseColor =
    userText("kTipBaseColor", "Color of the glyphs behind each head. Click it, or press Space, to choose another.");
inline constexpr auto kTipHighlightColor =
    userText("kTipHighlightColor", "Color of the bright head glyphs and of the texts. Click it, or press Space, to choose another.");
inline constexpr auto kTipBackgroundColor = userText("kTipBackgroundColor", "Color behind the rain. Click it, or press Space, to choose another.");
inline constexpr auto kTipNoiseColor =
    userText("kTipNoiseColor", "Color of the faint points that flicker behind the rain. Click it, or press Space, to choose another.");
// What a screen reader says a colour swatch holds: red, green and blue, 0 to 255.
inline constexpr auto kSwatchColourValueFormat = userText("kSwatchColourValueFormat", "Red %1, green %2, blue %3");
inline constexpr auto kTipSparks = userText("kTipSparks", "Small sparks glow around the head of each column.");
inline constexpr auto kTipBackgroundNoise = userText("kTipBackgroundNoise", "Faint points flicker behind the rain.");
inline constexpr auto kTipBackgroundLines = userText("kTipBackgroundLines", "Thin lines fall behind the rain.");
inline constexpr auto kTipHallucinogenic = userText("kTipHallucinogenic", "Every picture fades slowly into the next.");
inline constexpr auto kTipGlyphRotation = userText("kTipGlyphRotation", "The glyphs turn slowly as they fall.");
inline constexpr auto kTipResetToDefaults = userText("kTipResetToDefaults",
    "Puts every option on the Glyph Options and Looks pages back to its original value: the Classic look.");
// The colour themes (effect/ColorThemes.cpp); "Custom" stands for colours chosen one by one.
inline constexpr auto kClassicThemeLabel = userText("kClassicThemeLabel", "Classic");
inline constexpr auto kAmberThemeLabel = userText("kAmberThemeLabel", "Amber");
inline constexpr auto kIceBlueThemeLabel = userText("kIceBlueThemeLabel", "Ice blue");
inline constexpr auto kCrimsonThemeLabel = userText("kCrimsonThemeLabel", "Crimson");
inline constexpr auto kVioletThemeLabel = userText("kVioletThemeLabel", "Violet");
inline constexpr auto kWhiteOnBlackThemeLabel = userText("kWhiteOnBlackThemeLabel", "White on black");
inline constexpr auto kCustomThemeLabel = userText("kCustomThemeLabel", "Custom");
inline constexpr auto kTipColorTheme = userText("kTipColorTheme",
    "Sets all four colors below at once. Changing one of them afterwards makes the theme Custom.");
inline constexpr auto kTipChoosePicture = userText("kTipChoosePicture",
    "Chooses the picture the glyphs are cut from: 16 signs across and 6 down, in equal cells.");

// Configuration dialog: the glyph picture chooser, and a picture that cannot
// be used (%1 the file's full name)
inline constexpr auto kPictureChooserTitle = userText("kPictureChooserTitle", "Open Glyph Picture");
inline constexpr auto kPictureFilterSupportedName = userText("kPictureFilterSupportedName", "Pictures (*.png, *.bmp, *.tga, *.jpg)");
inline constexpr auto kPictureFilterSupportedPatterns = packText("*.png;*.bmp;*.tga;*.jpg;*.jpeg");
inline constexpr auto kPictureRefusedCaption = userText("kPictureRefusedCaption", "Glyph Picture Not Used");
// Why a glyph picture is refused, one sentence each: %1 is the file's full
// name; the sizes are filled in as the comments say.
inline constexpr auto kPictureMissing = userText("kPictureMissing",
    "The glyph picture \"%1\" cannot be found: the file, its folder or its drive is not there.");
inline constexpr auto kPictureUnreadable = userText("kPictureUnreadable",
    "The glyph picture \"%1\" cannot be read: the file is there, but it cannot be opened or read.");
inline constexpr auto kPictureDamaged = userText("kPictureDamaged",
    "The glyph picture \"%1\" cannot be used: it is damaged, or it is not a PNG, BMP, TGA or JPEG picture.");
// %2 the file's size, %3 the largest file read, both in megabytes
inline constexpr auto kPictureFileTooLarge = userText("kPictureFileTooLarge",
    "The glyph picture \"%1\" is too large: the file holds %2 MB, and a glyph picture's file may hold at most "
    "%3 MB.");
// %2 x %3 its size in pixels, %4 the most pixels taken, in millions
inline constexpr auto kPicturePixelsTooLarge = userText("kPicturePixelsTooLarge",
    "The glyph picture \"%1\" is too large: it is %2 x %3 pixels, and a glyph picture may have at most %4 million "
    "pixels (4096 x 4096).");
// %2 x %3 its size in pixels, %4 x %5 the nearest size that fits
inline constexpr auto kPictureOffGrid = userText("kPictureOffGrid",
    "The glyph picture \"%1\" cannot be cut into glyphs: it is %2 x %3 pixels, and it must hold 16 signs across "
    "and 6 down in equal cells, so its width must be a multiple of 16 and its height a multiple of 6, such as %4 x "
    "%5.");
inline constexpr auto kPictureFallbackNote = userText("kPictureFallbackNote",
    "\n\nThe screen saver shows the Rain1 glyphs instead. The chosen picture stays chosen; choose another one in "
    "the settings.");
// The line a run shows over its rain for its first seconds when its picture
// cannot be used (%1 the file's name without its folder), in the overlay
// font, which has the printable ASCII signs only.
inline constexpr auto kPictureNoticeMissing = userText("kPictureNoticeMissing", "Glyph picture %1 not found: showing Rain1");
inline constexpr auto kPictureNoticeUnreadable = userText("kPictureNoticeUnreadable", "Glyph picture %1 cannot be read: showing Rain1");
inline constexpr auto kPictureNoticeDamaged = userText("kPictureNoticeDamaged", "Glyph picture %1 is damaged: showing Rain1");
inline constexpr auto kPictureNoticeTooLarge = userText("kPictureNoticeTooLarge", "Glyph picture %1 is too large: showing Rain1");
inline constexpr auto kPictureNoticeOffGrid = userText("kPictureNoticeOffGrid", "Glyph picture %1 is not 16 x 6 equal cells: showing Rain1");
// The same for the "Font..." set: none of its signs drawn, or %1 of them in no installed face.
inline constexpr auto kFontNoticeNoSigns = userText("kFontNoticeNoSigns", "No installed font can draw the chosen signs: showing Rain1");
inline constexpr auto kFontNoticeSignsLeftOut = userText("kFontNoticeSignsLeftOut", "Left out, in no installed font: %1 of the chosen signs");
inline constexpr auto kPictureKeptNote = userText("kPictureKeptNote", "\n\nThe picture chosen before is kept.");
inline constexpr auto kDefaultFontName = packText("Arial");
inline constexpr auto kTipChooseFont = userText("kTipChooseFont", "Chooses the installed font whose signs the character set \"Font...\" shows.");
inline constexpr auto kTipFontSigns =
    userText("kTipFontSigns", "The signs of the character set \"Font...\", up to 96 in any script; empty shows the letters, digits and signs of the keyboard.");
inline constexpr auto kTipFontSignsMirrored = userText("kTipFontSignsMirrored",
    "Shows the signs of the character set \"Font...\" reversed, as in a mirror.");
// The line under the glyph options page's sample: where the sample's signs
// come from. %1 a face's name, or a picture file's name without its folder.
inline constexpr auto kSampleSignsOfFace = userText("kSampleSignsOfFace", "Signs of %1.");
inline constexpr auto kSampleSignsOfPicture = userText("kSampleSignsOfPicture", "Signs cut from %1.");
inline constexpr auto kSamplePictureUnusable = userText("kSamplePictureUnusable", "%1 cannot be used: the rain shows Rain1.");
// The picture set chosen before any picture file is.
inline constexpr auto kSampleNoPictureChosen = userText("kSampleNoPictureChosen", "No picture chosen yet: the rain shows Rain1.");
// %1 the signs the chosen face lacks, %2 the faces they come from (names separated by ", ").
inline constexpr auto kSampleSignsFromOtherFaces = userText("kSampleSignsFromOtherFaces", "%1 from %2.");
// %1 the signs, left out.
inline constexpr auto kSampleSignsInNoFace = userText("kSampleSignsInNoFace", "No face has %1.");
inline constexpr auto kSampleNoSignDrawn = userText("kSampleNoSignDrawn", "No installed face has any of these signs: the rain shows Rain1.");
// Joins the faces of kSampleSignsFromOtherFaces.
inline constexpr auto kSampleFaceSeparator = userText("kSampleFaceSeparator", ", ");
inline constexpr auto kTipKeepPictureColours = userText("kTipKeepPictureColours",
    "Shows the signs of the character set \"Picture...\" in the picture's own colors, brightening and fading like "
    "the rain, instead of tinting them with the base and highlight colors.");

// Configuration dialog: "Export..." and "Import..." of the glyph options as a
// small text file (effect/GlyphOptionsFile.h)
inline constexpr auto kTipExportOptions = userText("kTipExportOptions",
    "Writes the glyph options to a small text file that you can keep, read or send to someone.");
inline constexpr auto kTipImportOptions = userText("kTipImportOptions",
    "Reads glyph options from a file made with Export... The new options show on every page; OK keeps them.");
inline constexpr auto kExportChooserTitle = userText("kExportChooserTitle", "Export Glyph Options");
inline constexpr auto kImportChooserTitle = userText("kImportChooserTitle", "Import Glyph Options");
inline constexpr auto kOptionsFileFilterName = userText("kOptionsFileFilterName", "Glyph options (*.txt)");
inline constexpr auto kOptionsFileFilterPatterns = packText("*.txt");
inline constexpr auto kOptionsFileExtension = packText("txt");
inline constexpr auto kOptionsFileSuggestedName = packText("Glyph Rain look.txt");
inline constexpr auto kOptionsNotExportedCaption = userText("kOptionsNotExportedCaption", "Glyph Options Not Exported");
inline constexpr auto kOptionsNotImportedCaption = userText("kOptionsNotImportedCaption", "Glyph Options Not Imported");
// Why a file was not written or read, one whole sentence each: %1 is the
// file's full name, the other places as the comments say.
inline constexpr auto kOptionsFileUnwritable = userText("kOptionsFileUnwritable",
    "The glyph options cannot be written to \"%1\": its folder is not there, or the file cannot be created or "
    "written there.");
inline constexpr auto kOptionsFileUnreadable = userText("kOptionsFileUnreadable",
    "The file \"%1\" cannot be read: it is not there, or it cannot be opened.");
// %2 the file's size, %3 the largest file read, both in kilobytes
inline constexpr auto kOptionsFileTooLarge = userText("kOptionsFileTooLarge",
    "The file \"%1\" is too large for glyph options: it holds %2 KB, and a file of glyph options holds at most "
    "%3 KB.");
// %2 the first line every file of glyph options starts with
inline constexpr auto kOptionsFileNotOptions = userText("kOptionsFileNotOptions",
    "The file \"%1\" holds no glyph options: its first line must be \"%2\".");
// %2 the version the file names, %3 the latest this program reads, %4 the product's name
inline constexpr auto kOptionsFileLaterVersion = userText("kOptionsFileLaterVersion",
    "The file \"%1\" was made by a later version of %4: it holds glyph options of version %2, and this "
    "version reads them up to version %3. Please update %4 to import it.");
// %2 the line's number
inline constexpr auto kOptionsFileNotUtf8 = userText("kOptionsFileNotUtf8", "Line %2 of \"%1\" is not UTF-8 text.");
inline constexpr auto kOptionsFileNotNameValue = userText("kOptionsFileNotNameValue",
    "Line %2 of \"%1\" is not of the form \"name = value\".");
// %3 the name as the file writes it
inline constexpr auto kOptionsFileUnknownName = userText("kOptionsFileUnknownName",
    "Line %2 of \"%1\" names \"%3\", which is none of the glyph options.");
// %3 the option's name, %4 the number of the line that set it first
inline constexpr auto kOptionsFileNameAgain = userText("kOptionsFileNameAgain",
    "Line %2 of \"%1\" sets %3 again, which line %4 sets already.");
// %3 the option's name; %4 and %5 the two words it takes
inline constexpr auto kOptionsFileNotOnOff = userText("kOptionsFileNotOnOff", "Line %2 of \"%1\": the value of %3 must be %4 or %5.");
// %4 the words it takes, separated by ", "
inline constexpr auto kOptionsFileNotAWord = userText("kOptionsFileNotAWord", "Line %2 of \"%1\": the value of %3 must be one of %4.");
// %4 and %5 the lowest and the highest value it takes
inline constexpr auto kOptionsFileNotANumber = userText("kOptionsFileNotANumber",
    "Line %2 of \"%1\": the value of %3 must be a number from %4 to %5.");
inline constexpr auto kOptionsFileNotAWholeNumber = userText("kOptionsFileNotAWholeNumber",
    "Line %2 of \"%1\": the value of %3 must be a whole number from %4 to %5.");
// %4 an example
inline constexpr auto kOptionsFileNotAColor = userText("kOptionsFileNotAColor",
    "Line %2 of \"%1\": the value of %3 must be a color written as # and six hexadecimal digits for red, green "
    "and blue, such as %4.");
inline constexpr auto kOptionsFileNotAText = userText("kOptionsFileNotAText",
    "Line %2 of \"%1\": the value of %3 must be a text in double quotes, with \\\" for a quote sign and \\\\ for "
    "a backslash.");
// %4 the bytes the text holds, %5 the most it may hold
inline constexpr auto kOptionsFileTextTooLong = userText("kOptionsFileTextTooLong",
    "Line %2 of \"%1\": the text of %3 is too long: it holds %4 bytes of UTF-8, and %3 holds at most %5.");
// %4 the characters the text holds, %5 the most it may hold
inline constexpr auto kOptionsFileTextTooManyCharacters = userText("kOptionsFileTextTooManyCharacters",
    "Line %2 of \"%1\": the text of %3 is too long: it holds %4 characters, and %3 holds at most %5.");
inline constexpr auto kOptionsFileNothingChanged = userText("kOptionsFileNothingChanged", "\n\nNo option was changed.");

// Files of glyph options: the format's own words, which are never translated,
// so that a file reads the same whatever the language of the program that
// reads it. The first line names the format and, after it, its version.
inline constexpr auto kOptionsFileFirstLine = packText("Glyph Rain look, version ");
inline constexpr auto kOptionNameLook = packText("look");
inline constexpr auto kOptionNameTheme = packText("theme");
inline constexpr auto kOptionNameBaseColor = packText("base color");
inline constexpr auto kOptionNameHighlightColor = packText("highlight color");
inline constexpr auto kOptionNameBackgroundColor = packText("background color");
inline constexpr auto kOptionNameNoiseColor = packText("noise color");
inline constexpr auto kOptionNameCharacterSet = packText("character set");
inline constexpr auto kOptionNameGlyphMode3D = packText("3d glyphs");
inline constexpr auto kOptionNameDensity = packText("density");
inline constexpr auto kOptionNameFallSpeed = packText("fall speed");
inline constexpr auto kOptionNameZoomSpeed = packText("zoom speed");
inline constexpr auto kOptionNameSparks = packText("sparks");
inline constexpr auto kOptionNameBackgroundNoise = packText("background noise");
inline constexpr auto kOptionNameBackgroundLines = packText("background lines");
inline constexpr auto kOptionNameHallucinogenic = packText("hallucinogenic mode");
inline constexpr auto kOptionNameGlyphRotation = packText("glyph rotation");
inline constexpr auto kOptionNameGlow = packText("glow");
inline constexpr auto kOptionNameMessageLine1 = packText("message line 1");
inline constexpr auto kOptionNameMessageLine2 = packText("message line 2");
inline constexpr auto kOptionNameFont = packText("font");
inline constexpr auto kOptionNameFontWeight = packText("font weight");
inline constexpr auto kOptionNameFontItalic = packText("font italic");
inline constexpr auto kOptionNameFontSigns = packText("font signs");
inline constexpr auto kOptionNameFontSignsMirrored = packText("reversed signs");
inline constexpr auto kOptionNameKeepPictureColours = packText("own picture colors");
inline constexpr auto kOptionNameLookEachRun = packText("different look each run");
inline constexpr auto kOptionWordOn = packText("on");
inline constexpr auto kOptionWordOff = packText("off");
inline constexpr auto kOptionWordRain1 = packText("rain1");
inline constexpr auto kOptionWordRain2 = packText("rain2");
inline constexpr auto kOptionWordBinary = packText("binary");
inline constexpr auto kOptionWordAllChars = packText("all chars");
inline constexpr auto kOptionWordNumeric = packText("numeric");
inline constexpr auto kOptionWordSymbols = packText("symbols");
inline constexpr auto kOptionWordAlphabet = packText("alphabet");
inline constexpr auto kOptionWordAlphaNumeric = packText("alpha-numeric");
inline constexpr auto kOptionWordInvaders = packText("invaders");
inline constexpr auto kOptionWordPicture = packText("picture");
inline constexpr auto kOptionWordFont = packText("font");
inline constexpr auto kOptionWordMirrory = packText("mirrory");
inline constexpr auto kOptionWordClassic = packText("classic");
inline constexpr auto kOptionWordAmber = packText("amber");
inline constexpr auto kOptionWordIceBlue = packText("ice blue");
inline constexpr auto kOptionWordCrimson = packText("crimson");
inline constexpr auto kOptionWordViolet = packText("violet");
inline constexpr auto kOptionWordWhiteOnBlack = packText("white on black");
inline constexpr auto kOptionWordCustom = packText("custom");
inline constexpr auto kOptionWordSoft = packText("soft");
inline constexpr auto kOptionWordStrong = packText("strong");
inline constexpr auto kOptionWordAutomatic = packText("automatic");
inline constexpr auto kOptionWordDrizzle = packText("drizzle");
inline constexpr auto kOptionWordStorm = packText("storm");
inline constexpr auto kOptionWordTerminal = packText("terminal");
inline constexpr auto kOptionWordArcade = packText("arcade");
// Joins the words a list takes in kOptionsFileNotAWord.
inline constexpr auto kOptionWordSeparator = packText(", ");

// Configuration dialog: looks page
// The glow (effect/GlowLook.cpp)
inline constexpr auto kGlowOffLabel = userText("kGlowOffLabel", "Off");
inline constexpr auto kGlowSoftLabel = userText("kGlowSoftLabel", "Soft");
inline constexpr auto kGlowStrongLabel = userText("kGlowStrongLabel", "Strong");
inline constexpr auto kGlowAutomaticLabel = userText("kGlowAutomaticLabel", "Automatic");
inline constexpr auto kTipGlow = userText("kTipGlow",
    "Bright heads, sparks, the message and the logo give off a soft light in their own colors. Automatic glows "
    "softly with a graphics card and not on a software renderer, where the glow costs a good share of each frame.");
// The designed looks (effect/GlyphLooks.cpp); "Custom" stands for options set one by one.
inline constexpr auto kClassicLookLabel = userText("kClassicLookLabel", "Classic");
inline constexpr auto kDrizzleLookLabel = userText("kDrizzleLookLabel", "Drizzle");
inline constexpr auto kStormLookLabel = userText("kStormLookLabel", "Storm");
inline constexpr auto kTerminalLookLabel = userText("kTerminalLookLabel", "Terminal");
inline constexpr auto kArcadeLookLabel = userText("kArcadeLookLabel", "Arcade");
inline constexpr auto kCustomLookLabel = userText("kCustomLookLabel", "Custom");
inline constexpr auto kTipLook = userText("kTipLook",
    "Sets the theme and colors, the glow, the character set, 3D glyphs, density, both speeds and the effects at "
    "once. Changing any of them afterwards makes the look Custom.");
inline constexpr auto kTipLookEachRun = userText("kTipLookEachRun",
    "Each time the screen saver starts full screen, it shows one of the designed looks, chosen at random. Your "
    "own options stay as they are.");

// Configuration dialog: music page
inline constexpr auto kMusicChooserTitle = userText("kMusicChooserTitle", "Open Song or Playlist File");
// The chooser's two filters, each a name and its patterns.
inline constexpr auto kMusicFilterSupportedName = userText("kMusicFilterSupportedName", "All Supported Types");
inline constexpr auto kMusicFilterSupportedPatterns = packText(
    "*.aif;*.aifc;*.aiff;*.as;*.asf;*.asfs;*.asx;*.au;*.cda;*.it;*.ivf;*.m3u;*.mid;*.midi;*.mod;*.mp2;*.mp3;"
    "*.mp4;*.mpa;*.pls;*.qt;*.ra;*.ram;*.rm;*.rmi;*.s3m;*.snd;*.voc;*.wav;*.wax;*.wm;*.wma;*.wmd;*.wms;*.wmx;"
    "*.wmz;*.wpl;*.xm;");
inline constexpr auto kTipMusicPath = userText("kTipMusicPath", "The song or playlist that plays when the screen saver starts; empty plays none.");
inline constexpr auto kTipBrowseMusic = userText("kTipBrowseMusic", "Chooses the song or playlist to play.");
inline constexpr auto kTipClearMusic = userText("kTipClearMusic", "Plays no music when the screen saver starts.");
inline constexpr auto kMusicFilterAllName = userText("kMusicFilterAllName", "All Files(*.*)");
inline constexpr auto kMusicFilterAllPatterns = packText("*.*");

// Configuration dialog: about page
// %1 the product's name, %2 its version, %3 the maker's name
inline constexpr auto kAboutText = userText("kAboutText",
    "%1, version %2\r\n\r\n"
    "A flight through falling code: columns of glyphs rain down the screen with a bright head and a fading "
    "tail, while the whole field drifts towards you. Some columns are made of solid glyphs, which can be "
    "mirrored.\r\n\r\n"
    "Choose the glyphs, how many fall and how fast on the Glyph Options page, and their look, colors and glow "
    "on the Looks page; pick music to play and the screen settings on the other pages.\r\n\r\n"
    "Made by %3. Uses the zlib and stb_image libraries.\r\n\r\n"
    "Questions, ideas or trouble? Write to us with the button below; a short description of your computer is "
    "filled in to help us help you.");
inline constexpr auto kTipEmailButton = userText("kTipEmailButton", "Writes an e-mail to us with a short description of your computer filled in.");

// Diagnostics: crash report (files next to the program, report and warning texts)
inline constexpr auto kCrashFilePrefix = packText("Tolv ");
inline constexpr auto kDumpExtension = packText(".dmp");
inline constexpr auto kLogExtension = packText(".log");
inline constexpr auto kSupportAddress = packText(GLYPHRAIN_SUPPORT_ADDRESS);
inline constexpr auto kDebugToolsAddress = packText(GLYPHRAIN_DEBUG_TOOLS_PAGE);
// The report of a crash: %1 the report file's full name in quotes, %2 the
// address to send it to; %2 the debugging tools' page where that library is
// missing or too old; %2 the dump's failure and %3 the address otherwise.
inline constexpr auto kCrashDumpWritten = userText("kCrashDumpWritten",
    "A fatal program error occurred, the file %1 has been created which contains details about the program error "
    "and will allow us to debug and fix the problem.  Please email this file to %2 at your earliest convenience, "
    "thank you.  You may be able to fix the problem now by installing the latest video card drivers, outdated "
    "drivers count for a large percentage of OpenGL problems.");
inline constexpr auto kCrashHelperMissing = userText("kCrashHelperMissing",
    "A fatal program error occurred, unfortunately the file %1 could not be created to allow us to debug and fix "
    "the problem.  The reason the file could not be created was because the file DBGHELP.DLL is not on your "
    "system.\r\n\r\nIf you would like to help us in fixing this problem by issuing a report, then all you have to "
    "do is download and install the Microsoft Debugging Tools for your operating system.  Available at:\r\n\r\n"
    "%2\r\n\r\nAfter you have installed the debug tools simply run this program again to obtain a diagnostic file "
    "which you can send to us.");
inline constexpr auto kCrashHelperWrongVersion = userText("kCrashHelperWrongVersion",
    "A fatal program error occurred, unfortunately the file %1 could not be created to allow us to debug and fix "
    "the problem.  The reason the file could not be created was because the file DBGHELP.DLL is the wrong version "
    "on your system.\r\n\r\nIf you would like to help us in fixing this problem by issuing a report, then all you "
    "have to do is download and install the Microsoft Debugging Tools for your operating system.  Available "
    "at:\r\n\r\n%2\r\n\r\nAfter you have installed the debug tools simply run this program again to obtain a "
    "diagnostic file which you can send to us.");
inline constexpr auto kCrashOtherFailure = userText("kCrashOtherFailure",
    "A fatal program error occurred, unfortunately the file %1 could not be created to allow us to debug and fix "
    "the problem.  The reason the file could not be created was %2.  Please email a screenshot of this dialog as "
    "well as steps to reproduce the error to %3 so we can look into this issue, thank you.");
inline constexpr auto kCrashCaption = userText("kCrashCaption", "Fatal Program Error");
// An uncaught C++ exception: %1 its type, %2 what it says.
inline constexpr auto kCrashUncaughtException = userText("kCrashUncaughtException", "The error was an uncaught exception.");
inline constexpr auto kCrashUncaughtExceptionOfType =
    userText("kCrashUncaughtExceptionOfType", "The error was an uncaught exception of type %1.");
inline constexpr auto kCrashUncaughtExceptionSaying =
    userText("kCrashUncaughtExceptionSaying", "The error was an uncaught exception: \"%2\".");
inline constexpr auto kCrashUncaughtExceptionOfTypeSaying =
    userText("kCrashUncaughtExceptionOfTypeSaying", "The error was an uncaught exception of type %1: \"%2\".");
// The crash's facts, one line each, after the report: what failed, where, on
// which thread, in which version of the program and when.
inline constexpr auto kCrashExceptionFormat = packText("Exception: 0x%08X %s");
inline constexpr auto kCrashAccessFormat = packText(", %s address 0x%016llX");
inline constexpr auto kCrashAccessReading = packText("reading");
inline constexpr auto kCrashAccessWriting = packText("writing");
inline constexpr auto kCrashAccessExecuting = packText("executing at");
inline constexpr auto kCrashAddressInModuleFormat = packText("Address: 0x%016llX, %s + 0x%llX");
inline constexpr auto kCrashAddressFormat = packText("Address: 0x%016llX, in no module");
inline constexpr auto kCrashAddressUnknown = packText("Address: not known");
inline constexpr auto kCrashThreadFormat = packText("Thread: %lu (0x%lX)");
inline constexpr auto kCrashVersionFormat = packText("Version: %s");
inline constexpr auto kCrashTimeFormat =
    packText("Time: %04d-%02d-%02d %02d:%02d:%02d local, %04d-%02d-%02d %02d:%02d:%02d UTC");
inline constexpr auto kPreviousCrashText = userText("kPreviousCrashText",
    "A fatal program error occurred the last time this program was run.  The details of the error are below.");
inline constexpr auto kPreviousCrashCaption = userText("kPreviousCrashCaption", "Fatal Program Warning");

// Diagnostics: system summary (labels padded to 13 characters)
inline constexpr auto kSummaryWindowsLabel = packText("Windows:     ");
inline constexpr auto kSummaryServerWord = packText(" Server");
inline constexpr auto kSummaryVersionFormat = packText("%d.%d.%d %s");
inline constexpr auto kSummaryProcessorLabel = packText("Processor:   ");
inline constexpr auto kSummaryProcessorError = packText(
    "CPU:         There was an error getting your CPU info, please fill this in.");
inline constexpr auto kSummaryMemoryFormat = packText("Memory:      %d MB");
inline constexpr auto kSummaryGlVendorLabel = packText("GL_VENDOR:   ");
inline constexpr auto kSummaryGlRendererLabel = packText("GL_RENDERER: ");
inline constexpr auto kSummaryGlVersionLabel = packText("GL_VERSION:  ");
inline constexpr auto kSummaryGlError = packText(
    "OpenGL: There was an error getting your OpenGL info, please fill this in.");
inline constexpr auto kProcessorDescriptionFormat = packText("%s %.0f MHz");

// About page: support mail and the maker's pages
inline constexpr auto kSupportMailAddress = packText("mailto:" GLYPHRAIN_SUPPORT_ADDRESS);
inline constexpr auto kMailKeyCc = packText("cc");
inline constexpr auto kMailKeyBcc = packText("bcc");
inline constexpr auto kMailKeySubject = packText("subject");
inline constexpr auto kMailKeyVersion = packText("x-glyphrain-version");
inline constexpr auto kMailKeyBody = packText("body");
inline constexpr auto kMakerQueryProduct = packText("?product=");
inline constexpr auto kMakerQueryVersion = packText("&version=");
inline constexpr auto kMakerQueryTag = packText("&from=");
inline constexpr auto kMakerQueryBlank = packText(" ");
inline constexpr auto kMakerQueryBlankEncoded = packText("%20");
inline constexpr auto kBrowserFailureText = userText("kBrowserFailureText", "The web browser could not be started, please visit the %1");  // %1 the address
inline constexpr auto kBrowserFailureCaption = userText("kBrowserFailureCaption", "Error Opening Web Browser");

// Online version check: the agent, the file's address and what the file must hold
inline constexpr auto kCheckAgentFormat = packText("GlyphRain/%d (%s)");
inline constexpr auto kCheckAddress = packText(GLYPHRAIN_VERSION_FILE_URL);
inline constexpr auto kCheckSignature = packText("#QFG-VERSIONS-1#");
inline constexpr auto kCheckSectionFormat = packText("[%s]");
inline constexpr auto kCheckVersionKey = packText("latest=");

}  // namespace texts
