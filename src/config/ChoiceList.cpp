/*
 * The lists' shared rules, written purely against the ChoiceList interface: the adding functions
 * look for a duplicate before they append, so a refusal leaves entries and selection as they were.
 */
#include "config/ChoiceList.h"

int fillList(ChoiceList& list, std::span<const std::string> texts, int selection) {
  list.clear();
  for (const std::string& text : texts) {
    if (text.empty()) break;
    list.append(text);
  }
  return list.select(selection);
}

int addListEntry(ChoiceList& list, const std::string& text, bool select, bool allowDuplicate) {
  // The match is by prefix: an existing "Blue light" keeps "Blue" out, but "Blue" does not keep
  // "Blue light" out.
  if (!allowDuplicate && list.findPrefix(text) >= 0) return -1;
  const int index = list.append(text);
  if (select) list.select(index);
  return index;
}

int addNumberedEntry(ChoiceList& list, const std::string& text, std::int64_t number, bool select) {
  // Entries without a number of their own count as 0 here, so one of them is enough to refuse
  // number 0.
  for (int index = 0; index < list.count(); ++index)
    if (list.number(index) == number) return -1;
  const int index = list.append(text);
  list.setNumber(index, number);
  if (select) list.select(index);
  return index;
}

std::optional<std::int64_t> selectedNumber(const ChoiceList& list) { return list.number(list.selection()); }

int selectFirstIfNone(ChoiceList& list) {
  const int selection = list.selection();
  if (selection == -1) list.select(0);
  // Still -1 when entry 0 was selected just now, as the value was read before.
  return selection;
}

void selectLast(ChoiceList& list) {
  if (list.count() > 0) list.select(list.count() - 1);
}

std::string selectedText(const ChoiceList& list) { return list.text(list.selection()); }

std::vector<std::string> entriesFromLines(const std::string& lines) {
  std::vector<std::string> entries;
  std::size_t start = 0;
  for (;;) {
    const std::size_t end = lines.find('\n', start);
    // "a\nb\n" gives "a", "b" and an empty last entry, at which fillList would stop; an empty text
    // gives one empty entry.
    entries.push_back(lines.substr(start, end == std::string::npos ? std::string::npos : end - start));
    if (end == std::string::npos) return entries;
    start = end + 1;
  }
}
