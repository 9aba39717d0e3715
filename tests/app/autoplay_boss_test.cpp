// The autoplayer at the boss panel: skill points spent down the chains.
#include <gtest/gtest.h>

#include "app/auto_player.h"
#include "game/state/skill_data.h"
#include "tests/app/panel_fixture.h"
#include "ui/boss_panel.h"

namespace pellmire {
namespace {

using AutoplayBossTest = PanelTest;

TEST_F(AutoplayBossTest, ItLearnsTheSkillsDownTheChainsInOrderAndSavesForTheNext) {
  Prefs().SetInt("reach101", 1);
  Prefs().SetInt("gameLevel", 31);  // an odd level: no reward offer takes its hands
  Prefs().SetInt("skillPointCount", 6);
  Start();
  AutoPlayer& player = world.ctx.CurrentScene().CreateNode("AutoPlayer").AddComponent<AutoPlayer>();
  world.Advance(2);
  // 1 and 2 for the basic tree's first two; the third costs 4 of the 3 left.
  EXPECT_EQ(player.bosses.skillsLearned, 2);
  EXPECT_EQ(Store().SkillPoints(), 3);
  for (const SkillData& skill : Store().skillDataList) {
    EXPECT_EQ(skill.isGet, skill.treeId == 1 && skill.id <= 2)
        << "tree " << skill.treeId << " skill " << skill.id;
  }
  EXPECT_TRUE(Store().retainBlackBricksAfterPrestige);
  EXPECT_FALSE(panel->bossPanel->IsShow());
  EXPECT_EQ(Refusals(), 0);
  Store().AddSkillPoint(1);
  world.Advance(1);
  EXPECT_EQ(player.bosses.skillsLearned, 3);
  EXPECT_TRUE(Store().GetSkillData(1, 3).isGet);
  EXPECT_EQ(Store().SkillPoints(), 0);
}

}  // namespace
}  // namespace pellmire
