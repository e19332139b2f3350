/*
 * Exercises the list that owns glyph records: growth in fixed steps, pruning, sorting by key and
 * behaviour when memory runs out. A counting allocator shows how many records are alive and makes
 * chosen array allocations fail. Records pass from allocation to append, which takes ownership,
 * and are freed by pruning, by a refused append or with the list. Tags stored in the tape index
 * identify records whose keys can't.
 */
#include "effect/GlyphList.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "effect/RandomGenerator.h"
#include "CountingGlyphAllocator.h"

namespace {
void appendWithKey(GlyphList& list, float key, int tag = 0) {
  GlyphRecord* record = list.allocateRecord();
  ASSERT_NE(record, nullptr);
  record->sortKey = key;
  record->tapeIndex = tag;
  list.append(record);
}

std::vector<float> keysOf(const GlyphList& list) {
  std::vector<float> keys;
  for (int i = 0; i < list.count(); ++i) keys.push_back(list[i].sortKey);
  return keys;
}
}  // namespace

// With a step of 128, the record at index 127 still fits a capacity of 128 and the next one raises
// it to 256. The inner scope destroys the list before the last count, while the allocator outlives
// it.
TEST(GlyphList, GrowsBy128AndOwnsItsRecords) {
  CountingGlyphAllocator allocator;
  {
    GlyphList list(allocator);
    EXPECT_EQ(list.capacity(), 0);
    for (int i = 0; i < GlyphList::kGrowthStep + 1; ++i) {
      appendWithKey(list, static_cast<float>(i));
      EXPECT_EQ(list.capacity(), (i / GlyphList::kGrowthStep + 1) * GlyphList::kGrowthStep);
    }
    EXPECT_EQ(list.count(), GlyphList::kGrowthStep + 1);
    EXPECT_EQ(allocator.liveRecords, list.count());
  }
  EXPECT_EQ(allocator.liveRecords, 0);  // the list freed every record
}

// All keys are equal, so only the tags can show the order. Every third of the 300 tags goes, which
// frees 100 records.
TEST(GlyphList, PruningFreesRemovedRecordsAndKeepsTheOrderOfTheRest) {
  CountingGlyphAllocator allocator;
  GlyphList list(allocator);
  for (int tag = 0; tag < 300; ++tag) appendWithKey(list, 0.0f, tag);
  int visited = 0;
  list.updateAndPrune([&](GlyphRecord& record) {
    EXPECT_EQ(record.tapeIndex, visited++);  // visited in list order
    return record.tapeIndex % 3 != 0;
  });
  EXPECT_EQ(visited, 300);
  ASSERT_EQ(list.count(), 200);
  EXPECT_EQ(allocator.liveRecords, 200);
  for (int i = 1; i < list.count(); ++i) EXPECT_LT(list[i - 1].tapeIndex, list[i].tapeIndex);
  for (int i = 0; i < list.count(); ++i) EXPECT_NE(list[i].tapeIndex % 3, 0);
}

// Infinity is an ordinary largest key and goes before the keys that aren't numbers: the last case
// ends as 0, 1, 2, 3, 4, infinity and then the two others.
TEST(GlyphList, SortsByKeyWithKeysThatAreNotNumbersLast) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  const struct {
    const char* name;
    std::vector<float> sortedPrefix;  // appended first and sorted once
    std::vector<float> tail;          // appended afterwards
  } cases[] = {
      {"unsorted tail", {1, 2, 5, 9}, {7, 0, 3, 9, 12}},
      {"already sorted", {1, 2, 3}, {4, 5}},
      {"all new", {}, {3, 1, 2}},
      {"empty", {}, {}},
      {"not a number and infinity", {1, 4}, {nan, 2, inf, nan, 0, 3}},
  };
  for (const auto& c : cases) {
    for (bool noSpareArray : {false, true}) {
      SCOPED_TRACE(c.name);
      SCOPED_TRACE(noSpareArray ? "without a spare array" : "with a spare array");
      CountingGlyphAllocator allocator;
      GlyphList list(allocator);
      for (float key : c.sortedPrefix) appendWithKey(list, key);
      list.sortByKey();
      for (float key : c.tail) appendWithKey(list, key);
      // Set after the appends, so the failure hits the array the sort asks for and not a growing
      // list. The result has to be the same without that array.
      if (noSpareArray) allocator.slotFailuresLeft = 1;
      list.sortByKey();
      std::vector<float> expected = c.sortedPrefix;
      expected.insert(expected.end(), c.tail.begin(), c.tail.end());
      // A key that isn't a number breaks the strict ordering std::sort requires, so those are
      // moved to the back and left out of the sort.
      const auto firstNan = std::partition(expected.begin(), expected.end(), [](float k) { return !std::isnan(k); });
      std::sort(expected.begin(), firstNan);
      const std::vector<float> keys = keysOf(list);
      ASSERT_EQ(keys.size(), expected.size());
      for (std::size_t i = 0; i < keys.size(); ++i) {
        if (std::isnan(expected[i])) {
          EXPECT_TRUE(std::isnan(keys[i])) << i;
        } else {
          EXPECT_EQ(keys[i], expected[i]) << i;
        }
      }
    }
  }
}

// Ordered keys alone wouldn't reveal a lost or doubled record. The sorted tags must be exactly 0
// to 4999.
TEST(GlyphList, SortKeepsEveryRecordOfALargeShuffledList) {
  RandomGenerator random(8);
  GlyphList list;
  for (int tag = 0; tag < 5000; ++tag) appendWithKey(list, random.randomFloat(0.0f, 1.0e6f), tag);
  list.sortByKey();
  std::vector<int> tags;
  for (int i = 0; i < list.count(); ++i) {
    if (i > 0) {
      EXPECT_LE(list[i - 1].sortKey, list[i].sortKey);
    }
    tags.push_back(list[i].tapeIndex);
  }
  std::sort(tags.begin(), tags.end());
  for (int tag = 0; tag < 5000; ++tag) ASSERT_EQ(tags[tag], tag);
}

// The list is filled to its capacity first, so the next append has to grow the array and meets the
// failure. The refused record is freed by the append itself, and the caller must not use or delete
// it afterwards.
TEST(GlyphList, ARecordTheArrayCannotTakeIsFreedAndTheListStaysAsItWas) {
  CountingGlyphAllocator allocator;
  GlyphList list(allocator);
  for (int i = 0; i < GlyphList::kGrowthStep; ++i) appendWithKey(list, static_cast<float>(i));
  allocator.slotFailuresLeft = 1;
  GlyphRecord* refused = list.allocateRecord();
  ASSERT_NE(refused, nullptr);
  EXPECT_FALSE(list.append(refused));
  EXPECT_EQ(list.count(), GlyphList::kGrowthStep);
  EXPECT_EQ(list.capacity(), GlyphList::kGrowthStep);
  EXPECT_EQ(allocator.liveRecords, GlyphList::kGrowthStep);
  for (int i = 0; i < list.count(); ++i) EXPECT_EQ(list[i].sortKey, static_cast<float>(i));
  // Once memory is back the list grows again.
  EXPECT_TRUE(list.append(list.allocateRecord()));
  EXPECT_EQ(list.capacity(), 2 * GlyphList::kGrowthStep);
}
