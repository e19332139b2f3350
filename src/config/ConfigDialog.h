// The configuration dialog's procedure, as the platform calls it for the
// Settings dialog and every page: it forwards to activeSaver->handleDialogMessage.
#pragma once
#include "shell/PlatformTypes.h"

MessageResult configureDialogProcedure(WindowHandle window, MessageId message, MessageWParam w, MessageLParam l);
