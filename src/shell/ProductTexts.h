// Every product text of the saver, in one place. Each is packed at compile time
// (EncodedText.h), so the plain wording never appears in the program file;
// decode with plainText(texts::kName) or an EncodedText where it is used.
// Values that are build options come from BuildConfig.h.
#pragma once
#include "BuildConfig.h"
#include "shell/EncodedText.h"

namespace texts {

// Identity
inline constexpr auto kProductTitle = packText("Glyph Rain");
inline constexpr auto kMakerName = packText("Quillfen Graphics");
inline constexpr auto kSettingsKeyPath = packText("Software\\Glyph Rain");
inline constexpr auto kVersionFormat = packText("Version %.1f");

// Entry (out of memory at start-up)
inline constexpr auto kOutOfMemoryText = packText("The main object could not be created.");
inline constexpr auto kOutOfMemoryCaption = packText("Out of memory");

// Entry (change password): the platform's password-provider library, its
// password-change function and the screen saver's provider name
inline constexpr auto kPasswordLibrary = packText("mpr.dll");
inline constexpr auto kPasswordChangeFunction = packText("PwdChangePasswordA");
inline constexpr auto kPasswordProvider = packText("SCRSAVE");

// Effect: the two default lines of the start-up message. The message is drawn
// fifteen character cells wide, so each line keeps under fifteen characters.
inline constexpr auto kDefaultMessageLine1 = packText("Take a break,");
inline constexpr auto kDefaultMessageLine2 = packText("watch it rain.");

// Saver run: window class and titles, the layered-window library, the shell
// verb for the music file, and the failure messages of a run
inline constexpr auto kSaverClassName = packText("GlyphRainSaverWindow");
inline constexpr auto kPreviewTitle = packText("Glyph Rain Preview");
inline constexpr auto kLayeredLibraryName = packText("USER32.dll");
inline constexpr auto kLayeredAlphaFunctionName = packText("SetLayeredWindowAttributes");
inline constexpr auto kOpenVerb = packText("open");
inline constexpr auto kRunErrorCaption = packText("Glyph Rain - Error");
inline constexpr auto kClassErrorText = packText("The screen saver could not register its window class.");
inline constexpr auto kWindowErrorText = packText("The screen saver could not create its window.");
inline constexpr auto kModeErrorText = packText(
    "The screen saver could not switch to the resolution chosen in its settings.\n"
    "Please choose another resolution in its settings, or turn the option off.");

// Saver window: the platform's screen-saver password library and its check
inline constexpr auto kPasswordVerifyLibraryName = packText("PASSWORD.CPL");
inline constexpr auto kVerifyPasswordFunctionName = packText("VerifyScreenSavePwd");

// Display mode switching: caption and the four failure formats (width, height, depth, refresh)
inline constexpr auto kModeSwitchErrorCaption = packText("Resolution Switching Error");
inline constexpr auto kModeNeedsRestartFormat = packText("You must change your video mode to %dx%dx%d %dHz and then restart\n");
inline constexpr auto kModeNotSupportedFormat = packText("The video mode %dx%dx%d %dHz is not supported\n");
inline constexpr auto kModeHardwareFailedFormat = packText("Hardware failed to change to %dx%dx%d %dHz\n");
inline constexpr auto kModeUnknownFailureFormat = packText("Failed to change to %dx%dx%d %dHz - unknown reason\n");

// OpenGL context: the three failure messages and their caption
inline constexpr auto kGlErrorCaption = packText("Error");
inline constexpr auto kChoosePixelFormatFailedText = packText("ChoosePixelFormat() failed.");
inline constexpr auto kDescribePixelFormatFailedText = packText("DescribePixelFormat() failed.");
inline constexpr auto kSetPixelFormatFailedText = packText("SetPixelFormat() failed.");

// Artwork: the names of the built-in packed resources (the files of
// src/resources/packed/, named after their stems in upper case).
inline constexpr auto kRain1GlyphsResource = packText("RAIN1_GLYPHS");
inline constexpr auto kRain1MeshesResource = packText("RAIN1_MESHES");
inline constexpr auto kRain2GlyphsResource = packText("RAIN2_GLYPHS");
inline constexpr auto kRain2MeshesResource = packText("RAIN2_MESHES");
inline constexpr auto kInvaderGlyphsResource = packText("INVADER_GLYPHS");
inline constexpr auto kInvaderMeshesResource = packText("INVADER_MESHES");
inline constexpr auto kCharGlyphsResource = packText("CHAR_GLYPHS");
inline constexpr auto kCharMeshesResource = packText("CHAR_MESHES");
inline constexpr auto kMessageFontResource = packText("MESSAGE_FONT");
inline constexpr auto kOverlayFontResource = packText("OVERLAY_FONT");
inline constexpr auto kLogoResource = packText("LOGO");
inline constexpr auto kSparkResource = packText("SPARK");
inline constexpr auto kReflectionMapResource = packText("REFLECTION");
// The texture name every glyph mesh is given: a built-in resource (the
// reflection map), so the texture cache finds it without a file lookup.
inline constexpr auto kGlyphMeshTextureName = packText("REFLECTION");

}  // namespace texts
