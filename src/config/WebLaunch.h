// Opening an address in the user's browser or mail program: the shell first,
// the browser command registered for web addresses second, and one message
// naming the address when neither works. Windows only (WebLaunch_win.cpp).
#pragma once
#include <string>

class SaverFramework;

// Opens a web or mail address ("http:", "https:", "mailto:"); true when a
// program took it. Other addresses are refused like an address no program takes.
bool openAddress(const std::string& address);

// Starts the registered web browser on the address; true when it started.
// Shows the failure message when there is none or it cannot be started.
bool launchBrowser(const std::string& address);

// Opens a page of the maker (base address) with a query naming the product, the
// saver's version and, when not empty, the tag; true when a program took it.
bool openMakerPage(SaverFramework& saver, const char* baseAddress, const char* tag);
