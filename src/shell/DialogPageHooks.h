// A page that an effect adds to the configuration dialog. The dialog's floor
// implements the page; the effect, which sits below it, only forwards its two
// dialog operations to whatever page was handed to it.
#pragma once
#include "base/PlatformTypes.h"

class DialogPageHooks {
 public:
  virtual ~DialogPageHooks() = default;
  // Before the dialog's own handling of every message of the dialog and its pages; 1 consumes it.
  virtual int preDialogMessage(WindowHandle dialog, MessageId message, MessageWParam w, MessageLParam l) = 0;
  // After the dialog's own handling; becomes the dialog procedure's result.
  virtual int dialogMessage(WindowHandle dialog, MessageId message, MessageWParam w, MessageLParam l) = 0;
};
