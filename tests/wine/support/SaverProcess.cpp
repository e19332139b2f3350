/*
 * Starts a program, keeps its process handle for the object's life and waits on it while the
 * calling thread goes on dispatching messages. waitForExit hands the process handle to
 * waitPumpingMessages, and the window polling calls the same function without an object, as a
 * pause. Windows are found by walking the top-level windows and comparing the owning process id; a
 * WindowSearch passed through the callback's LPARAM carries the criteria in and the result out.
 */
#include "support/SaverProcess.h"

#include "base/ProductTexts.h"

namespace wine_test {

std::string besideTestProgram(const char* fileName) {
  char path[MAX_PATH] = {};
  GetModuleFileNameA(nullptr, path, MAX_PATH);
  std::string folder(path);
  // Keeps the separator itself: "C:\t\a.exe" is cut to "C:\t\".
  folder.resize(folder.find_last_of("\\/") + 1);
  return folder + fileName;
}

SaverProcess::SaverProcess(const std::string& arguments)
    : SaverProcess(besideTestProgram("glyphrain.scr"), arguments) {}

SaverProcess::SaverProcess(const std::string& programPath, const std::string& arguments) {
  // Without the quotes, CreateProcess would try to end the program name at a blank in the path.
  std::string commandLine = "\"" + programPath + "\"";
  if (!arguments.empty()) commandLine += " " + arguments;
  STARTUPINFOA startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION info{};
  if (CreateProcessA(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &info)) {
    CloseHandle(info.hThread);
    process_ = info.hProcess;
    processId_ = info.dwProcessId;
  }
}

SaverProcess::~SaverProcess() {
  if (!process_) return;
  if (WaitForSingleObject(process_, 0) == WAIT_TIMEOUT) {
    TerminateProcess(process_, 1);
    // TerminateProcess only begins the ending, so give the process up to 5 s to be really gone.
    WaitForSingleObject(process_, 5000);
  }
  CloseHandle(process_);
}

bool waitPumpingMessages(HANDLE object, DWORD timeoutMs) {
  const DWORD start = GetTickCount();
  for (;;) {
    // Worked out afresh each round, so arriving messages don't lengthen the time-out. The unsigned
    // difference stays right when the tick count wraps to 0.
    const DWORD elapsed = GetTickCount() - start;
    const DWORD left = elapsed >= timeoutMs ? 0 : timeoutMs - elapsed;
    const DWORD result = object ? MsgWaitForMultipleObjects(1, &object, FALSE, left, QS_ALLINPUT)
                                : MsgWaitForMultipleObjects(0, nullptr, FALSE, left, QS_ALLINPUT);
    // With an object, WAIT_OBJECT_0 means it was signalled and WAIT_OBJECT_0 + 1 means messages
    // came. Without one, WAIT_OBJECT_0 itself means messages, hence the test of object.
    if (object && result == WAIT_OBJECT_0) return true;
    MSG message;
    while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
      TranslateMessage(&message);
      DispatchMessageA(&message);
    }
    if (left == 0 || result == WAIT_TIMEOUT) return false;
  }
}

DWORD SaverProcess::waitForExit(DWORD timeoutMs) {
  // A process that was never started gives STILL_ACTIVE too, just like a time-out.
  if (!process_ || !waitPumpingMessages(process_, timeoutMs)) return STILL_ACTIVE;
  DWORD code = STILL_ACTIVE;
  GetExitCodeProcess(process_, &code);
  return code;
}

DWORD SaverProcess::waitForExitWatchingWindows(DWORD timeoutMs, bool* showedWindow) {
  *showedWindow = false;
  const DWORD start = GetTickCount();
  for (;;) {
    if (visibleWindowCount(processId_) > 0) *showedWindow = true;
    // The 5 ms wait sets the pace at which the windows are looked at.
    const DWORD code = waitForExit(5);
    if (code != STILL_ACTIVE || GetTickCount() - start > timeoutMs) return code;
  }
}

namespace {
struct WindowSearch {
  DWORD processId;
  const char* className;
  HWND found;
  bool visibleOnly = false;
  int count = 0;
};

// Returning TRUE goes on to the next window; FALSE ends the walk at the first match. A null class
// name accepts any class.
BOOL CALLBACK matchWindow(HWND window, LPARAM context) {
  auto* search = reinterpret_cast<WindowSearch*>(context);
  DWORD owner = 0;
  GetWindowThreadProcessId(window, &owner);
  if (owner != search->processId) return TRUE;
  if (search->visibleOnly && !IsWindowVisible(window)) return TRUE;
  if (search->className) {
    char name[256] = {};
    GetClassNameA(window, name, sizeof name);
    if (lstrcmpA(name, search->className) != 0) return TRUE;
  }
  search->found = window;
  return FALSE;
}

BOOL CALLBACK countVisibleWindow(HWND window, LPARAM context) {
  auto* search = reinterpret_cast<WindowSearch*>(context);
  DWORD owner = 0;
  GetWindowThreadProcessId(window, &owner);
  if (owner == search->processId && IsWindowVisible(window)) ++search->count;
  return TRUE;
}
}  // namespace

int visibleWindowCount(DWORD processId) {
  WindowSearch search{processId, nullptr, nullptr};
  EnumWindows(countVisibleWindow, reinterpret_cast<LPARAM>(&search));
  return search.count;
}

namespace {
HWND pollForWindow(DWORD processId, const char* className, bool visibleOnly, DWORD timeoutMs) {
  const DWORD start = GetTickCount();
  for (;;) {
    WindowSearch search{processId, className, nullptr, visibleOnly};
    EnumWindows(matchWindow, reinterpret_cast<LPARAM>(&search));
    // The windows are looked at before the clock, so even a time-out of 0 gets one look.
    if (search.found || GetTickCount() - start > timeoutMs) return search.found;
    // Pumps instead of sleeping, so windows of this thread still answer during the pause.
    waitPumpingMessages(nullptr, 20);
  }
}
}  // namespace

HWND waitForWindow(DWORD processId, const char* className, DWORD timeoutMs) {
  return pollForWindow(processId, className, false, timeoutMs);
}

HWND waitForVisibleWindow(DWORD processId, const char* className, DWORD timeoutMs) {
  return pollForWindow(processId, className, true, timeoutMs);
}

std::string windowText(HWND window) {
  char text[512] = {};
  GetWindowTextA(window, text, sizeof text);
  return text;
}

void deleteSettingsKey() { RegDeleteTreeA(HKEY_CURRENT_USER, plainText(texts::kSettingsKeyPath).c_str()); }

}  // namespace wine_test
