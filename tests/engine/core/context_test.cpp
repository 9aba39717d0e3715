/*
 * Checks which Context counts as current while several are alive, and that a Context made without
 * a preference store still keeps values. The current one is process-wide state, so each test has
 * to leave no live context behind for the next.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/context.h"
#include "engine/core/memory_prefs.h"

namespace core_test {
namespace {

TEST(Context, TheNewestLiveContextIsCurrent) {
  ASSERT_FALSE(engine::Context::HasCurrent());
  {
    engine::Context outer;
    EXPECT_EQ(&engine::Context::Current(), &outer);
    {
      engine::Context inner;
      EXPECT_EQ(&engine::Context::Current(), &inner);
    }
    EXPECT_EQ(&engine::Context::Current(), &outer);
  }
  EXPECT_FALSE(engine::Context::HasCurrent());
}

TEST(Context, DestroyingAnOlderContextFirstLeavesTheNewerOneCurrent) {
  auto older = std::make_unique<engine::Context>();
  auto newer = std::make_unique<engine::Context>();
  // The older context is not the current one, so its destruction must leave the current pointer
  // alone. Clearing it blindly would lose the newer context.
  older.reset();
  ASSERT_TRUE(engine::Context::HasCurrent());
  EXPECT_EQ(&engine::Context::Current(), newer.get());
  newer.reset();
  EXPECT_FALSE(engine::Context::HasCurrent()) << "no pointer to a dead context is left behind";
}

TEST(Context, WithoutAStoreKeepsPreferencesInMemory) {
  engine::Context ctx;
  ctx.Prefs().SetInt("gameLevel", 12);
  EXPECT_EQ(ctx.Prefs().GetInt("gameLevel"), 12);
  EXPECT_NE(dynamic_cast<engine::MemoryPrefs*>(&ctx.Prefs()), nullptr);
}

}  // namespace
}  // namespace core_test
