/*
 * Checks a seeded random source: equal seeds give equal sequences, draws keep to their bounds, and
 * a context's source runs from the seed its world was built with. The tests compare whole runs of
 * values pulled through Draws, which advances the source it is given, so two runs match only when
 * both start at the same point of the sequence. Seeds are fixed, so a failure repeats on the next
 * run.
 */
#include <gtest/gtest.h>

#include <climits>
#include <set>
#include <vector>

#include "engine/core/random.h"
#include "tests/support/test_context.h"

namespace core_test {
namespace {

std::vector<int> Draws(engine::Random& random, int count) {
  std::vector<int> out;
  for (int i = 0; i < count; ++i)
    out.push_back(random.Range(0, 1000000));
  return out;
}

TEST(Random, SameSeedGivesTheSameSequence) {
  engine::Random a(42);
  engine::Random b(42);
  engine::Random other(43);
  const auto first = Draws(a, 1000);
  EXPECT_EQ(first, Draws(b, 1000));
  EXPECT_NE(first, Draws(other, 1000));

  // By now a has made 1000 draws, so without the reseed the next line would compare draws 1001 to
  // 2000 with the first 1000.
  a.Seed(42);
  EXPECT_EQ(Draws(a, 1000), first) << "reseeding starts the sequence again";
}

TEST(Random, AContextDrawsTheSequenceOfItsOwnSeed) {
  testing_support::TestWorld one(99);
  testing_support::TestWorld same(99);
  testing_support::TestWorld other(100);
  // Each context is drawn from once and the result kept, because a second call would carry the
  // sequence on instead of repeating it.
  const auto first = Draws(one.ctx.Rand(), 200);
  const auto second = Draws(other.ctx.Rand(), 200);
  EXPECT_EQ(Draws(same.ctx.Rand(), 200), first);
  EXPECT_NE(second, first) << "another seed, another sequence";
  // The seed given to the context is the one its source runs from.
  engine::Random from99(99);
  engine::Random from100(100);
  EXPECT_EQ(first, Draws(from99, 200));
  EXPECT_EQ(second, Draws(from100, 200));
}

TEST(Random, IntegerRangeStaysInsideAndCoversIt) {
  struct Case {
    int min;
    int maxExclusive;
  };
  for (const Case c : {Case{0, 2}, Case{3, 9}, Case{-5, 5}, Case{0, 15}, Case{-20, -17},
                       Case{INT_MAX - 4, INT_MAX}, Case{INT_MIN, INT_MIN + 3}}) {
    engine::Random random(7);
    std::set<int> seen;
    // The widest case has 15 values, about 267 draws for each, so a value missing from the set
    // points to the range and not to bad luck.
    for (int i = 0; i < 4000; ++i) {
      const int v = random.Range(c.min, c.maxExclusive);
      ASSERT_GE(v, c.min);
      ASSERT_LT(v, c.maxExclusive);
      seen.insert(v);
    }
    // The asserts above have ruled out outside values, so the count matches the width only if
    // every value came up: [-20, -17) needs -20, -19 and -18.
    EXPECT_EQ(seen.size(), static_cast<std::size_t>(c.maxExclusive - c.min))
        << "[" << c.min << ", " << c.maxExclusive << ") not covered";
  }
}

TEST(Random, WholeIntRangeStaysInside) {
  engine::Random random(3);
  bool negative = false;
  bool positive = false;
  for (int i = 0; i < 1000; ++i) {
    // The width of this range does not fit in an int, so working out max - min in int would
    // overflow.
    const int v = random.Range(INT_MIN, INT_MAX);
    ASSERT_LT(v, INT_MAX);
    negative = negative || v < 0;
    positive = positive || v > 0;
  }
  EXPECT_TRUE(negative && positive);
}

TEST(Random, EmptyRangeGivesMin) {
  engine::Random random(1);
  EXPECT_EQ(random.Range(5, 5), 5);
  // Reversed bounds count as empty too, so the result is min even though it lies above the other
  // bound.
  EXPECT_EQ(random.Range(5, 2), 5);
  EXPECT_EQ(random.Range(-3, -3), -3);
  EXPECT_EQ(random.Range(INT_MAX, INT_MIN), INT_MAX);
}

TEST(Random, FloatDrawsStayInTheirRanges) {
  engine::Random random(11);
  // Both start at the far end, so the first draw replaces them.
  float lowest = 1;
  float highest = 0;
  for (int i = 0; i < 10000; ++i) {
    const float v = random.Value();
    ASSERT_GE(v, 0.0f);
    ASSERT_LT(v, 1.0f);
    lowest = std::min(lowest, v);
    highest = std::max(highest, v);
    const float r = random.Range(-2.5f, 4.0f);
    ASSERT_GE(r, -2.5f);
    // Unlike Value and the integer overload, the float range may return its upper bound.
    ASSERT_LE(r, 4.0f);
  }
  // Of 10000 even draws about 100 fall in each outermost hundredth, so a source that never gets
  // near its ends fails here.
  EXPECT_LT(lowest, 0.01f);
  EXPECT_GT(highest, 0.99f);
  EXPECT_EQ(random.Range(1.5f, 1.5f), 1.5f);
}

}  // namespace
}  // namespace core_test
