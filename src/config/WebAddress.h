// Composing the addresses the about page and the new-version notice open: query
// fields with percent-encoded values, the support mail with the machine
// summary, the maker's page with product, version and tag, and the command
// line that starts the registered browser. Portable; launching is WebLaunch_win.cpp.
#pragma once
#include <optional>
#include <string>

// Every byte that is not an ASCII letter or digit as "%" and two upper-case hex digits.
std::string percentEncode(const std::string& value);

// Appends "?" (or "&" when the address has a "?" already), the key, "=" and the encoded value.
void appendQueryField(std::string& address, const std::string& key, const std::string& value);

// The support mail address: the maker's mail address with its five query fields.
std::string supportMailAddress(const std::string& versionText, const std::string& systemSummary);

// The maker's page: base address, then the query naming product, version and (when not empty) the tag.
std::string makerPageAddress(const std::string& baseAddress, const std::string& versionText, const std::string& tag);

// The registered browser command (cut at "-nohome"), a blank and the address;
// none when the result would not fit the 259 characters of the command buffer.
inline constexpr std::size_t kBrowserCommandCapacity = 259;
std::optional<std::string> browserCommandLine(const std::string& registeredCommand, const std::string& address);

// "The web browser could not be started, please visit the " and the address,
// cut to fit the 1024-byte message buffer with its terminating zero.
inline constexpr std::size_t kBrowserMessageCapacity = 1023;
std::string browserFailureMessage(const std::string& address);

// Whether the shell may be given this address: only web and mail addresses
// ("http:", "https:", "mailto:"), so that no address can name a program or file.
bool isWebOrMailAddress(const std::string& address);
