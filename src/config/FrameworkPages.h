// The framework's own pages of the configuration dialog: screen options, music
// and about. Each edits fields of the SaverFramework object in place; nothing is
// stored until the dialog's "OK".
#pragma once
#include "base/PlatformTypes.h"

class ProcessorPlatform;
class SaverFramework;

// Screen options page: tooltips, then (after the settings load) every control
// from its setting.
void addScreenOptionsTooltips(WindowHandle page);
// Once per dialog: the rows' controls described for screen readers (SettingControls.h).
void describeScreenOptions(SaverFramework& saver, WindowHandle page);
void showScreenOptions(SaverFramework& saver, WindowHandle page);
// The page's WM_COMMAND (control id and notification code).
void onScreenOptionsCommand(SaverFramework& saver, WindowHandle page, int id, int code);

// Music page.
void addMusicTooltips(WindowHandle page);
void showMusicPath(const SaverFramework& saver, WindowHandle page);
void onMusicCommand(SaverFramework& saver, WindowHandle page, int id);

// About page.
void addAboutTooltips(WindowHandle page);
void showAboutText(WindowHandle page);
void onAboutCommand(SaverFramework& saver, ProcessorPlatform& processor, WindowHandle page, int id);
