/*
 * Checks a growable list whose buffer is exposed and may be absent. The tests follow capacity and
 * count separately: Clear resets only the count, Trim fits the buffer to the count, and Release
 * drops the buffer, after which the list can still be used.
 */
#include "framework/quick_list.h"

#include <gtest/gtest.h>

namespace pellmire {
namespace {

// The default capacity of 8 leaves spare room behind the short lists used here, which Trim and
// ToArray then have to remove.
QuickList<int> ListOf(std::initializer_list<int> items, int capacity = 8) {
  QuickList<int> list(capacity);
  for (const int item : items)
    list.Add(item);
  return list;
}

std::vector<int> Items(const QuickList<int>& list) {
  std::vector<int> items;
  for (int i = 0; i < list.Count(); ++i)
    items.push_back(list[i]);
  return items;
}

// Growth has a floor of 32: the ninth add goes from 8 straight to 32 instead of 16, and the 33rd
// doubles that to 64.
TEST(QuickList, GrowsToThirtyTwoOnTheNinthAddThenDoubles) {
  QuickList<int> list;
  EXPECT_EQ(list.Capacity(), 8);
  for (int i = 0; i < 8; ++i)
    list.Add(i);
  EXPECT_EQ(list.Capacity(), 8);
  list.Add(8);
  EXPECT_EQ(list.Capacity(), 32);
  for (int i = 9; i < 33; ++i)
    list.Add(i);
  EXPECT_EQ(list.Capacity(), 64);
  EXPECT_EQ(list.Count(), 33);
  for (int i = 0; i < 33; ++i)
    EXPECT_EQ(list[i], i) << "growing keeps the elements";
}

TEST(QuickList, AddWithoutABufferMakesOneOfThirtyTwo) {
  QuickList<int> list(0);
  list.Add(1);
  EXPECT_EQ(list.Capacity(), 32);
  list.Release();
  EXPECT_EQ(list.buffer, nullptr);
  list.Add(2);
  EXPECT_EQ(list.Capacity(), 32);
  EXPECT_EQ(Items(list), (std::vector<int>{2}));
}

TEST(QuickList, RemoveTakesTheFirstEqualElementAndShiftsTheRest) {
  auto list = ListOf({1, 2, 3, 2, 4});
  // Only the 2 at index 1 goes. The later one moves from index 3 to index 2.
  list.Remove(2);
  EXPECT_EQ(Items(list), (std::vector<int>{1, 3, 2, 4}));
  list.Remove(9);
  EXPECT_EQ(list.Count(), 4);
}

TEST(QuickList, RemoveAtIgnoresIndicesOutsideTheCount) {
  auto list = ListOf({1, 2, 3});
  list.RemoveAt(3);
  list.RemoveAt(-1);
  EXPECT_EQ(list.Count(), 3);
  list.RemoveAt(0);
  EXPECT_EQ(Items(list), (std::vector<int>{2, 3}));
  list.Release();
  // With no buffer left, both removals must return without touching an element.
  list.RemoveAt(0);
  list.Remove(2);
  EXPECT_EQ(list.Count(), 0);
}

TEST(QuickList, ClearKeepsTheBufferAndReleaseDropsIt) {
  auto list = ListOf({1, 2, 3});
  const auto buffer = list.buffer;
  list.Clear();
  EXPECT_EQ(list.Count(), 0);
  EXPECT_EQ(list.buffer, buffer);
  list.Release();
  EXPECT_EQ(list.Count(), 0);
  EXPECT_EQ(list.buffer, nullptr);
}

TEST(QuickList, TrimShrinksToTheCountOrDropsAnEmptyBuffer) {
  auto list = ListOf({1, 2, 3});
  list.Trim();
  EXPECT_EQ(list.Capacity(), 3);
  EXPECT_EQ(Items(list), (std::vector<int>{1, 2, 3}));
  list.Clear();
  list.Trim();
  EXPECT_EQ(list.buffer, nullptr);
}

TEST(QuickList, ToArrayGivesExactlyTheElementsInTheSharedBuffer) {
  auto list = ListOf({4, 5, 6});
  // The list holds 3 elements with room for 8, yet the array has exactly 3, so no spare slots
  // reach the caller.
  const auto array = list.ToArray();
  ASSERT_NE(array, nullptr);
  EXPECT_EQ(*array, (std::vector<int>{4, 5, 6}));
  list[1] = 50;
  EXPECT_EQ((*array)[1], 50) << "the array is the list's buffer, not a copy";
  QuickList<int> empty;
  EXPECT_EQ(empty.ToArray(), nullptr);
}

#ifndef NDEBUG
TEST(QuickListDeathTest, IndexingPastTheCountAssertsInDebugBuilds) {
  // This style runs the death test in a freshly started process, which avoids forking while other
  // threads may be running.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  auto list = ListOf({1, 2});
  EXPECT_DEATH(list[2] = 0, "QuickList index out of range");
  EXPECT_DEATH(list[-1] = 0, "QuickList index out of range");
}
#endif

}  // namespace
}  // namespace pellmire
