// The 24 skill nodes: catalogue, save keys, lookups, and the store flags and
// per-kind entries that owning a skill sets.
#include <gtest/gtest.h>

#include <string>

#include "tests/game/state/store_fixture.h"

namespace pellmire {
namespace {

using store_testing::StoreTest;

// Checks the skill table and what owning a node does. Each node is addressed by tree and id;
// GetSkill marks it as owned, saves it, and switches on either a store flag or an entry for one
// ball kind. A start repeats those effects from the saved keys, so most tests check both a fresh
// purchase and a restart. GetSkill takes no points itself: the buyer calls UseSkillPoint first and
// goes on only if it succeeds.
class Skills : public StoreTest {};

TEST_F(Skills, TheCatalogueHasSixTreesOfFourInOrder) {
  const DataManager& s = Started();
  ASSERT_EQ(s.skillDataList.size(), 24u);
  int totalCost = 0;
  for (std::size_t i = 0; i < 24; ++i) {
    const SkillData& skill = s.skillDataList[i];
    // Nodes are stored tree by tree, so index 7 gives 7 / 4 + 1 = tree 2 and 7 % 4 + 1 = id 4.
    const int tree = static_cast<int>(i / 4) + 1;
    const int id = static_cast<int>(i % 4) + 1;
    EXPECT_EQ(skill.treeId, tree);
    EXPECT_EQ(skill.id, id);
    EXPECT_EQ(skill.uniqueId, static_cast<int>(i));
    // The price doubles along a tree: 1, 2, 4, 8. That is 15 per tree and 90 for all six, the sum
    // checked below.
    EXPECT_EQ(skill.cost, 1 << (id - 1));
    EXPECT_EQ(skill.descKey, "skill" + std::to_string(tree) + "-" + std::to_string(id));
    EXPECT_FALSE(skill.isGet);
    if (id == 1) {
      EXPECT_EQ(skill.skillType, SkillType::AlwaysDamageBlackBricks);
    }
    if (id == 3) {
      EXPECT_EQ(skill.skillType, SkillType::Retain2BallAfterClaim);
    }
    const BallType kind = kShopBallTypes[static_cast<std::size_t>(tree - 1)];
    // Tree 1 stands for the first shop ball, but its second node keeps black bricks at a claim and
    // so belongs to no ball kind.
    EXPECT_EQ(skill.ballType, (tree == 1 && id == 2) ? BallType::None : kind) << skill.descKey;
    totalCost += skill.cost;
  }
  EXPECT_EQ(totalCost, 90);
  const SkillType fourth[] = {SkillType::BasicBallsPowerMultiplies,
                              SkillType::BossBricksLoseLaserProtection,
                              SkillType::SpeedLimit,
                              SkillType::PowerUpsTime2x,
                              SkillType::HoldClickDamage,
                              SkillType::PoisonedBricksInfectNearbyBricks};
  const SkillType second[] = {SkillType::RetainBlackBricksAfterPrestige,
                              SkillType::SplashDamage4x,
                              SkillType::OfflineCash10x,
                              SkillType::ExtraBallDamage2x,
                              SkillType::LasersAlwaysDamageBlackBrick,
                              SkillType::PoisonedBricksTakeDamageOverTime};
  for (std::size_t t = 0; t < 6; ++t) {
    EXPECT_EQ(s.skillDataList[t * 4 + 1].skillType, second[t]) << "tree " << t + 1;
    EXPECT_EQ(s.skillDataList[t * 4 + 3].skillType, fourth[t]) << "tree " << t + 1;
  }
}

// A failed lookup returns a usable record filled with -1 and not an error. Callers rely on this
// when they ask for the node before the first one, id 0.
TEST_F(Skills, LookupFindsTheNodeOrGivesTheEmptyRecord) {
  DataManager& s = Started();
  const SkillData& found = s.GetSkillData(2, 4);
  EXPECT_EQ(found.uniqueId, 7);
  EXPECT_EQ(found.skillType, SkillType::BossBricksLoseLaserProtection);
  for (const auto& [tree, id] : {std::pair{3, 0}, std::pair{7, 1}, std::pair{-1, -1}}) {
    SkillData& empty = s.GetSkillData(tree, id);
    EXPECT_EQ(empty.treeId, -1);
    EXPECT_EQ(empty.id, -1);
    EXPECT_EQ(empty.cost, -1);
    EXPECT_EQ(empty.uniqueId, -1);
    EXPECT_EQ(empty.skillType, SkillType::None);
    EXPECT_EQ(empty.ballType, BallType::None);
    EXPECT_FALSE(empty.isGet);
    empty.GetSkill();  // belongs to no store: stays not owned, writes nothing
    // Looks the record up again, since a GetSkill that stuck to it would make later failed lookups
    // appear owned.
    EXPECT_FALSE(s.GetSkillData(tree, id).isGet);
  }
}

// The pointer to member names a flag without tying it to one store, so the same row can read it
// before the purchase, after it, and from the restarted store.
struct FlagCase {
  int tree;
  int id;
  bool DataManager::*flag;  // null: a per-kind entry or nothing
};

const FlagCase kFlagSkills[] = {
    {1, 2, &DataManager::retainBlackBricksAfterPrestige},
    {1, 4, &DataManager::basicBallPowerx2},
    {2, 2, &DataManager::splashDamage4X},
    {3, 2, &DataManager::offlineCase10x},
    {3, 4, &DataManager::speedLimit},
    {4, 2, &DataManager::extraBallDamage2X},
    {4, 4, &DataManager::powerUpTimex2},
    {5, 2, &DataManager::laserAlwaysDamageBlackBrick},
    {5, 4, &DataManager::longPressDamage},
};

TEST_F(Skills, BuyingSetsTheFlagAndSavesItUnderIdThenTree) {
  for (const auto& c : kFlagSkills) {
    DataManager& s = Restart();
    ASSERT_FALSE(s.*(c.flag)) << c.tree << "-" << c.id;
    s.GetSkillData(c.tree, c.id).GetSkill();
    EXPECT_TRUE(s.*(c.flag)) << c.tree << "-" << c.id;
    const std::string key = "isGetSkill" + std::to_string(c.id) + std::to_string(c.tree);
    EXPECT_EQ(IntKey(key), 1) << key;
    EXPECT_TRUE(Restart().*(c.flag)) << "after a restart: " << key;
    // Clears the saved skill so the next row starts with nothing owned.
    Prefs().DeleteAll();
  }
}

TEST_F(Skills, PerKindSkillsFillTheirDictionaries) {
  // The digits are id then tree: 12 is skill 1 of tree 2, and 36 is skill 3 of tree 6.
  Prefs().SetInt("isGetSkill12", 1);  // PLASMA: damages black bricks
  Prefs().SetInt("isGetSkill36", 1);  // POISON: two balls kept at a claim
  DataManager& s = Started();
  // Each shop kind needs an entry even when its skill is not owned, because at() throws on a
  // missing key.
  for (const BallType bt : kShopBallTypes) {
    EXPECT_EQ(s.BallAlwaysDamageBlackBrickDic.at(bt), bt == BallType::PLASMA) << Name(bt);
    EXPECT_EQ(s.Retain2BallAfterClaimDic.at(bt), bt == BallType::POISON) << Name(bt);
  }
  s.GetSkillData(4, 3).GetSkill();
  EXPECT_TRUE(s.Retain2BallAfterClaimDic.at(BallType::SCATTER));
  EXPECT_EQ(IntKey("isGetSkill34"), 1);
}

// Swapping the digits would give isGetSkill24, which is the key of tree 4, skill 2. Saves would
// then load the wrong node.
TEST_F(Skills, TheSaveKeyOfTree2Skill4IsIsGetSkill42) {
  DataManager& s = Started();
  s.GetSkillData(2, 4).GetSkill();
  EXPECT_EQ(IntKey("isGetSkill42"), 1);
  EXPECT_FALSE(Prefs().HasKey("isGetSkill24"));
}

// Level 4 gives power 4 and the skill doubles it to 8 for the basic ball only. After the restart
// it must still be 8: the factor is applied once to the base, not again to a doubled value.
TEST_F(Skills, DoubledBasicPowerAppliesAtOnceAndAfterEveryRestart) {
  Prefs().SetInt("powerLevel1", 4);
  DataManager& s = Started();
  EXPECT_EQ(s.GetTempBallData(BallType::BASIC)->finalPower, 4);
  s.GetSkillData(1, 4).GetSkill();
  EXPECT_EQ(s.GetTempBallData(BallType::BASIC)->finalPower, 8);
  EXPECT_EQ(s.GetTempBallData(BallType::SNIPER)->finalPower, 5);
  EXPECT_EQ(Restart().GetTempBallData(BallType::BASIC)->finalPower, 8);
}

TEST_F(Skills, BuyingInOrderSpendsThePointsAndStopsWhenShort) {
  Prefs().SetInt(SaveKeys::Name(SaveKey::SkillPointCount), 3);
  DataManager& s = Started();
  for (int id = 1; id <= 3; ++id) {
    SkillData& skill = s.GetSkillData(1, id);
    const SkillData& before = s.GetSkillData(1, id - 1);
    // For id 1 the lookup before it returns the empty record, whose treeId of -1 means that there
    // is no earlier node to own.
    ASSERT_TRUE(before.treeId <= 0 || before.isGet);
    // Paying comes first. With 3 points, nodes 1 and 2 cost 1 + 2 and leave 0, so the third, at 4,
    // is refused and the loop ends before GetSkill could hand it out.
    if (!s.UseSkillPoint(skill.cost)) break;
    skill.GetSkill();
  }
  EXPECT_EQ(s.SkillPoints(), 0);
  EXPECT_TRUE(s.GetSkillData(1, 2).isGet);
  EXPECT_FALSE(s.GetSkillData(1, 3).isGet);  // costs 4
}

}  // namespace
}  // namespace pellmire
