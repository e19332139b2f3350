// The glyph list: a growable array of owned glyph records in drawing order.
// Each record is allocated on its own, when a stream is spawned, and freed when
// it is removed or when the list goes. The array grows by kGrowthStep entries.
// Memory comes through a GlyphAllocator so that tests can make it run out.
#pragma once
#include "effect/GlyphRecord.h"

#if defined(__SSE__) || defined(_M_X64)
#include <xmmintrin.h>
#endif

// Where records and the list's array come from. Each allocation returns nullptr
// when memory is exhausted.
class GlyphAllocator {
 public:
  virtual ~GlyphAllocator() = default;
  virtual GlyphRecord* newRecord();
  virtual void deleteRecord(GlyphRecord* record);
  virtual GlyphRecord** newSlots(int count);
  virtual void deleteSlots(GlyphRecord** slots);

  // The process heap.
  static GlyphAllocator& system();
};

class GlyphList {
 public:
  static constexpr int kGrowthStep = 128;

  explicit GlyphList(GlyphAllocator& allocator = GlyphAllocator::system()) : allocator(allocator) {}
  GlyphList(const GlyphList&) = delete;
  GlyphList& operator=(const GlyphList&) = delete;
  ~GlyphList();

  int count() const { return used; }
  int capacity() const { return slotCount; }
  GlyphRecord& operator[](int index) { return *slots[index]; }
  const GlyphRecord& operator[](int index) const { return *slots[index]; }

  // A new default record owned by the caller until appended; nullptr when memory is exhausted.
  GlyphRecord* allocateRecord() { return allocator.newRecord(); }
  // Takes ownership of record and appends it. When the array cannot grow the
  // record is freed and false is returned; the list stays as it was.
  bool append(GlyphRecord* record);

  // Visits every record in order with visit(record), asking for the records
  // a few places ahead before they are needed (see prefetchRecord).
  template <class Visit>
  void forEachRecord(Visit visit) const;

  // Visits every record in order with keep(record); a record for which keep
  // returns false is removed and freed. The others keep their order.
  template <class Keep>
  void updateAndPrune(Keep keep);

  // Ascending sortKey, records with equal keys in any order; a key that is not
  // a number sorts last. Keys must not change once a record is in the list:
  // only the records appended since the last sort are sorted and merged in.
  void sortByKey();

 private:
  // The records sit wherever the heap put them, and the list's order is not
  // their order in memory: an update that walks them waits on a cache miss per
  // record unless the next ones are asked for ahead of time.
  static constexpr int kPrefetchDistance = 8;
  static void prefetchRecord(const GlyphRecord* record) {
#if defined(__SSE__) || defined(_M_X64)
    const char* bytes = reinterpret_cast<const char*>(record);
    _mm_prefetch(bytes, _MM_HINT_T0);
    _mm_prefetch(bytes + sizeof(GlyphRecord) - 1, _MM_HINT_T0);  // a record spans two cache lines
#else
    (void)record;
#endif
  }

  GlyphAllocator& allocator;
  GlyphRecord** slots = nullptr;
  int used = 0;
  int slotCount = 0;
  int sortedCount = 0;  // the leading records that are in key order
};

template <class Visit>
void GlyphList::forEachRecord(Visit visit) const {
  for (int i = 0; i < used; ++i) {
    if (i + kPrefetchDistance < used) prefetchRecord(slots[i + kPrefetchDistance]);
    visit(static_cast<const GlyphRecord&>(*slots[i]));
  }
}

template <class Keep>
void GlyphList::updateAndPrune(Keep keep) {
  // One pass that closes the gaps as it goes: the same result as removing each
  // record on its own and moving the rest up, without moving the tail each time.
  int kept = 0;
  int keptInOrder = 0;
  for (int i = 0; i < used; ++i) {
    GlyphRecord* record = slots[i];
    if (i + kPrefetchDistance < used) prefetchRecord(slots[i + kPrefetchDistance]);
    if (keep(*record)) {
      slots[kept++] = record;
      if (i < sortedCount) ++keptInOrder;
    } else {
      allocator.deleteRecord(record);
    }
  }
  used = kept;
  sortedCount = keptInOrder;
}
