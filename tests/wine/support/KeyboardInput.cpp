/*
 * Enters keys through xdotool or SendInput and watches the keyboard focus of another process by
 * polling. Neither way of typing names a target window, so the focus has to be in place first,
 * which waitForFocus can confirm. Success means the input was handed over, not that the control
 * has already handled it.
 */
#include "support/KeyboardInput.h"

#include <cstdio>
#include <fstream>
#include <vector>

namespace wine_test {

namespace {

constexpr DWORD kXdotoolTimeoutMs = 10000;

// Runs xdotool with the arguments (no double quotes in them) and waits until it
// is done. Wine starts Unix programs but gives no process handle that can be
// waited on, so a shell around xdotool leaves its exit code in a file.
bool runXdotool(const std::string& arguments) {
  static int runs = 0;
  // The process id and the counter keep calls apart, so a late result of a run that timed out is
  // not taken for this one's.
  const std::string name = "glyphrain-xdotool-" + std::to_string(GetCurrentProcessId()) + "-" + std::to_string(++runs);
  const std::string unixPath = "/tmp/" + name;
  const std::string windowsPath = "Z:\\tmp\\" + name;
  // The exit code is written to a .part file and then renamed, so the polling below cannot find
  // the file while it is still empty.
  std::string command = "Z:\\bin\\sh -c \"xdotool " + arguments + "; echo $? > " + unixPath + ".part && mv " +
                        unixPath + ".part " + unixPath + "\"";
  // CreateProcessA takes a writable command line, hence the copy with its own terminator.
  std::vector<char> line(command.begin(), command.end());
  line.push_back('\0');
  STARTUPINFOA startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process{};
  if (!CreateProcessA(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process))
    return false;
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  const DWORD start = GetTickCount();
  while (GetFileAttributesA(windowsPath.c_str()) == INVALID_FILE_ATTRIBUTES) {
    if (GetTickCount() - start > kXdotoolTimeoutMs) return false;
    Sleep(5);
  }
  int exitCode = -1;
  std::ifstream(windowsPath) >> exitCode;
  DeleteFileA(windowsPath.c_str());
  return exitCode == 0;
}

}  // namespace

bool pressKey(const std::string& combination) { return runXdotool("key " + combination); }

bool typeKeys(const std::string& text) { return runXdotool("type --delay 30 '" + text + "'"); }

HWND focusOf(HWND window) {
  GUITHREADINFO info{};
  info.cbSize = sizeof info;
  if (!GetGUIThreadInfo(GetWindowThreadProcessId(window, nullptr), &info)) return nullptr;
  return info.hwndFocus;
}

HWND waitForFocusChange(HWND window, HWND previous, DWORD timeoutMs) {
  const DWORD start = GetTickCount();
  HWND focus = focusOf(window);
  while (focus == previous && GetTickCount() - start < timeoutMs) {
    Sleep(10);
    focus = focusOf(window);
  }
  return focus;
}

bool waitForFocus(HWND window, HWND expected, DWORD timeoutMs) {
  const DWORD start = GetTickCount();
  while (focusOf(window) != expected) {
    if (GetTickCount() - start >= timeoutMs) return false;
    Sleep(10);
  }
  return true;
}

bool typeCharacters(const std::wstring& text) {
  // A sign outside the basic plane is two UTF-16 units and goes in as two pairs of press and
  // release, high surrogate first.
  for (const wchar_t unit : text) {
    INPUT keys[2] = {};
    for (INPUT& key : keys) {
      key.type = INPUT_KEYBOARD;
      key.ki.wScan = unit;
      key.ki.dwFlags = KEYEVENTF_UNICODE;
    }
    keys[1].ki.dwFlags |= KEYEVENTF_KEYUP;
    if (SendInput(2, keys, sizeof(INPUT)) != 2) return false;
  }
  return true;
}

}  // namespace wine_test
