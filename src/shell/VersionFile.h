// Reading the maker's version file: it begins with a fixed signature, holds a
// section per product and, in it, an entry line with the latest version.
// Portable, so it can be tested on any bytes a server might send.
#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// The version text's buffer: at most 31 characters and the terminating zero.
inline constexpr std::size_t kVersionTextCapacity = 32;

// The value of entry `name` at or after the start of `data`: the name, then
// blanks and tabs are skipped; the value runs to the first carriage return or
// line feed after it, else to the end; trailing blanks and tabs are removed. Empty when the entry is missing or the value has 32 bytes or more.
std::string readEntry(std::string_view data, std::string_view name);

// The latest version of this product in a downloaded file, or none when the file
// lacks the signature or the product's section. The text may be empty (no entry,
// or one too long): such a file still counts as read.
std::optional<std::string> latestVersionInFile(std::string_view data);
