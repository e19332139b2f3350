// The saver window's fades. Opening: the full-screen window is created layered
// and nearly transparent, its opacity rises 60 steps a second, and once opaque
// it is replaced by an ordinary window that the effect goes on drawing on.
// Closing: the opacity falls from 255 to 0 in two seconds, then the run ends.
// The opacity arithmetic is portable; the window work is in WindowFade_win.cpp.
#pragma once
#include <cstdint>

#include "base/PlatformTypes.h"

class SaverFramework;
struct SaverRunWindow;

inline constexpr int kOpeningFadeStepsPerSecond = 60;
inline constexpr int kOpacityAtCreation = 1;
inline constexpr float kClosingFadeSeconds = 2.0f;
inline constexpr int kOpaque = 255;

// Opacity of the opening fade `elapsedSeconds` after its first step, 0..255.
int openingFadeAlpha(float elapsedSeconds);
// Opacity of the closing fade `elapsedSeconds` after it began, 0..255.
int closingFadeAlpha(float elapsedSeconds);

// Sets the whole-window opacity through SetLayeredWindowAttributes in `library`
// (USER32.dll is loaded for the call when no library is given; 1 if it cannot be).
int setWindowAlpha(ModuleHandle library, WindowHandle window, int alpha);
// The layered-window functions' library, loaded from the system folder on first
// use and kept for the process; none when it cannot be loaded.
ModuleHandle layeredWindowLibrary();
void removeLayeredStyle(WindowHandle window);
void addLayeredStyle(WindowHandle window);

// One step of the opening fade; at full opacity re-creates the run's window as
// an ordinary one. False when that fails and the run must end.
bool openingFadeStep(SaverFramework& saver, SaverRunWindow& run);
// One step of the closing fade; false when the window is transparent and the run ends.
bool closingFadeStep(SaverFramework& saver);
// Starts the closing fade on the saver window; false when it cannot be done.
bool startClosingFade(SaverFramework& saver, WindowHandle window);
