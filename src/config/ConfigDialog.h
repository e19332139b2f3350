// The configuration dialog: one object per opening, with the tab pages it
// builds once the dialog exists, "OK" (save everything) and "Cancel" (save
// nothing), and the new-version notice. One dialog procedure serves the
// Settings dialog and all its pages; it forwards to the dialog that runs, which
// gives the effect's pages (glyph options, looks) a look before and after its own handling.
#pragma once
#include "base/PlatformTypes.h"
#include "config/GlyphOptionsPage.h"
#include "config/PageContainer.h"

class GlyphRainEffect;
class ProcessorPlatform;
class SaverFramework;

class ConfigDialog {
 public:
  // Both must outlive the dialog; the processor is described in the support mail.
  ConfigDialog(GlyphRainEffect& effect, ProcessorPlatform& processor);
  ConfigDialog(const ConfigDialog&) = delete;
  ConfigDialog& operator=(const ConfigDialog&) = delete;

  // Shows the Settings dialog from its template, modal and owned by owner
  // (none: no owner), until "OK", "Cancel", Escape or the close box.
  void run(ModuleHandle instance, int templateId, WindowHandle owner);

  // The body of the dialog procedure for the dialog and every page: tooltips,
  // tab changes, the effect's first and last look, and the dialog's own handling.
  MessageResult handleMessage(WindowHandle window, MessageId message, MessageWParam w, MessageLParam l);

  SaverFramework& saver;         // whose settings the pages edit in place
  ProcessorPlatform& processor;  // this machine's, for the system summary
  PageContainer pages;           // the tab pages
  GlyphOptionsPage glyphOptions;  // the effect's own two pages, added before the framework's

 private:
  ModuleHandle instance_ = nullptr;          // whose resources the dialog and its pages come from, while it runs
  WindowHandle forcedTipControl_ = nullptr;  // whose tooltip the context-help button forced open
  // The setup once the dialog exists: the framework's pages, the settings, the
  // open count, the version notice and label.
  void setUp(WindowHandle dialog);
  // Asks once per newer version whether to download it; Yes ends the dialog.
  void runVersionNotice(WindowHandle dialog);
  // WM_COMMAND of the Settings dialog and the framework's own pages.
  void onCommand(WindowHandle window, int id, int code);
};

// The one dialog procedure, as the platform calls it: forwards to the dialog that runs.
MessageResult configureDialogProcedure(WindowHandle window, MessageId message, MessageWParam w, MessageLParam l);
