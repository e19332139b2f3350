// The user's language natively: the first of LANGUAGE's languages, LC_ALL,
// LC_MESSAGES or LANG that is set, as gettext reads them.
#include <algorithm>
#include <cstdlib>
#include <string_view>

#include "base/TextLanguages.h"

namespace {

const char* setVariable(const char* name) {
  const char* value = std::getenv(name);
  return value && *value ? value : nullptr;
}

const TextLanguage* languageOfEnvironment() {
  const char* locale = setVariable("LC_ALL");
  if (!locale) locale = setVariable("LC_MESSAGES");
  if (!locale) locale = setVariable("LANG");
  if (!locale || std::string_view(locale) == "C" || std::string_view(locale) == "POSIX") return nullptr;
  // LANGUAGE, a list of languages by preference, comes first, but only with a locale set.
  if (const char* list = setVariable("LANGUAGE")) {
    std::string_view rest = list;
    while (!rest.empty()) {
      const std::string_view one = rest.substr(0, rest.find(':'));
      if (const TextLanguage* language = languageOfLocale(textLanguages(), one)) return language;
      rest.remove_prefix(std::min(rest.size(), one.size() + 1));
    }
  }
  return languageOfLocale(textLanguages(), locale);
}

}  // namespace

const TextLanguage* userLanguage() {
  // Asked once: the language stays the same for the whole process.
  static const TextLanguage* const language = languageOfEnvironment();
  return language;
}
