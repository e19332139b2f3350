#include "base/TextLanguages.h"

#include <algorithm>
#include <cstring>

#include "base/EncodedText.h"

namespace {

// A language code's gettext form (de, pt_BR) that the program has a table
// for, or that stands for one: every Portuguese is shown the Brazilian texts,
// and the Chinese of Singapore the simplified ones of the mainland.
struct LocaleAlias {
  const char* locale;
  const char* code;
};
constexpr LocaleAlias kLocaleAliases[] = {{"pt", "pt_BR"}, {"pt_PT", "pt_BR"}, {"zh_SG", "zh_CN"}};

const TextLanguage* languageWithCode(std::span<const TextLanguage> languages, std::string_view code) {
  for (const LocaleAlias& alias : kLocaleAliases)
    if (code == alias.locale) code = alias.code;
  for (const TextLanguage& language : languages)
    if (code == language.code) return &language;
  return nullptr;
}

// Windows' primary language ids (the low ten bits of a LANGID) and the
// language each one is shown; Chinese takes its sublanguage into account.
struct WindowsLanguage {
  std::uint16_t primary;
  const char* code;
};
constexpr WindowsLanguage kWindowsLanguages[] = {
    {0x07, "de"}, {0x0C, "fr"}, {0x0A, "es"}, {0x10, "it"}, {0x16, "pt_BR"}, {0x11, "ja"}, {0x12, "ko"},
};
constexpr std::uint16_t kChinese = 0x04;
constexpr std::uint16_t kChineseSimplified = 0x02;  // SUBLANG_CHINESE_SIMPLIFIED, China
constexpr std::uint16_t kChineseSingapore = 0x04;   // SUBLANG_CHINESE_SINGAPORE

}  // namespace

const char* translatedText(const TextLanguage& language, std::uint32_t key) {
  const auto found = std::lower_bound(language.texts.begin(), language.texts.end(), key,
                                      [](const TranslatedText& text, std::uint32_t wanted) { return text.key < wanted; });
  return found != language.texts.end() && found->key == key ? found->packed : nullptr;
}

const TextLanguage* languageOfLocale(std::span<const TextLanguage> languages, std::string_view locale) {
  // language[_TERRITORY][.codeset][@modifier]
  const std::size_t end = locale.find_first_of(".@");
  const std::string_view name = locale.substr(0, end);
  if (const TextLanguage* whole = languageWithCode(languages, name)) return whole;
  const std::string_view language = name.substr(0, name.find('_'));
  if (language == "zh") return nullptr;  // Chinese of Taiwan, Hong Kong or Macau: not the simplified signs
  return languageWithCode(languages, language);
}

const TextLanguage* languageOfWindowsId(std::span<const TextLanguage> languages, std::uint16_t languageId) {
  const std::uint16_t primary = languageId & 0x3FF;
  const std::uint16_t sublanguage = languageId >> 10;
  if (primary == kChinese)
    return sublanguage == kChineseSimplified || sublanguage == kChineseSingapore ? languageWithCode(languages, "zh_CN")
                                                                                  : nullptr;
  for (const WindowsLanguage& windows : kWindowsLanguages)
    if (windows.primary == primary) return languageWithCode(languages, windows.code);
  return nullptr;
}

std::uint32_t captionKey(int templateId, std::string_view english) {
  const std::string name = std::to_string(templateId) + '\x04' + std::string(english);
  return textKey(name.c_str());
}

std::string translatedCaption(int templateId, std::string_view english) {
  const TextLanguage* language = userLanguage();
  const char* translation = language ? translatedText(*language, captionKey(templateId, english)) : nullptr;
  return translation ? unpackText(translation) : std::string(english);
}

std::string plainTextIn(const TextLanguage* language, const char* packed) {
  if (!packed) return {};
  const std::string_view text = packed;
  if (text.empty() || text[0] != kTextKeyMark) return unpackText(text);
  if (text.size() < kTextKeyChars) return {};
  if (language)
    if (const char* translation = translatedText(*language, unpackGroup(packed + 1))) return unpackText(translation);
  return unpackText(text.substr(kTextKeyChars));
}
