// The configuration dialog's private messages.
#pragma once
#include "base/PlatformTypes.h"

// Posted by the dialog to itself when it is initialised (WM_USER + 172), so the
// pages are built once the dialog exists. Both parameters are 0.
inline constexpr MessageId kDialogSetupMessage = 0x0400 + 172;
// Posted by the setup (WM_USER + 173), so the new-version notice asks once the
// dialog is set up and shown. Both parameters are 0.
inline constexpr MessageId kVersionNoticeMessage = 0x0400 + 173;
