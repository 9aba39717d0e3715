/*
 * Checks how a level is laid out, finished and followed by the next, and how a prestige claim and
 * time away are handled. Saved values must be written to the preferences before StartField,
 * because the store loads them there. ClearLevel then drives the progress: breaking the last brick
 * raises the level and lays out its successor within the same call, so most tests read the result
 * without advancing the clock. Only the claim's delayed layout needs world.Advance, and the
 * offline test moves a clock of its own.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "framework/save_keys.h"
#include "game/field/game_manager.h"
#include "tests/game/field/field_fixture.h"

namespace pellmire {
namespace {

class LevelFlowTest : public FieldTest {};

TEST_F(LevelFlowTest, ALevelLaysItsBricksOnTheTemplateCells) {
  StartField();
  EXPECT_EQ(field->activeBrickCount, 100);
  EXPECT_EQ(field->activeNormalBrickCount, 100);
  EXPECT_EQ(field->posTemplateIndex, 1);
  EXPECT_EQ(StandingBricks(), 100);
  // Entry i of a template is the cell index of brick i, so list order and template order must
  // agree for the position and dictionary checks below.
  const LevelTemplate& first = LevelTemplates()[0];
  for (std::size_t i = 0; i < 100; ++i) {
    const Brick* brick = field->bricksList[i];
    const engine::Vec3 cell = field->cellPosList[static_cast<std::size_t>(first[i])];
    EXPECT_FLOAT_EQ(brick->GetNode().Position().x, cell.x);
    EXPECT_FLOAT_EQ(brick->GetNode().Position().y, cell.y);
    EXPECT_EQ(field->cellIndexBrickDic.at(first[i]), brick);
    EXPECT_EQ(brick->hp, 1);
  }
  // Free cells: the even cells the layout leaves open, ascending.
  EXPECT_TRUE(
      std::is_sorted(field->tempStartPosIndexList.begin(), field->tempStartPosIndexList.end()));
  // The binary search works only because the template lists its cells in ascending order.
  for (const int cell : field->tempStartPosIndexList) {
    EXPECT_EQ(cell % 2, 0);
    EXPECT_FALSE(std::binary_search(first.begin(), first.end(), cell));
  }
  EXPECT_EQ(field->tempStartPosIndexList.size(), 150u - 50u);  // template 1 uses 50 even cells
}

TEST_F(LevelFlowTest, TheLastBrickAdvancesTheLevelAndLaysOutTheNextAtOnce) {
  StartField();
  ClearLevel();
  EXPECT_EQ(Store().curLevel, 2);
  EXPECT_EQ(Prefs().GetInt(SaveKeys::Name(SaveKey::GameLevel), 0), 2);
  EXPECT_EQ(field->levelsCompleted, 1);
  EXPECT_EQ(StandingBricks(), 100);
  // The index already points past the layout in use: 1 while the first stands, 2 while the second
  // does.
  EXPECT_EQ(field->posTemplateIndex, 2);
  EXPECT_EQ(field->bricksList[0]->hp, 2);
}

TEST_F(LevelFlowTest, ARewardOfferComesOncePerLayoutOnEvenLevelsUpTo199AndOnGoldLevels) {
  Prefs().SetInt(SaveKeys::Name(SaveKey::GameLevel), 8);
  StartField();
  int offers = 0;
  field->hooks.adRewardShowBtn = [&offers] { ++offers; };
  struct Step {
    int level;  // the level laid out next
    int offers;
  };
  // 10 is both even and gold: one offer, not two.
  for (const Step step : {Step{9, 0}, Step{10, 1}, Step{11, 0}, Step{12, 1}}) {
    // Reset before clearing, since the next layout, and with it any offer, happens inside
    // ClearLevel.
    offers = 0;
    ClearLevel();
    ASSERT_EQ(Store().curLevel, step.level);
    EXPECT_EQ(offers, step.offers) << "level " << step.level;
  }
  // This changes only the number; the bricks of level 12 still stand, and clearing them leads to
  // 210. That level offers because it is gold, while 212 is even but past 199.
  Store().UpdateCurLevel(209);
  for (const Step step : {Step{210, 1}, Step{211, 0}, Step{212, 0}}) {
    offers = 0;
    ClearLevel();
    ASSERT_EQ(Store().curLevel, step.level);
    EXPECT_EQ(offers, step.offers) << "level " << step.level;
  }
}

TEST_F(LevelFlowTest, TemplatesCycleOverNormalLevelsAndGoldLevelsDoNotAdvanceThem) {
  StartField();
  std::vector<int> templateAtLevel;
  for (int level = 1; level <= 12; ++level) {
    ASSERT_EQ(Store().curLevel, level);
    // Subtracting 1 gives the zero-based template in use, and -1 marks a gold level. Level 9 uses
    // template 8, gold level 10 uses none, level 11 takes 9 and level 12 wraps to 0.
    templateAtLevel.push_back(field->IsGoldLevel() ? -1 : field->posTemplateIndex - 1);
    ClearLevel();
  }
  const std::vector<int> expected = {0, 1, 2, 3, 4, 5, 6, 7, 8, -1, 9, 0};
  EXPECT_EQ(templateAtLevel, expected);
}

TEST_F(LevelFlowTest, AGoldLevelIsOneBrickThatNeedsBreaking) {
  Prefs().SetInt(SaveKeys::Name(SaveKey::GameLevel), 20);
  StartField();
  EXPECT_TRUE(field->IsGoldLevel());
  EXPECT_EQ(field->activeBrickCount, 1);
  EXPECT_EQ(field->goldBrick->hp, 2000);
  // StandingBricks looks only at bricksList, so the gold brick is not counted although
  // activeBrickCount is 1.
  EXPECT_EQ(StandingBricks(), 0);
  EXPECT_EQ(field->GetNearestBrick({0, 0}), field->goldBrick);
  ClearLevel();
  EXPECT_FALSE(field->IsGoldLevel());
  EXPECT_EQ(Store().curLevel, 21);
  EXPECT_EQ(Store().RunGold(), 1);
  // The first layout of this start is template 1, whatever came before.
  EXPECT_EQ(field->posTemplateIndex, 1);
}

TEST_F(LevelFlowTest, BlackBricksHoldTheLevelUntilTheyBreakToo) {
  Prefs().SetInt(SaveKeys::Name(SaveKey::GameLevel), 995);
  StartField();
  EXPECT_EQ(field->activeNormalBrickCount, 0);  // every brick is black
  for (Brick* brick : field->bricksList)
    EXPECT_EQ(brick->brickType, BrickType::Black);
  // With no normal brick left, balls hurt black bricks and snipers may aim at them.
  TempBallData* basic = Store().GetTempBallData(BallType::BASIC);
  // With the basic ball's own permission off, only the absence of normal bricks can let the 5
  // damage through.
  Store().BallAlwaysDamageBlackBrickDic[BallType::BASIC] = false;
  EXPECT_EQ(field->bricksList[0]->ReceiveDamage(5, Brick::DamagePayment::BrickPays, basic), 5);
  EXPECT_NE(field->GetNearestBrick({0, 0}), nullptr);
}

TEST_F(LevelFlowTest, NearestBrickSkipsBlackBricksWhileNormalOnesStandAndTiesGoToTheFirst) {
  Prefs().SetInt(SaveKeys::Name(SaveKey::GameLevel), 101);
  StartField();
  // The black bricks are the first eleven of the list, in columns 2 and 3.
  const engine::Vec2 atBlack = field->bricksList[0]->GetNode().Position().XY();
  // The query point is the centre of a black brick, so distance alone would pick that one.
  const Brick* nearest = field->GetNearestBrick(atBlack);
  ASSERT_NE(nearest, nullptr);
  EXPECT_EQ(nearest->brickType, BrickType::Normal);
  // At the same distance from two bricks the earlier one in the list wins.
  field->bricksList[21]->GetNode().SetPosition({-0.001f, 0, 0});
  // Both bricks are now 0.001 from the origin, nearer than the rest of the layout, so only list
  // order can decide.
  field->bricksList[20]->GetNode().SetPosition({0.001f, 0, 0});
  EXPECT_EQ(field->GetNearestBrick({0, 0}), field->bricksList[20]);
}

TEST_F(LevelFlowTest, APrestigeClaimClearsTheFieldAndLaysOutTemplateOneALittleLater) {
  Prefs().SetInt(SaveKeys::Name(SaveKey::BallCount, ToInt(BallType::BASIC)), 3);
  StartField();
  // Two cleared levels move the template index on to 3, which makes the claim's reset to 0
  // visible.
  ClearLevel();
  ClearLevel();
  ASSERT_EQ(field->ballList.size(), 3u);
  GameManager::Instance().prestigeAdType = PrestigeAdType::KeepABall;
  field->OnPrestigeClaim();
  EXPECT_EQ(StandingBricks(), 0);
  EXPECT_TRUE(field->ballList.empty());
  EXPECT_EQ(FieldPool::Instance().ballPool.size(), 3u);
  ASSERT_NE(field->randomTempBallData, nullptr);
  // Only basic balls are live, so the random pick has a single possible outcome.
  EXPECT_EQ(field->randomTempBallData->ballType, BallType::BASIC);
  EXPECT_EQ(field->posTemplateIndex, 0);
  // The claim leaves the bricks hidden for 0.1 s; 0.12 s is enough to pass that delay.
  world.Advance(0.12);
  EXPECT_EQ(StandingBricks(), 100);
  EXPECT_EQ(field->posTemplateIndex, 1);
}

TEST_F(LevelFlowTest, KeepABallWithNoLiveBallKeepsNothing) {
  StartField();
  // A leftover choice is planted so that the null below proves the claim overwrites it.
  field->randomTempBallData = Store().GetTempBallData(BallType::BASIC);
  GameManager::Instance().prestigeAdType = PrestigeAdType::KeepABall;
  field->OnPrestigeClaim();
  EXPECT_EQ(field->randomTempBallData, nullptr);
}

TEST_F(LevelFlowTest, OfflineTimeCountsOnlyPastTenMinutesAndNeverAtLevelOne) {
  std::int64_t now = 1000000;
  // The clock reads the local variable by reference, so adding to it is how time passes here.
  world.ctx.Clock().SetStandIn([&now] { return now; });
  StartField();
  GameManager& game = GameManager::Instance();
  std::vector<std::int64_t> shown;
  game.hooks.offlinePanelShow = [&shown](std::int64_t seconds) { shown.push_back(seconds); };

  game.OnApplicationFocus(false);
  EXPECT_EQ(Prefs().GetString(SaveKeys::Name(SaveKey::OfflineStartTime), ""), "1000000");
  now += 5000;
  game.OnApplicationFocus(true);
  EXPECT_TRUE(shown.empty());  // level 1

  Store().UpdateCurLevel(5);
  // The first 600 seconds are deducted: 599 shows no panel, 600 shows 0 and 4000 shows 3400. Each
  // pause stores a new start time, so the absences do not add up.
  for (const std::int64_t away : {599, 600, 4000}) {
    game.OnApplicationPause(true);
    now += away;
    game.OnApplicationFocus(true);
  }
  EXPECT_EQ(shown, (std::vector<std::int64_t>{0, 3400}));
  game.OnApplicationQuit();
  EXPECT_EQ(Prefs().GetString(SaveKeys::Name(SaveKey::OfflineStartTime), ""), std::to_string(now));
}

}  // namespace
}  // namespace pellmire
