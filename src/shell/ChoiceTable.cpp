/*
 * Translates between the numbers that settings store and the places in the dialog's list, by
 * walking the table's entries in table order.
 */
#include "shell/ChoiceTable.h"

#include "base/EncodedText.h"

std::vector<std::string> labelsInPlaceOrder(const ChoiceTable& table) {
  std::vector<std::string> labels(static_cast<std::size_t>(table.count));
  for (int index = 0; index < table.count; ++index) {
    const Choice choice = table.entry(index);
    // Entries come in table order but land by place; at() throws for a place outside 0 to count -
    // 1.
    labels.at(static_cast<std::size_t>(choice.place)) = plainText(choice.label);
  }
  return labels;
}

int placeOfNumber(const ChoiceTable& table, int number) {
  for (int index = 0; index < table.count; ++index)
    if (table.entry(index).number == number) return table.entry(index).place;
  return -1;
}

bool numberAtPlace(const ChoiceTable& table, int place, int& number) {
  for (int index = 0; index < table.count; ++index)
    if (table.entry(index).place == place) {
      number = table.entry(index).number;
      return true;
    }
  return false;
}
