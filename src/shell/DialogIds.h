// The ids of the program's resources and of the configuration dialog's
// templates and controls: plain #defines, read by the resource script
// (src/resources/glyphrain.rc) and by the C++ alike, so that each id is written
// once. The script names every id it uses; scripts/check-resource-ids.py fails
// on a bare number there (other than -1, a control nobody asks for) and on two
// controls of one template that share an id. The dialog's OK and Cancel are the
// system's IDOK and IDCANCEL.
#pragma once

// The description the system's Screen Saver Settings list shows (string table).
#define IDS_DESCRIPTION 1

#define IDI_GLYPHRAIN 100  // the program's icon, also the dialog's

// Templates
#define IDD_SETTINGS 106
#define IDD_SCREEN_OPTIONS 110
#define IDD_GLYPH_OPTIONS 111
#define IDD_LOOKS 112
#define IDD_MUSIC 2007
#define IDD_ABOUT 102

// Settings dialog
#define IDC_TABS 1001
#define IDC_VERSION_LABEL 1057

// Screen options page
#define IDC_SUPPORT_POWER_DOWN 1002
#define IDC_SHOW_FRAME_RATE 1003
#define IDC_SHOW_DATE_TIME 1004
#define IDC_BLEND_ON_OPEN 1006
#define IDC_EXIT_ON_ESCAPE_ONLY 1007
#define IDC_BLEND_ON_CLOSE 1008
#define IDC_RESOLUTION 1022
#define IDC_REFRESH_RATE 1023
#define IDC_COLOR_DEPTH 1024
#define IDC_USE_OTHER_MODE 1070
#define IDC_OTHER_OPTIONS_GROUP 1072
#define IDC_TARGET_FRAME_RATE 1147
#define IDC_MONITORS 1148
#define IDC_PICTURE_SHAPE 1149
#define IDC_SMOOTH_EDGES 1150
#define IDC_ON_BATTERY 1151

// Glyph options page
#define IDC_RESET_TO_DEFAULTS 3
#define IDC_FALL_SPEED_READ_OUT 1025
#define IDC_DENSITY_READ_OUT 1026
#define IDC_CHARACTER_SET 1056
#define IDC_MESSAGE_LINE_1 1058
#define IDC_SPARKS 1059
#define IDC_MESSAGE_LINE_2 1061
#define IDC_GLYPH_MODE_3D 1063
#define IDC_BACKGROUND_NOISE 1064
#define IDC_BACKGROUND_LINES 1065
#define IDC_HALLUCINOGENIC 1066
#define IDC_GLYPH_ROTATION 1067
#define IDC_ZOOM_SPEED_SLIDER 1069
#define IDC_ZOOM_SPEED_READ_OUT 1071
#define IDC_FALL_SPEED_SLIDER 1113
#define IDC_DENSITY_SLIDER 1114
#define IDC_GLYPH_SAMPLE 1153  // the live rain, or the still sample of the chosen signs in the chosen colours
#define IDC_CHOOSE_PICTURE 1154
#define IDC_CHOOSE_FONT 1156
#define IDC_FONT_SIGNS 1157
#define IDC_FONT_SIGNS_MIRRORED 1158
#define IDC_SAMPLE_NOTE 1159  // the line under the sample: where its signs come from
#define IDC_KEEP_PICTURE_COLOURS 1161

// Looks page; it has a "Reset to Defaults" (IDC_RESET_TO_DEFAULTS) and a sample (IDC_GLYPH_SAMPLE) too
#define IDC_BASE_COLOR_SWATCH 1123
#define IDC_HIGHLIGHT_COLOR_SWATCH 1124
#define IDC_BACKGROUND_COLOR_SWATCH 1125
#define IDC_NOISE_COLOR_SWATCH 1126
#define IDC_COLOR_THEME 1152
#define IDC_GLOW 1162
#define IDC_LOOK 1163
#define IDC_LOOK_EACH_RUN 1164
#define IDC_EXPORT_OPTIONS 1190  // "Export..." of the glyph options as a file
#define IDC_IMPORT_OPTIONS 1191  // "Import..." of such a file

// Music page
#define IDC_MUSIC_PATH 1060
#define IDC_BROWSE_MUSIC 1062
#define IDC_CLEAR_MUSIC 1160

// About page
#define IDC_EMAIL_BUTTON 1052
#define IDC_ABOUT_TEXT 1054
