// An in-memory ChoiceList with a combo box's rules: unsorted, one selection,
// case-insensitive prefix search from the start.
#pragma once
#include <algorithm>
#include <cctype>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "config/ChoiceList.h"

class MemoryChoiceList : public ChoiceList {
 public:
  std::vector<std::string> entries;
  std::vector<std::int64_t> numbers;  // beside the entries, one each
  int selected = -1;

  void clear() override {
    entries.clear();
    numbers.clear();
    selected = -1;
  }
  int count() const override { return static_cast<int>(entries.size()); }
  // Both vectors grow together, so an index valid for one is valid for the other. The new entry's
  // number is 0 until setNumber changes it, and the selection stays as it was.
  int append(const std::string& text) override {
    entries.push_back(text);
    numbers.push_back(0);
    return count() - 1;
  }
  // An index outside the list drops the selection instead of keeping the old one: with three
  // entries, select(3) stores and returns -1.
  int select(int index) override {
    selected = index >= 0 && index < count() ? index : -1;
    return selected;
  }
  int selection() const override { return selected; }
  std::string text(int index) const override { return index >= 0 && index < count() ? entries[index] : ""; }
  void setNumber(int index, std::int64_t number) override {
    if (index >= 0 && index < count()) numbers[index] = number;
  }
  std::optional<std::int64_t> number(int index) const override {
    if (index < 0 || index >= count()) return std::nullopt;
    return numbers[index];
  }
  int findPrefix(const std::string& text) const override {
    for (int i = 0; i < count(); ++i) {
      const std::string& entry = entries[i];
      // The length check has to come first, because std::equal reads text.size() characters of the
      // entry. An empty text matches the first entry of a non-empty list.
      if (entry.size() >= text.size() &&
          std::equal(text.begin(), text.end(), entry.begin(), [](char a, char b) {
            // A plain char may be negative, and std::tolower is undefined for negative values
            // other than EOF.
            return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
          }))
        return i;
    }
    return -1;
  }
};
