// The user's language on Windows: the language of the user interface
// (Wine takes it from LANG, LC_ALL or LC_MESSAGES).
#include <windows.h>

#include "base/TextLanguages.h"

const TextLanguage* userLanguage() {
  // Asked once: the language stays the same for the whole process.
  static const TextLanguage* const language = languageOfWindowsId(textLanguages(), GetUserDefaultUILanguage());
  return language;
}
