// Small operations on the dialog's controls that every page shares: tooltips
// (which the context-help button can force open), the hand cursor and click
// over plain areas, colour swatches with the colour chooser, check boxes, drop-
// down lists and formatted texts. All run on the dialog's thread and tolerate a
// missing control.
#pragma once
#include <cstdint>
#include <span>
#include <string>

#include "config/ChoiceList.h"
#include "base/PlatformTypes.h"

// --- tooltips -------------------------------------------------------------------
// Gives the control a tooltip window of its own (300 pixels wide, shown for 30 s)
// and stores it in the control's user data; returns the tooltip window.
WindowHandle addTooltip(WindowHandle control, const char* text, int id);
// addTooltip on the dialog's child with that id.
WindowHandle addItemTooltip(WindowHandle dialog, int id, const char* text);
// Sees every dialog message: a context-help request shows the control's tooltip
// at once; the next key press, or a mouse move away from that control, puts the
// tooltip's delays back. `forcedTipControl` is the dialog's note of the control
// whose tooltip was forced open (none at first), kept between messages. Returns
// whether it acted.
bool tooltipRelay(WindowHandle& forcedTipControl, WindowHandle currentPage, MessageId message, MessageWParam w,
                  MessageLParam l);
// Help from the keyboard (F1): shows the control's tooltip text at once just
// below the control, wherever the mouse is, until hideKeyboardHelp() for that
// control. False when the control has no tooltip.
bool showKeyboardHelp(WindowHandle control);
// Hides the text showKeyboardHelp() showed for the control, if any.
void hideKeyboardHelp(WindowHandle control);

// --- cursor and click -------------------------------------------------------------
// Whether the mouse cursor lies inside the window's client area.
bool isCursorOver(WindowHandle window);
// Over a visible window, shows the hand cursor and returns true.
bool showHandIfOver(WindowHandle window);
// With the cursor over the dialog's visible child, sends the dialog that child's
// WM_COMMAND (notification 0) and returns true.
bool clickIfOver(WindowHandle dialog, int id);

// --- colour -----------------------------------------------------------------------
// Fills the child control's area inside its frame with the packed colour
// 0x00BBGGRR, and draws a focus rectangle inside while the control has the focus.
void paintSwatch(WindowHandle dialog, DeviceContext dc, int id, std::uint32_t colour);
// Lets the keyboard open the swatch: Tab reaches it (its template gives it a tab
// stop), Space or Enter opens its chooser as a click does (a WM_COMMAND to the
// dialog), and paintSwatch shows a focus rectangle while it has the focus.
void addSwatchKeys(WindowHandle dialog, int id);
// The platform's colour chooser with the colour preselected; the given colour
// when the user cancels. Custom colours start black on every call.
std::uint32_t chooseColour(WindowHandle owner, std::uint32_t colour);
// Lets the user choose a new colour for the field, then repaints the window at once.
void pickSwatchColour(WindowHandle window, int id, std::uint32_t& colour);

// --- check boxes, lists, texts ------------------------------------------------------
void setCheck(WindowHandle dialog, int id, int value);
// True only for the checked state (not for unchecked or indeterminate).
bool isChecked(WindowHandle dialog, int id);
// The dialog's drop-down list with that id, as a ChoiceList.
class ComboBoxList : public ChoiceList {
 public:
  ComboBoxList(WindowHandle dialog, int id);
  void clear() override;
  int count() const override;
  int append(const std::string& text) override;
  int select(int index) override;
  int selection() const override;
  std::string text(int index) const override;
  int findPrefix(const std::string& text) const override;
  void setNumber(int index, std::int64_t number) override;
  std::optional<std::int64_t> number(int index) const override;

 private:
  WindowHandle list_;
};
int fillList(WindowHandle dialog, int id, std::span<const std::string> texts, int selection);
int addListEntry(WindowHandle dialog, int id, const std::string& text, bool select, bool allowDuplicate);
int selectFirstIfNone(WindowHandle dialog, int id);
void selectLast(WindowHandle dialog, int id);
// Enables or greys a control and its label: the static text just before it in
// the template that names it with an access key.
void enableWithLabel(WindowHandle dialog, int id, bool enabled);
// Sets a control's text from UTF-8, unless it already shows it. The dialog and
// its pages are Unicode windows, made from their templates through the wide
// functions, so every control shows and takes text of any script.
void setItemTextUtf8(WindowHandle dialog, int id, const std::string& text);
// Shows the captions of the controls of a window made from the dialog template
// `templateId` in the user's language (base/TextLanguages.h); a caption the
// language has no translation for stays as the template gives it.
void translateCaptions(WindowHandle window, int templateId);
// The control's text in UTF-8, at most capacity - 1 characters (UTF-16 units).
std::string itemText(WindowHandle dialog, int id, int capacity);
