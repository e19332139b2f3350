// The glyph list: a growable array of owned glyph records in drawing order.
// Each record is allocated on its own, when a stream is spawned, and freed when
// it is removed or when the list goes. The array grows by kGrowthStep entries.
// Memory comes through a GlyphAllocator so that tests can make it run out.
#pragma once
#include <algorithm>
#include <memory>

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

// Gives an array of record pointers back to the allocator that made it.
class SlotsRelease {
 public:
  explicit SlotsRelease(GlyphAllocator& allocator) : allocator_(&allocator) {}
  void operator()(GlyphRecord** slots) const { allocator_->deleteSlots(slots); }

 private:
  GlyphAllocator* allocator_;
};
using OwnedSlots = std::unique_ptr<GlyphRecord*[], SlotsRelease>;

class GlyphList {
 public:
  static constexpr int kGrowthStep = 128;
  // Records per block of updateInTwoPasses: small enough that the lines the
  // first pass touched are still in the nearest cache for the second.
  static constexpr int kBlockSize = 128;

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
  // returns false is removed and freed. The others keep their order. keep must
  // not add records to the list or remove them from it.
  template <class Keep>
  void updateAndPrune(Keep keep) {
    updateInTwoPasses([](GlyphRecord&) { return true; }, keep);
  }

  // The same in two passes over each block of kBlockSize records in order:
  // light(record) for every record, returning whether the record needs more;
  // then heavy(record) for those that do, in order, returning false for a
  // record to remove (it is freed; the others keep their order). When some of
  // the records need heavier work and which ones is as good as random, this
  // spares a mispredicted branch per record, and the second pass finds its
  // records still in the nearest cache. Neither may change the list, and the
  // outcome must not depend on light running ahead of heavy within a block.
  template <class Light, class Heavy>
  void updateInTwoPasses(Light light, Heavy heavy);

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
  // For the update's first pass, whose few fields lie towards the record's
  // start: one hint at the start measured faster there than one per line.
  static void prefetchRecordStart(const GlyphRecord* record) {
#if defined(__SSE__) || defined(_M_X64)
    _mm_prefetch(reinterpret_cast<const char*>(record), _MM_HINT_T0);
#else
    (void)record;
#endif
  }

  GlyphAllocator& allocator;
  OwnedSlots slots{nullptr, SlotsRelease(allocator)};  // the records, owned one by one through the allocator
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

template <class Light, class Heavy>
void GlyphList::updateInTwoPasses(Light light, Heavy heavy) {
  // The list's fields are held in locals: the passes write bytes of records,
  // which the compiler must otherwise assume may overwrite the list's fields.
  GlyphRecord** const all = slots.get();
  const int count = used;
  const int inOrder = sortedCount;
  // Closes the gaps block by block: the same result as removing each record on
  // its own and moving the rest up, without moving the tail each time.
  int kept = 0;
  int keptInOrder = 0;
  int blockIndices[kBlockSize];  // first the records needing more, then those removed
  for (int blockStart = 0; blockStart < count; blockStart += kBlockSize) {
    const int blockEnd = count - blockStart < kBlockSize ? count : blockStart + kBlockSize;
    int needing = 0;
    for (int i = blockStart; i < blockEnd; ++i) {
      if (i + kPrefetchDistance < count) prefetchRecordStart(all[i + kPrefetchDistance]);
      blockIndices[needing] = i;
      needing += light(*all[i]) ? 1 : 0;
    }
    int removed = 0;
    int removedInOrder = 0;
    for (int n = 0; n < needing; ++n) {
      const int i = blockIndices[n];
      if (!heavy(*all[i])) {
        allocator.deleteRecord(all[i]);
        blockIndices[removed++] = i;  // never ahead of n
        if (i < inOrder) ++removedInOrder;
      }
    }
    // Moves the runs between the removed records down to the kept ones.
    int runStart = blockStart;
    for (int n = 0; n <= removed; ++n) {
      const int runEnd = n < removed ? blockIndices[n] : blockEnd;
      if (kept != runStart) std::copy(all + runStart, all + runEnd, all + kept);
      kept += runEnd - runStart;
      runStart = runEnd + 1;
    }
    const int inOrderInBlock = inOrder <= blockStart ? 0 : (inOrder >= blockEnd ? blockEnd : inOrder) - blockStart;
    keptInOrder += inOrderInBlock - removedInOrder;
  }
  used = kept;
  sortedCount = keptInOrder;
}
