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
  GlyphRecord** const end = slots + used;
  GlyphRecord** const ordered = slots + sortedCount;
  const int added = used - sortedCount;
  sortedCount = used;
  if (added == 0) return;
  std::sort(ordered, end, keyBefore);
  GlyphRecord** newcomers = allocator.newSlots(added);
  if (newcomers == nullptr) {
    std::inplace_merge(slots, ordered, end, keyBefore);  // slower, but needs no array of ours
    return;
  }
  // Merge from the back: each newcomer, largest first, finds its place in the
  // ordered part by binary search, and the block above that place moves up as
  // a whole. Far fewer key reads than a full merge when few records are new.
  std::copy(ordered, end, newcomers);
  GlyphRecord** orderedEnd = ordered;
  GlyphRecord** write = end;
  for (int n = added - 1; n >= 0; --n) {
    GlyphRecord** place = std::upper_bound(slots, orderedEnd, newcomers[n], keyBefore);
    write = std::move_backward(place, orderedEnd, write);
    *--write = newcomers[n];
    orderedEnd = place;
  }
  allocator.deleteSlots(newcomers);
}
