/*
 * Drives a running saver from the outside: it seeds and reads values under the saver's registry
 * key, finds its window by class, and feeds it input and power messages. Each settings function
 * opens and closes the key itself, so no handle is shared between calls. Keys, clicks and mouse
 * moves enter the system's input queue and name no target window, while a power change goes to one
 * given window through memory allocated in that window's process.
 */
#include "support/SaverRunHelpers.h"

#include <cstddef>
#include <cstdio>
#include <cstring>

#include "base/ProductTexts.h"
#include "support/SaverProcess.h"

namespace wine_test {

namespace {
std::string valueName(int number) {
  char name[16];
  // Zero-padded to three digits: 81 becomes "000_081", the name storedTotalShownSeconds reads.
  std::snprintf(name, sizeof name, "000_%03d", number);
  return name;
}

HKEY createSettingsKey() {
  HKEY key = nullptr;
  RegCreateKeyExA(HKEY_CURRENT_USER, plainText(texts::kSettingsKeyPath).c_str(), 0, nullptr, 0, KEY_READ | KEY_WRITE,
                  nullptr, &key, nullptr);
  return key;
}
}  // namespace

void storeSetting(int number, DWORD value) {
  HKEY key = createSettingsKey();
  RegSetValueExA(key, valueName(number).c_str(), 0, REG_DWORD, reinterpret_cast<const BYTE*>(&value), sizeof value);
  RegCloseKey(key);
}

void storeTextSetting(int number, const std::string& text) {
  HKEY key = createSettingsKey();
  RegSetValueExA(key, valueName(number).c_str(), 0, REG_SZ, reinterpret_cast<const BYTE*>(text.c_str()),
                 static_cast<DWORD>(text.size() + 1));
  RegCloseKey(key);
}

float storedTotalShownSeconds(bool* found) {
  float seconds = 0.0f;
  // Goes in as the buffer's capacity and comes back as the stored length, so the check below
  // accepts only a REG_BINARY value of exactly four bytes.
  DWORD size = sizeof seconds;
  DWORD type = 0;
  HKEY key = nullptr;
  *found = false;
  if (RegOpenKeyExA(HKEY_CURRENT_USER, plainText(texts::kSettingsKeyPath).c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS)
    return 0.0f;
  *found = RegQueryValueExA(key, "000_081", nullptr, &type, reinterpret_cast<BYTE*>(&seconds), &size) ==
               ERROR_SUCCESS &&
           type == REG_BINARY && size == sizeof seconds;
  RegCloseKey(key);
  return seconds;
}

std::string saverClassName() { return plainText(texts::kSaverClassName); }
std::string fullScreenTitle() { return plainText(texts::kProductTitle); }
std::string previewTitle() { return plainText(texts::kPreviewTitle); }

HWND waitForSaverWindow(DWORD processId, DWORD timeoutMs) {
  return waitForWindow(processId, saverClassName().c_str(), timeoutMs);
}

// One call is half a keystroke; the key stays down until a second call with release set.
void sendKey(WORD virtualKey, bool release) {
  INPUT input{};
  input.type = INPUT_KEYBOARD;
  input.ki.wVk = virtualKey;
  input.ki.dwFlags = release ? KEYEVENTF_KEYUP : 0;
  SendInput(1, &input, sizeof input);
}

void sendClick(DWORD downFlag, DWORD upFlag) {
  INPUT inputs[2]{};
  inputs[0].type = inputs[1].type = INPUT_MOUSE;
  inputs[0].mi.dwFlags = downFlag;
  inputs[1].mi.dwFlags = upFlag;
  // Both events go in one call, so no other input can fall between press and release.
  SendInput(2, inputs, sizeof inputs[0]);
}

void sendMouseTo(int x, int y) {
  INPUT input{};
  input.type = INPUT_MOUSE;
  // Absolute positions run from 0 to 65535 across the primary screen. At a width of 1024, x = 1023
  // maps to 65535, which is why the divisor is the width less one.
  input.mi.dx = MulDiv(x, 65535, GetSystemMetrics(SM_CXSCREEN) - 1);
  input.mi.dy = MulDiv(y, 65535, GetSystemMetrics(SM_CYSCREEN) - 1);
  input.mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
  SendInput(1, &input, sizeof input);
}

bool deliverPowerSettingChange(HWND window, const GUID& setting, DWORD value, DWORD dataLength,
                               PowerDelivery delivery) {
  DWORD processId = 0;
  GetWindowThreadProcessId(window, &processId);
  // The message carries a bare pointer, which means something only in the receiver's address
  // space. These two rights are what allocating, writing and freeing memory there need.
  HANDLE process = OpenProcess(PROCESS_VM_OPERATION | PROCESS_VM_WRITE, FALSE, processId);
  if (!process) return false;
  // The record's one data byte grows to the four of a DWORD.
  unsigned char record[sizeof(POWERBROADCAST_SETTING) + sizeof value] = {};
  POWERBROADCAST_SETTING header{};
  header.PowerSetting = setting;
  header.DataLength = dataLength;
  // Copies just the 20 bytes before Data (a 16-byte GUID and a DWORD); the value then fills bytes
  // 20 to 23. DataLength is the caller's number and may differ from the four bytes really written.
  std::memcpy(record, &header, offsetof(POWERBROADCAST_SETTING, Data));
  std::memcpy(record + offsetof(POWERBROADCAST_SETTING, Data), &value, sizeof value);
  void* remote = VirtualAllocEx(process, nullptr, sizeof record, MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE);
  bool delivered = remote && WriteProcessMemory(process, remote, record, sizeof record, nullptr);
  if (delivered && delivery == PowerDelivery::Sent) {
    DWORD_PTR answer = FALSE;
    // The call waits up to five seconds for the answer, so an answered message no longer needs the
    // block when it is freed below.
    delivered = SendMessageTimeoutA(window, WM_POWERBROADCAST, PBT_POWERSETTINGCHANGE,
                                    reinterpret_cast<LPARAM>(remote), SMTO_NORMAL, 5000, &answer) &&
                answer == TRUE;
  } else if (delivered) {
    delivered = PostMessageA(window, WM_POWERBROADCAST, PBT_POWERSETTINGCHANGE, reinterpret_cast<LPARAM>(remote));
    Sleep(500);  // the block stays while the window takes the message from its queue
  }
  if (remote) VirtualFreeEx(process, remote, 0, MEM_RELEASE);
  CloseHandle(process);
  return delivered;
}

bool sendPowerSettingChange(HWND window, const GUID& setting, DWORD value) {
  return deliverPowerSettingChange(window, setting, value, sizeof value, PowerDelivery::Sent);
}

void pumpMessagesFor(DWORD milliseconds) {
  const DWORD start = GetTickCount();
  // The unsigned difference stays right when the tick count wraps round to zero.
  while (GetTickCount() - start < milliseconds) {
    MSG message;
    while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
      TranslateMessage(&message);
      DispatchMessageA(&message);
    }
    // Sleeps until a message arrives or 10 ms pass, so the loop neither spins nor leaves messages
    // waiting.
    MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
  }
}

}  // namespace wine_test
