/*
 * Builds addresses, the browser's command line and the failure message as plain text, and starts
 * nothing itself. The mail address grows field by field through appendQueryField, which encodes
 * each value; the maker's query is joined first and then has only its blanks' text replaced.
 * isWebOrMailAddress is the test an address has to pass before it goes to the shell.
 */
#include "config/WebAddress.h"

#include <cctype>

#include "base/ProductTexts.h"
#include "base/TextPlaces.h"

namespace {

bool isAsciiLetterOrDigit(unsigned char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

// Only the text is lowered, so the prefix must be given in lower case.
bool startsWithIgnoringCase(const std::string& text, const char* prefix) {
  for (std::size_t i = 0; prefix[i]; ++i)
    if (i >= text.size() || std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
  return true;
}

void replaceAll(std::string& text, const std::string& from, const std::string& to) {
  // An empty search text matches at every position, and the loop would never end.
  if (from.empty()) return;
  // The search goes on behind the inserted text, so a replacement that contains the searched text
  // is not replaced again.
  for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
}

}  // namespace

std::string percentEncode(const std::string& value) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string encoded;
  encoded.reserve(value.size() * 3);
  // Unsigned, because a negative char would index outside kHex. Byte 0xE4 becomes "%E4", a blank
  // "%20".
  for (unsigned char c : value) {
    if (isAsciiLetterOrDigit(c)) {
      encoded.push_back(static_cast<char>(c));
    } else {
      encoded.push_back('%');
      encoded.push_back(kHex[c >> 4]);
      encoded.push_back(kHex[c & 0xF]);
    }
  }
  return encoded;
}

// The key goes in unencoded, so it must already be fit for a query. An empty value still leaves
// "key=".
void appendQueryField(std::string& address, const std::string& key, const std::string& value) {
  address += address.find('?') == std::string::npos ? '?' : '&';
  address += key;
  address += '=';
  if (!value.empty()) address += percentEncode(value);
}

std::string supportMailAddress(const std::string& versionText, const std::string& systemSummary) {
  std::string address = plainText(texts::kSupportMailAddress);
  appendQueryField(address, plainText(texts::kMailKeyCc), "");
  appendQueryField(address, plainText(texts::kMailKeyBcc), "");
  appendQueryField(address, plainText(texts::kMailKeySubject), plainText(texts::kProductTitle));
  appendQueryField(address, plainText(texts::kMailKeyVersion), versionText);
  appendQueryField(address, plainText(texts::kMailKeyBody), systemSummary);
  return address;
}

std::string makerPageAddress(const std::string& baseAddress, const std::string& versionText, const std::string& tag) {
  std::string query = plainText(texts::kMakerQueryProduct) + plainText(texts::kProductTitle) +
                      plainText(texts::kMakerQueryVersion) + versionText;
  if (!tag.empty()) query += plainText(texts::kMakerQueryTag) + tag;
  // Done before the base address is joined on, which therefore stays as given.
  replaceAll(query, plainText(texts::kMakerQueryBlank), plainText(texts::kMakerQueryBlankEncoded));
  return baseAddress + query;
}

std::optional<std::string> browserCommandLine(const std::string& registeredCommand, const std::string& address) {
  std::string command = registeredCommand;
  const std::size_t option = command.find("-nohome");
  // Drops the option and all that follows it: "b.exe -nohome %1" keeps "b.exe ", and the address
  // comes after it.
  if (option != std::string::npos) command.resize(option);
  command += ' ';
  command += address;
  // Counts UTF-8 bytes: 259 still pass, 260 give none, since a shortened command would open a
  // wrong address.
  if (command.size() > kBrowserCommandCapacity) return std::nullopt;
  return command;
}

std::string browserFailureMessage(const std::string& address) {
  std::string message = fillPlaces(plainText(texts::kBrowserFailureText), {address});
  if (message.size() > kBrowserMessageCapacity) message.resize(kBrowserMessageCapacity);
  return message;
}

bool isWebOrMailAddress(const std::string& address) {
  return startsWithIgnoringCase(address, "http://") || startsWithIgnoringCase(address, "https://") ||
         startsWithIgnoringCase(address, "mailto:");
}
