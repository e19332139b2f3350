// Keys of a tabbed Windows dialog that the platform's dialog manager does not
// give a dialog whose pages are child dialogs: Ctrl+Tab and Ctrl+PgDn show the
// next page, Ctrl+Shift+Tab and Ctrl+PgUp the previous one, and the focus moves
// into the page shown; F1 and Shift+F1 show the focused control's help. They
// are taken from the modal dialog's message loop before the dialog manager,
// which would otherwise read Ctrl+Tab as Tab.
#pragma once

class PageContainer;

// Starts watching the dialog thread's keys for this container's dialog; one
// dialog per process. Called when the dialog is initialised.
void watchDialogKeys(PageContainer& pages);
// Stops watching (the dialog is going away).
void stopWatchingDialogKeys();

// What a key press means for the pages: the step to the page shown next, or 0.
// `virtualKey` is a Windows key code (Tab 0x09, PgUp 0x21, PgDn 0x22).
int pageStepForKey(unsigned virtualKey, bool control, bool shift);

// Whether the key press asks for the focused control's help: F1 (0x70), with
// or without Shift.
bool isHelpKey(unsigned virtualKey, bool control, bool alt);
