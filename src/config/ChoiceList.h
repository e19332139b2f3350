// A drop-down list as the dialog pages use it: unsorted entries in the order
// they are added, at most one selected. The rules the pages apply to their lists
// (filling from a table, adding without duplicates, default selections) are
// written once here against this interface; ComboBoxList_win.cpp gives it a
// real combo box.
#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

class ChoiceList {
 public:
  virtual ~ChoiceList() = default;

  virtual void clear() = 0;
  virtual int count() const = 0;
  // Appends the text; returns its index.
  virtual int append(const std::string& text) = 0;
  // Selects the entry; an index outside the list selects nothing. Returns the
  // index selected, or -1 when none is.
  virtual int select(int index) = 0;
  // The selected index, -1 for none.
  virtual int selection() const = 0;
  // The entry's text; empty for an index outside the list.
  virtual std::string text(int index) const = 0;
  // The first entry that begins with the text, case-insensitively; -1 for none.
  virtual int findPrefix(const std::string& text) const = 0;
  // A number kept with the entry (a combo box's item data), so that what an entry
  // means is never read back from its text, which a language may write its own way.
  virtual void setNumber(int index, std::int64_t number) = 0;
  // The entry's number (0 until one is set); none for an index outside the list.
  virtual std::optional<std::int64_t> number(int index) const = 0;
};

// Empties the list, appends the texts in order up to the first empty one and
// selects the entry at selection (none when out of range). Returns select()'s result.
int fillList(ChoiceList& list, std::span<const std::string> texts, int selection);

// Appends the text unless allowDuplicate is false and an entry already begins
// with it; then returns -1 and changes nothing. Selects the new entry when asked;
// returns its index.
int addListEntry(ChoiceList& list, const std::string& text, bool select, bool allowDuplicate);

// Appends the text with its number unless an entry already has that number;
// then returns -1 and changes nothing. Selects the new entry when asked;
// returns its index.
int addNumberedEntry(ChoiceList& list, const std::string& text, std::int64_t number, bool select);

// The selected entry's number; none when nothing is selected.
std::optional<std::int64_t> selectedNumber(const ChoiceList& list);

// Returns the selection; when there is none, selects entry 0 first.
int selectFirstIfNone(ChoiceList& list);

// Selects the last entry of a list that is not empty.
void selectLast(ChoiceList& list);

// A list's entries from one text that holds them one per line.
std::vector<std::string> entriesFromLines(const std::string& lines);

// The selected entry's text; empty when nothing is selected.
std::string selectedText(const ChoiceList& list);
