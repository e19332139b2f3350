// Real key presses for the end-to-end tests: xdotool types on the test's X
// display, so the keys reach the saver the way a user's keys do (through the
// X server and Wine's keyboard input, not as posted messages). And where the
// keyboard focus of another process's window is.
#pragma once
#include <windows.h>

#include <string>

namespace wine_test {

// Presses one key combination in xdotool's names ("Tab", "ctrl+Tab",
// "shift+Tab", "alt+d", "Return", "space", "Escape") and returns once it was
// sent; false when xdotool could not be run.
bool pressKey(const std::string& combination);
// Types the text (ASCII letters, digits and blanks) key by key.
bool typeKeys(const std::string& text);
// Types any text, sign by sign, as the system's input of characters (the way an
// input method or an on-screen keyboard enters them) into the focused control
// of the foreground window; false when the input was not taken.
bool typeCharacters(const std::wstring& text);

// The window with the keyboard focus in the thread that owns `window`; none when
// that thread has no focus.
HWND focusOf(HWND window);
// Polls until the focus in window's thread is not `previous` (or the time-out);
// returns the focus then.
HWND waitForFocusChange(HWND window, HWND previous, DWORD timeoutMs);
// Polls until the focus in window's thread is `expected`; true when it got there.
bool waitForFocus(HWND window, HWND expected, DWORD timeoutMs);

}  // namespace wine_test
