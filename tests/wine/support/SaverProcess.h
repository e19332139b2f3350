// Starting the real glyphrain.scr (it sits beside the test programs) and
// waiting on it, for the end-to-end tests.
#pragma once
#include <windows.h>

#include <string>

namespace wine_test {

// Full path of a file beside the running test program.
std::string besideTestProgram(const char* fileName);

// Waits for object (null: just the time-out) while dispatching this thread's
// window messages, so a window of the test that another process's window is
// owned by keeps answering. True when object was signalled.
bool waitPumpingMessages(HANDLE object, DWORD timeoutMs);

class SaverProcess {
 public:
  // Starts "glyphrain.scr <arguments>" (the quoted path alone for no arguments);
  // started() tells whether it started.
  explicit SaverProcess(const std::string& arguments);
  // The same for the saver program at programPath (a copy elsewhere).
  SaverProcess(const std::string& programPath, const std::string& arguments);
  ~SaverProcess();  // terminates the process if it still runs
  SaverProcess(const SaverProcess&) = delete;
  SaverProcess& operator=(const SaverProcess&) = delete;

  bool started() const { return process_ != nullptr; }
  DWORD processId() const { return processId_; }
  // Waits for the end; returns the exit code, or STILL_ACTIVE on time-out.
  DWORD waitForExit(DWORD timeoutMs);
  // The same, noting whether the process showed any top-level window meanwhile.
  DWORD waitForExitWatchingWindows(DWORD timeoutMs, bool* showedWindow);

 private:
  HANDLE process_ = nullptr;
  DWORD processId_ = 0;
};

// The first top-level window of the given process and (optional) class, polled until the time-out.
HWND waitForWindow(DWORD processId, const char* className, DWORD timeoutMs);
// The same, but only once the window is visible (a dialog: after WM_INITDIALOG,
// so its controls exist).
HWND waitForVisibleWindow(DWORD processId, const char* className, DWORD timeoutMs);

// The number of visible top-level windows of the process.
int visibleWindowCount(DWORD processId);

// A window's text (caption or control label).
std::string windowText(HWND window);

// Removes the saver's per-user settings key, so a test starts from an empty store.
void deleteSettingsKey();

}  // namespace wine_test
