#include "effect/GlyphList.h"

#include <algorithm>
#include <new>
#include <utility>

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
}

bool GlyphList::append(GlyphRecord* record) {
  if (used == slotCount) {
    OwnedSlots grown(allocator.newSlots(slotCount + kGrowthStep), SlotsRelease(allocator));
    if (!grown) {
      allocator.deleteRecord(record);
      return false;
    }
    std::copy(slots.get(), slots.get() + used, grown.get());
    slots = std::move(grown);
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
  GlyphRecord** const begin = slots.get();
  GlyphRecord** const end = begin + used;
  GlyphRecord** const ordered = begin + sortedCount;
  const int added = used - sortedCount;
  sortedCount = used;
  if (added == 0) return;
  std::sort(ordered, end, keyBefore);
  const OwnedSlots newcomers(allocator.newSlots(added), SlotsRelease(allocator));
  if (!newcomers) {
    std::inplace_merge(begin, ordered, end, keyBefore);  // slower, but needs no array of ours
    return;
  }
  // Merge from the back: each newcomer, largest first, finds its place in the
  // ordered part by binary search, and the block above that place moves up as
  // a whole. Far fewer key reads than a full merge when few records are new.
  std::copy(ordered, end, newcomers.get());
  GlyphRecord** orderedEnd = ordered;
  GlyphRecord** write = end;
  for (int n = added - 1; n >= 0; --n) {
    GlyphRecord** place = std::upper_bound(begin, orderedEnd, newcomers[n], keyBefore);
    write = std::move_backward(place, orderedEnd, write);
    *--write = newcomers[n];
    orderedEnd = place;
  }
}
