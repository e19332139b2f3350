// Helpers for the saver-run tests: stored settings, the saver's window, input
// sent the way a user gives it (SendInput) and message pumping for host windows.
#pragma once
#include <windows.h>

#include <string>

namespace wine_test {

// Stores integer setting 000_NNN in the saver's key (created when missing).
void storeSetting(int number, DWORD value);
// Stores text setting 000_NNN (REG_SZ with its terminator).
void storeTextSetting(int number, const std::string& text);
// The stored total running time 000_081; `found` tells whether it exists.
float storedTotalShownSeconds(bool* found);

// The saver window class and the titles of its two kinds of window.
std::string saverClassName();
std::string fullScreenTitle();
std::string previewTitle();

// The top-level saver window of `processId`, or null after the time-out.
HWND waitForSaverWindow(DWORD processId, DWORD timeoutMs);

// Real input through the platform's input queue.
void sendKey(WORD virtualKey, bool release);
void sendClick(DWORD downFlag, DWORD upFlag);
void sendMouseTo(int x, int y);

// Sends `window` a power-setting change as the system does: WM_POWERBROADCAST
// with PBT_POWERSETTINGCHANGE and a POWERBROADCAST_SETTING holding `value`,
// placed in the window's own process. True when the window answered TRUE.
bool sendPowerSettingChange(HWND window, const GUID& setting, DWORD value);

// The same change with the block's DataLength set to `dataLength`, sent or
// posted; a posted block stays in place for half a second. True when the
// message was delivered (and, when sent, answered TRUE).
enum class PowerDelivery { Sent, Posted };
bool deliverPowerSettingChange(HWND window, const GUID& setting, DWORD value, DWORD dataLength,
                               PowerDelivery delivery);

// Dispatches this thread's messages for about `milliseconds`.
void pumpMessagesFor(DWORD milliseconds);

}  // namespace wine_test
