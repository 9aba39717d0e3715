/*
 * Exercises the object pool, which keeps a separate free list for each type and hands out the most
 * recently returned instance first. Returned objects are recognised by address, noted before
 * ownership moves into the pool. The lists belong to the current world, so each test creates one
 * before using the pool.
 */
#include "framework/object_pool.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/support/test_context.h"

namespace pellmire {
namespace {

struct Record {
  int value = 0;
};

TEST(ObjectPool, TakeGivesTheLastReturnedInstanceFirst) {
  testing_support::TestWorld world;
  auto a = std::make_unique<Record>();
  auto b = std::make_unique<Record>();
  Record* first = a.get();
  Record* second = b.get();
  Core::ObjectPool::Return(std::move(a));
  Core::ObjectPool::Return(std::move(b));
  // Returned in the order a, b, so b comes out first and a second.
  EXPECT_EQ(Core::ObjectPool::Take<Record>().get(), second);
  EXPECT_EQ(Core::ObjectPool::Take<Record>().get(), first);
}

TEST(ObjectPool, TakeMakesADefaultInstanceWhenNoneIsFree) {
  testing_support::TestWorld world;
  const auto made = Core::ObjectPool::Take<Record>();
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->value, 0);
}

TEST(ObjectPool, ReturnIgnoresNullAndReleaseAllEmptiesOnlyThatType) {
  testing_support::TestWorld world;
  // Were null stored, a later Take could hand it out in place of a usable object.
  Core::ObjectPool::Return(std::unique_ptr<Record>{});
  EXPECT_EQ(Core::ObjectPool::FreeCount<Record>(), 0u);
  Core::ObjectPool::Return(std::make_unique<Record>());
  Core::ObjectPool::Return(std::make_unique<std::string>("kept"));
  Core::ObjectPool::ReleaseAll<Record>();
  EXPECT_EQ(Core::ObjectPool::FreeCount<Record>(), 0u);
  EXPECT_EQ(Core::ObjectPool::FreeCount<std::string>(), 1u);
}

TEST(ObjectPool, PooledIntegerListsComeBackEmpty) {
  testing_support::TestWorld world;
  auto longs = Core::ObjectPool::TakeListLong();
  longs->assign({1, 2, 3});
  // The address proves that the same vector comes back, so the empty result below means it was
  // cleared and not merely replaced.
  std::vector<std::int64_t>* kept = longs.get();
  Core::ObjectPool::Return(std::move(longs));
  const auto again = Core::ObjectPool::TakeListLong();
  EXPECT_EQ(again.get(), kept);
  EXPECT_TRUE(again->empty());
  auto ints = Core::ObjectPool::TakeListInt();
  ints->push_back(7);
  Core::ObjectPool::Return(std::move(ints));
  EXPECT_TRUE(Core::ObjectPool::TakeListInt()->empty());
}

TEST(ObjectPool, EveryWorldStartsWithEmptyLists) {
  {
    testing_support::TestWorld world;
    Core::ObjectPool::Return(std::make_unique<Record>());
    EXPECT_EQ(Core::ObjectPool::FreeCount<Record>(), 1u);
  }
  // Created after the first world has ended, so the record returned there must not be counted
  // here.
  testing_support::TestWorld fresh;
  EXPECT_EQ(Core::ObjectPool::FreeCount<Record>(), 0u);
}

}  // namespace
}  // namespace pellmire
