// Drives the real configuration dialog of glyphrain.scr /c from the test
// process, the way a user would work it: tabs, lists, boxes, sliders, buttons
// and the dialogs it opens; and reads the saver's settings from the registry.
#pragma once
#include <windows.h>

#include <optional>
#include <string>
#include <vector>

#include "support/SaverProcess.h"

namespace wine_test {

// Values under the saver's settings key, read through the registry.
namespace stored {
std::optional<DWORD> integer(int number);
std::optional<float> real(int number);
std::optional<std::string> text(int number);
// A text read through the wide function, as UTF-8: any script as it is stored.
std::optional<std::string> utf8Text(int number);
// Byte count of a stored value; none when missing.
std::optional<DWORD> size(int number);
std::vector<std::string> valueNames();
void putInteger(int number, DWORD value);
void putText(int number, const std::string& text);
// Exactly these bytes under the type (a text as the tests plant a Unicode one: REG_BINARY).
void putBytes(int number, DWORD type, const std::string& bytes);
// A value's bytes as stored (up to 4096); none when missing.
std::optional<std::vector<unsigned char>> bytes(int number);
// A float as the store keeps one: 4 bytes of REG_BINARY.
void putReal(int number, float value);
}  // namespace stored

class ConfigDialog {
 public:
  // Starts "glyphrain.scr /c" and, unless told not to, waits until the dialog
  // and its pages are set up.
  explicit ConfigDialog(bool waitForSetup = true);
  // The same with "PROGRAM /c": another copy of the saver.
  explicit ConfigDialog(const std::string& programPath, bool waitForSetup = true);
  // Polls until the setup is over (the effect's page shows its read-outs); false on time-out.
  bool waitForSetup();
  bool ready() const { return dialog_ != nullptr && glyphPage_ != nullptr && looksPage_ != nullptr; }

  HWND dialog() const { return dialog_; }
  HWND glyphPage() const { return glyphPage_; }
  HWND looksPage() const { return looksPage_; }
  HWND musicPage() const { return musicPage_; }
  HWND screenPage() const { return screenPage_; }
  HWND aboutPage() const { return aboutPage_; }
  SaverProcess& process() { return process_; }

  // The tabs' captions in UTF-8, in any script.
  std::vector<std::string> tabCaptions();
  void selectTab(int index);

  // Ends the dialog with a posted click on OK or Cancel and waits for the exit code.
  DWORD pressOk();
  DWORD pressCancel();

  // The text a tooltip window of the saver shows for the control.
  std::string tooltipText(HWND tooltip, HWND control);
  // Sends the window a context-help request (WM_HELP) for the control, as a
  // click with the caption's help button on it would.
  void requestHelp(HWND window, HWND control);

  // A top-level dialog of the saver other than the Settings dialog (message box,
  // colour or file chooser) that holds a child with the id; polled.
  HWND waitForOtherDialog(int childId, DWORD timeoutMs);

 private:
  void findPages();

  SaverProcess process_;
  HWND dialog_ = nullptr;
  HWND glyphPage_ = nullptr;
  HWND looksPage_ = nullptr;
  HWND musicPage_ = nullptr;
  HWND screenPage_ = nullptr;
  HWND aboutPage_ = nullptr;
};

// The tooltip window a control of the saver keeps in its user data; none when it has none.
HWND tooltipOf(HWND control);

// Controls of another process.
std::string textOf(HWND window);
std::string itemTextOf(HWND page, int id);
// What a Unicode box of another process holds, in UTF-16.
std::wstring wideItemTextOf(HWND page, int id);
int selectionOf(HWND page, int id);
std::string listTextOf(HWND page, int id, int index);
int checkOf(HWND page, int id);
int sliderPositionOf(HWND page, int id);
int sliderMaximumOf(HWND page, int id);
int sliderMinimumOf(HWND page, int id);
// Selects the entry and sends the page the list's notification.
void chooseListEntry(HWND page, int id, int index, WORD notification);
// The same, but posts the notification (a choice that opens a modal dialog).
void postListEntry(HWND page, int id, int index, WORD notification);
// In the file chooser the saver has just been asked to open: checks its
// title, types the path into its file name box and presses its OK; returns once
// the chooser has closed: empty, or what went wrong (it never opened, stayed
// open, or had another title).
std::string pickInFileChooser(ConfigDialog& dialog, const std::string& title, const std::wstring& path);
// Moves the thumb and sends the page the track bar's scroll message.
void moveSlider(HWND page, int id, int position);
// Sets the text (the box tells the page it changed).
void typeText(HWND page, int id, const std::string& text);
void typeText(HWND page, int id, const std::wstring& text);
// A click that returns once the page has handled it (check boxes, plain buttons).
void click(HWND page, int id);
// A click that does not wait (buttons that open a modal dialog).
void postClick(HWND page, int id);
// Moves the mouse cursor, waiting until the move has landed.
void moveCursorTo(int x, int y);
// Moves the mouse over the control and releases the left button there.
void clickOver(HWND page, int id);

}  // namespace wine_test
