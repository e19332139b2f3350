// The glyph list's two-pass update: the order of the visits, removal across
// block boundaries, and the bookkeeping of the part already in key order.
#include <gtest/gtest.h>

#include <vector>

#include "CountingGlyphAllocator.h"
#include "effect/GlyphList.h"
#include "effect/RandomGenerator.h"

namespace {
void appendTagged(GlyphList& list, int tag, float key) {
  GlyphRecord* record = list.allocateRecord();
  ASSERT_NE(record, nullptr);
  record->tapeIndex = tag;
  record->sortKey = key;
  ASSERT_TRUE(list.append(record));
}

std::vector<int> tagsOf(const GlyphList& list) {
  std::vector<int> tags;
  for (int i = 0; i < list.count(); ++i) tags.push_back(list[i].tapeIndex);
  return tags;
}
}  // namespace

TEST(GlyphListTwoPass, VisitsInOrderAndRemovesAcrossBlocks) {
  for (int count : {0, 1, GlyphList::kBlockSize, 2 * GlyphList::kBlockSize + 37}) {
    SCOPED_TRACE(count);
    CountingGlyphAllocator allocator;
    GlyphList list(allocator);
    for (int tag = 0; tag < count; ++tag) appendTagged(list, tag, 0.0f);
    std::vector<int> lightVisits, heavyVisits;
    list.updateInTwoPasses(
        [&](GlyphRecord& record) {
          lightVisits.push_back(record.tapeIndex);
          return record.tapeIndex % 3 == 0;  // needs the heavy pass
        },
        [&](GlyphRecord& record) {
          heavyVisits.push_back(record.tapeIndex);
          return record.tapeIndex % 2 != 0;  // removes the multiples of 6
        });
    std::vector<int> all, multiplesOf3, survivors;
    for (int tag = 0; tag < count; ++tag) {
      all.push_back(tag);
      if (tag % 3 == 0) multiplesOf3.push_back(tag);
      if (tag % 6 != 0) survivors.push_back(tag);
    }
    EXPECT_EQ(lightVisits, all);
    EXPECT_EQ(heavyVisits, multiplesOf3);
    EXPECT_EQ(tagsOf(list), survivors);
    EXPECT_EQ(allocator.liveRecords, list.count());
  }
}

TEST(GlyphListTwoPass, RemovingFromTheOrderedPartAndTheNewcomersLeavesASortableList) {
  // A sorted part longer than a block, newcomers with keys among and below its
  // keys, and removals in both: the next sort must still order everything.
  const struct {
    const char* name;
    int removeEvery;  // tags that are multiples of this are removed
  } cases[] = {{"every fifth", 5}, {"every second", 2}, {"none", 1 << 30}, {"all", 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CountingGlyphAllocator allocator;
    GlyphList list(allocator);
    const int ordered = GlyphList::kBlockSize + 10;
    int tag = 0;
    for (; tag < ordered; ++tag) appendTagged(list, tag, static_cast<float>(tag));
    list.sortByKey();
    RandomGenerator random(3);
    for (; tag < ordered + 2 * GlyphList::kBlockSize; ++tag) appendTagged(list, tag, random.randomFloat(-10.0f, 200.0f));
    list.updateAndPrune([&](GlyphRecord& record) { return record.tapeIndex % c.removeEvery != 0; });
    list.sortByKey();
    std::vector<bool> seen(tag, false);
    for (int i = 0; i < list.count(); ++i) {
      if (i > 0) {
        ASSERT_LE(list[i - 1].sortKey, list[i].sortKey) << i;
      }
      ASSERT_NE(list[i].tapeIndex % c.removeEvery, 0);
      seen[list[i].tapeIndex] = true;
    }
    for (int t = 0; t < tag; ++t) EXPECT_EQ(seen[t], t % c.removeEvery != 0) << t;
    EXPECT_EQ(allocator.liveRecords, list.count());
  }
}
