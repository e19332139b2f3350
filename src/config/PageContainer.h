// The configuration dialog's tab pages: creates each page from its template as
// a child of the dialog, adds its tab, and shows the page of the selected tab.
// Pages are found by their tab caption. One container per dialog.
#pragma once
#include "base/PlatformTypes.h"

// The one dialog procedure of the dialog and all its pages.
using DialogProcedure = MessageResult (*)(WindowHandle, MessageId, MessageWParam, MessageLParam);

class PageContainer {
 public:
  static constexpr int kMaxPages = 32;
  static constexpr int kCaptionBytes = 256;

  // Stores the values; the tab control is the dialog's child with that id. Themes the tab control.
  void init(ModuleHandle instance, WindowHandle dialog, int tabControlId, DialogProcedure procedure);
  // Creates the page from the template, adds its tab at the end and shows it
  // when it is the first page. Returns the page (none when 32 pages exist; a
  // page whose creation failed still gets its tab).
  WindowHandle addPage(const char* caption, int templateId);
  // Selects the tab, hides the shown page and shows the one at index.
  void selectPage(int index);
  // Index of the first page with exactly this caption; 0 when none has it.
  int pageIndex(const char* caption) const;
  // The first page with exactly this caption, or none.
  WindowHandle findPage(const char* caption) const;
  bool isCurrentPage(const char* caption) const;
  // The shown page, or none.
  WindowHandle currentPage() const;
  // The index `step` pages after (negative: before) the shown one, wrapping
  // round at either end; -1 when there are no pages.
  int neighbourPageIndex(int step) const;
  // Shows that page, as Ctrl+Tab and its kin do, and moves the focus to its
  // first control.
  void showNeighbourPage(int step);
  // On the tab control's selection change (a WM_NOTIFY), shows the selected page.
  void onNotify(MessageId message, MessageLParam lParam);

  ModuleHandle instance = nullptr;
  WindowHandle tabControl = nullptr;
  WindowHandle dialog = nullptr;
  DialogProcedure procedure = nullptr;
  WindowHandle pages[kMaxPages] = {};
  char captions[kMaxPages][kCaptionBytes] = {};
  int count = 0;
  int current = -1;
};

