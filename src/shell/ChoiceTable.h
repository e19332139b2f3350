// The lists a stored setting chooses from (frame rates, themes, character
// sets, ...). Each list is one table of entries: the number users' settings
// hold for ever, the label, the entry's place in the dialog's list, which may
// differ from its number, and what the entry means to the program (its data).
// Only the number is stored, so the dialog may reorder its list and a new
// entry may go anywhere in it without changing what stored values mean.
// ChoiceTable is the view of a list that the dialog and the tests read,
// whatever data its entries carry.
#pragma once
#include <cstddef>
#include <span>
#include <string>
#include <vector>

template <typename Data>
struct ListEntry {
  int number;         // the stored value; never reused for another meaning
  const char* label;  // packed product text
  int place;          // 0 to count - 1: the entry's place in the dialog's list
  Data data;
};

// One entry as the dialog sees it.
struct Choice {
  int number;
  const char* label;
  int place;
};

struct ChoiceTable {
  int count = 0;
  Choice (*entry)(int index) = nullptr;  // index in table order, 0 to count - 1
};

// The view of a list defined as a constant array of ListEntry.
template <const auto& kList>
constexpr ChoiceTable choiceTableOf() {
  return {static_cast<int>(std::size(kList)), [](int index) {
            const auto& entry = kList[index];
            return Choice{entry.number, entry.label, entry.place};
          }};
}

// The entry that stores `number`; null when the list has none.
template <typename Data>
constexpr const ListEntry<Data>* findEntry(std::span<const ListEntry<Data>> list, int number) {
  for (const ListEntry<Data>& entry : list)
    if (entry.number == number) return &entry;
  return nullptr;
}

// The entry that stores `number`, or, for a number the list does not have (a
// damaged or future one), the entry that stores `fallback`, which must exist.
template <typename Data>
constexpr const ListEntry<Data>& entryOr(std::span<const ListEntry<Data>> list, int number, int fallback) {
  const ListEntry<Data>* entry = findEntry(list, number);
  return entry ? *entry : *findEntry(list, fallback);
}

// Numbers once each, and places 0 to count - 1 once each: checked where each
// list is defined (static_assert).
template <typename Data, std::size_t N>
constexpr bool isWellFormedList(const ListEntry<Data> (&list)[N]) {
  for (std::size_t i = 0; i < N; ++i) {
    if (list[i].place < 0 || list[i].place >= static_cast<int>(N)) return false;
    for (std::size_t j = 0; j < i; ++j)
      if (list[j].number == list[i].number || list[j].place == list[i].place) return false;
  }
  return true;
}

// The labels, decoded, in the dialog's order.
std::vector<std::string> labelsInPlaceOrder(const ChoiceTable& table);

// The place of the entry that stores `number`; -1 when the list has none.
int placeOfNumber(const ChoiceTable& table, int number);

// The number the entry at `place` stores; false (and `number` untouched) for a
// place outside the list.
bool numberAtPlace(const ChoiceTable& table, int place, int& number);
