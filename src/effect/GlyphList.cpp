#include "effect/GlyphList.h"

#include <algorithm>
#include <new>

GlyphRecord* GlyphAllocator::newRecord() { return new (std::nothrow) GlyphRecord(); }
void GlyphAllocator::deleteRecord(GlyphRecord* record) { delete record; }
GlyphRecord** GlyphAllocator::newSlots(int count) { return new (std::nothrow) GlyphRecord*[count]; }
void GlyphAllocator::deleteSlots(GlyphRecord** slots) { delete[] slots; }

GlyphAllocator& GlyphAllocator::system() {
  static GlyphAllocator heap;
  return heap;
}

GlyphList::~GlyphList() {
  for (int i = 0; i < used; ++i) allocator.deleteRecord(slots[i]);
  allocator.deleteSlots(slots);
}

bool GlyphList::append(GlyphRecord* record) {
  if (used == slotCount) {
    GlyphRecord** grown = allocator.newSlots(slotCount + kGrowthStep);
    if (grown == nullptr) {
      allocator.deleteRecord(record);
      return false;
    }
    std::copy(slots, slots + used, grown);
    allocator.deleteSlots(slots);
    slots = grown;
    slotCount += kGrowthStep;
  }
  slots[used++] = record;
  return true;
}

namespace {
// A strict weak order even when a key is not a number: such keys sort last.
bool keyBefore(const GlyphRecord* a, const GlyphRecord* b) {
  const float keyA = a->sortKey;
  const float keyB = b->sortKey;
  return keyA < keyB || (keyB != keyB && keyA == keyA);
}
}  // namespace

void GlyphList::sortByKey() {
  // Keys never change and removal keeps order, so after an update only the
  // records spawned in it can be out of place: sort them and merge them in.
  GlyphRecord** const end = slots + used;
  GlyphRecord** const sortedEnd = std::is_sorted_until(slots, end, keyBefore);
  if (sortedEnd == end) return;
  std::sort(sortedEnd, end, keyBefore);
  std::inplace_merge(slots, sortedEnd, end, keyBefore);
}
