// A glyph allocator for tests: counts the records alive and can be told to run
// out of memory for records or for the list's array.
#pragma once
#include "effect/GlyphList.h"

class CountingGlyphAllocator : public GlyphAllocator {
 public:
  int liveRecords = 0;
  int recordsLeft = -1;      // records that can still be made; negative: unlimited
  int slotFailuresLeft = 0;  // array allocations that fail before they work again

  GlyphRecord* newRecord() override {
    if (recordsLeft == 0) return nullptr;
    if (recordsLeft > 0) --recordsLeft;
    ++liveRecords;
    return GlyphAllocator::newRecord();
  }
  void deleteRecord(GlyphRecord* record) override {
    --liveRecords;
    GlyphAllocator::deleteRecord(record);
  }
  GlyphRecord** newSlots(int count) override {
    if (slotFailuresLeft > 0) {
      --slotFailuresLeft;
      return nullptr;
    }
    return GlyphAllocator::newSlots(count);
  }
};
