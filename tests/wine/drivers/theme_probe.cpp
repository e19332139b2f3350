// Runs the configuration dialog's theming code, and nothing else: no window of
// its own (Wine's window code loads the theme library by itself) and no import
// that pulls one in, so that only the dialog code's library load can bring a
// theme library into the process.
//   theme_probe.exe   exits 0
#include "config/DialogTheme.h"

int main() {
  applyDialogTheme(nullptr);  // the library is looked up and let go; there is no window to theme
  return 0;
}
