// Template and control ids of the configuration dialog and its pages, as the
// resource script (src/resources/glyphrain.rc) numbers them, and the dialog's
// private setup message.
#pragma once
#include "base/PlatformTypes.h"

namespace dialog_ids {

// Templates
inline constexpr int kSettingsDialog = 106;
inline constexpr int kScreenOptionsPage = 110;
inline constexpr int kGlyphOptionsPage = 111;
inline constexpr int kMusicPage = 2007;
inline constexpr int kAboutPage = 102;
inline constexpr int kDialogIcon = 100;

// Settings dialog
inline constexpr int kOk = 1;
inline constexpr int kCancel = 2;
inline constexpr int kTabControl = 1001;
inline constexpr int kVersionLabel = 1057;

// Screen options page
inline constexpr int kShowDateTime = 1004;
inline constexpr int kShowFrameRate = 1003;
inline constexpr int kBlendOnOpen = 1006;
inline constexpr int kTargetFrameRate = 1147;
inline constexpr int kOnBattery = 1151;
inline constexpr int kMonitors = 1148;
inline constexpr int kPictureShape = 1149;
inline constexpr int kSmoothEdges = 1150;
inline constexpr int kBlendOnClose = 1008;
inline constexpr int kUseOtherMode = 1070;
inline constexpr int kResolution = 1022;
inline constexpr int kRefreshRate = 1023;
inline constexpr int kColorDepth = 1024;
inline constexpr int kExitOnEscapeOnly = 1007;
inline constexpr int kSupportPowerDown = 1002;

// Glyph options page
inline constexpr int kCharacterSet = 1056;
inline constexpr int kGlyphMode3D = 1063;
inline constexpr int kMessageLine1 = 1058;
inline constexpr int kMessageLine2 = 1061;
inline constexpr int kSparks = 1059;
inline constexpr int kBackgroundNoise = 1064;
inline constexpr int kBackgroundLines = 1065;
inline constexpr int kHallucinogenic = 1066;
inline constexpr int kGlyphRotation = 1067;
inline constexpr int kDensitySlider = 1114;
inline constexpr int kDensityReadOut = 1026;
inline constexpr int kZoomSpeedSlider = 1069;
inline constexpr int kZoomSpeedReadOut = 1071;
inline constexpr int kFallSpeedSlider = 1113;
inline constexpr int kFallSpeedReadOut = 1025;
inline constexpr int kBackgroundColorSwatch = 1125;
inline constexpr int kNoiseColorSwatch = 1126;
inline constexpr int kBaseColorSwatch = 1123;
inline constexpr int kHighlightColorSwatch = 1124;
inline constexpr int kResetToDefaults = 3;
inline constexpr int kColorTheme = 1152;
inline constexpr int kGlyphSample = 1153;   // the sample of the chosen signs in the chosen colours
inline constexpr int kChoosePicture = 1154;
inline constexpr int kChooseFont = 1156;
inline constexpr int kFontSigns = 1157;
inline constexpr int kFontSignsMirrored = 1158;
inline constexpr int kSampleNote = 1159;  // the line under the sample: where its signs come from
inline constexpr int kKeepPictureColours = 1161;

// Music page
inline constexpr int kMusicPath = 1060;
inline constexpr int kBrowseMusic = 1062;
inline constexpr int kClearMusic = 1063;

// About page
inline constexpr int kAboutText = 1054;
inline constexpr int kEmailButton = 1052;

}  // namespace dialog_ids

// Posted by the dialog to itself when it is initialised (WM_USER + 172), so the
// pages are built once the dialog exists. Both parameters are 0.
inline constexpr MessageId kDialogSetupMessage = 0x0400 + 172;
// Posted by the setup (WM_USER + 173), so the new-version notice asks once the
// dialog is set up and shown. Both parameters are 0.
inline constexpr MessageId kVersionNoticeMessage = 0x0400 + 173;
