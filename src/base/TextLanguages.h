// The languages the program speaks besides English: one table of packed
// translations each, made at build time from src/texts/LANG.po by
// scripts/texts.py (TextTables.cpp in the build tree), and the one the user's
// interface asks for, chosen once per process. A text without a usable
// translation in that language is shown in English.
#pragma once
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

// One translated text: the key of its name (textKey, EncodedText.h), or of a
// dialog template's caption (captionKey), and its packed translation.
struct TranslatedText {
  std::uint32_t key;
  const char* packed;
};

struct TextLanguage {
  const char* code;                         // gettext's code: "de", "pt_BR", "zh_CN"
  std::span<const TranslatedText> texts;    // sorted by key
};

// Every language of src/texts/LINGUAS, with the texts it has translated.
std::span<const TextLanguage> textLanguages();

// The packed translation of the text with `key` in `language`, or null.
const char* translatedText(const TextLanguage& language, std::uint32_t key);

// The language whose gettext code `locale` names ("de_AT.UTF-8" is "de",
// "pt_PT" and "pt" are "pt_BR", "zh_CN" and "zh_SG" are "zh_CN"), from `languages`;
// null for English and for every language the program does not speak.
const TextLanguage* languageOfLocale(std::span<const TextLanguage> languages, std::string_view locale);
// The same for a Windows language id (GetUserDefaultUILanguage's LANGID).
const TextLanguage* languageOfWindowsId(std::span<const TextLanguage> languages, std::uint16_t languageId);

// The language of the user's interface (null: English), asked of the system
// once, at the first call (TextLanguages_win.cpp; natively from LANGUAGE,
// LC_ALL, LC_MESSAGES and LANG as gettext reads them).
const TextLanguage* userLanguage();

// The key of a dialog template's caption: of its template's resource id and
// its English caption (scripts/texts.py computes the same).
std::uint32_t captionKey(int templateId, std::string_view english);

// A dialog template's caption in the user's language, as UTF-8; the English
// itself when it has no translation there.
std::string translatedCaption(int templateId, std::string_view english);

// A packed text (a userText's form, or any other) decoded in `language`:
// its translation there when it has one, otherwise its English.
std::string plainTextIn(const TextLanguage* language, const char* packed);
