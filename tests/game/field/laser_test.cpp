#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <vector>

#include "framework/save_keys.h"
#include "game/field/laser.h"
#include "game/field/laser_manager.h"
#include "tests/game/field/field_fixture.h"

namespace pellmire {
namespace {

// The default portrait field: 10 x 13.33 units from (-5, -7.33) to (5, 6),
// cells of 2/3 x 2/3. A laser is 1 unit long and 0.533 thick.
constexpr float kCell = 10.0f / 15.0f;
constexpr float kLeft = -5.0f;
constexpr float kBottom = 6.0f - 20 * kCell;
constexpr float kLaserLength = 1.5f * kCell;
constexpr float kLaserThickness = 0.8f * kCell;

class LaserTest : public FieldTest {
 protected:
  // The saved level of the laser prestige upgrade, which is the number of lasers.
  void UnlockLasers(int count) { Prefs().SetInt("prestigeLevel3", count); }

  void StartAtLevel(int level) {
    Prefs().SetInt(SaveKeys::Name(SaveKey::GameLevel), level);
    StartField();
    Store().hooks.mainPanelUpdateMoneyText = [this](const BigNumber&) { ++moneyRefreshes; };
  }

  LaserManager& Lasers() { return LaserManager::Instance(); }
  Laser& LaserAt(std::size_t i) { return *Lasers().laserList.at(i); }
  double Money() { return Store().Money().ToDouble(); }

  // A point inside a column or row of the grid; `share` says where across it.
  static engine::Vec3 InColumn(int column, float share = 0.5f) {
    return {kLeft + kCell * (static_cast<float>(column) + share), 0, 0};
  }
  static engine::Vec3 InRow(int row, float share = 0.5f) {
    return {0, kBottom + kCell * (static_cast<float>(row) + share), 0};
  }

  Brick* BrickOn(int column, int row) {
    const auto found = field->cellIndexBrickDic.find(CellIndex(column, row));
    return found == field->cellIndexBrickDic.end() ? nullptr : found->second;
  }

  // Every brick of the layout has the hit points the rule gives for its cell.
  template <class Rule>
  void ExpectHitPoints(Rule rule) {
    for (const auto& [cell, brick] : field->cellIndexBrickDic) {
      EXPECT_EQ(brick->hp, rule(CellColumn(cell), CellRow(cell), brick->brickType))
          << "column " << CellColumn(cell) << " row " << CellRow(cell);
    }
  }

  // A fight against the boss of the first boss level; its full hit points.
  double StartBossFight() {
    EXPECT_TRUE(field->ShowBossBrick());
    EXPECT_TRUE(field->IsBossLevel());
    return field->bossBrick->bossHp.ToDouble();
  }

  int moneyRefreshes = 0;
};

TEST_F(LaserTest, AVerticalShotHitsEveryBrickOfItsColumnAndPaysTheSumOnce) {
  StartAtLevel(51);  // bricks of 51 hit points, none black; the laser deals 50
  const double before = Money();
  Lasers().Vertical(InColumn(5, 0.9f));
  ExpectHitPoints([](int column, int, BrickType) { return column == 5 ? 1 : 51; });
  EXPECT_DOUBLE_EQ(Money() - before, 10 * 50);
  EXPECT_EQ(moneyRefreshes, 1);
  // The second shot takes only what is left, and cash-up doubles the sum.
  field->powerCashedUp = true;
  Lasers().Vertical(InColumn(5, 0.1f));
  EXPECT_DOUBLE_EQ(Money() - before, 10 * 50 + 2 * 10);
  EXPECT_EQ(moneyRefreshes, 2);
  EXPECT_EQ(StandingBricks(), 90);
  EXPECT_EQ(field->activeBrickCount, 90);
}

TEST_F(LaserTest, AHorizontalShotHitsEveryBrickOfItsRowAndPaysTheSumOnce) {
  StartAtLevel(51);
  const double before = Money();
  Lasers().Horizontal(InRow(7, 0.2f));
  ExpectHitPoints([](int, int row, BrickType) { return row == 7 ? 1 : 51; });
  EXPECT_DOUBLE_EQ(Money() - before, 10 * 50);
  EXPECT_EQ(moneyRefreshes, 1);
}

TEST_F(LaserTest, AShotOverAnEmptyLinePaysNothingButRefreshesTheMoney) {
  StartAtLevel(1);
  const double before = Money();
  Lasers().Vertical(InColumn(7));  // the layout's empty middle column
  Lasers().Horizontal(InRow(19));  // the empty top row
  EXPECT_EQ(StandingBricks(), 100);
  EXPECT_DOUBLE_EQ(Money(), before);
  EXPECT_EQ(moneyRefreshes, 2);
}

TEST_F(LaserTest, BlackBricksAreSparedWhileNormalBricksStandUnlessTheSkillIsOwned) {
  // Level 121: 13 black bricks, the whole of column 2 and rows 5 to 7 of column 3.
  StartAtLevel(121);
  ASSERT_EQ(BrickOn(3, 7)->brickType, BrickType::Black);
  ASSERT_EQ(BrickOn(3, 8)->brickType, BrickType::Normal);
  const double before = Money();
  Lasers().Vertical(InColumn(3));
  Lasers().Horizontal(InRow(5));  // crosses the black bricks of columns 2 and 3
  ExpectHitPoints([](int column, int row, BrickType type) {
    if (type == BrickType::Black) return 242;
    return column == 3 || row == 5 ? 121 - 50 : 121;
  });
  EXPECT_DOUBLE_EQ(Money() - before, 7 * 50 + 8 * 50);
  // With the laser skill the beam burns through black bricks as well.
  Store().laserAlwaysDamageBlackBrick = true;
  Lasers().Vertical(InColumn(3));
  EXPECT_EQ(BrickOn(3, 5)->hp, 242 - 50);
  EXPECT_EQ(BrickOn(3, 7)->hp, 242 - 50);
  EXPECT_EQ(BrickOn(3, 8)->hp, 121 - 100);
  EXPECT_DOUBLE_EQ(Money() - before, 7 * 50 + 8 * 50 + 10 * 50);
}

TEST_F(LaserTest, BlackBricksTakeTheBeamOnceNoNormalBrickIsLeft) {
  StartAtLevel(991);  // 100 black bricks and no normal brick
  ASSERT_EQ(field->activeNormalBrickCount, 0);
  ASSERT_FALSE(Store().laserAlwaysDamageBlackBrick);
  const double before = Money();
  Lasers().Vertical(InColumn(3));
  ExpectHitPoints([](int column, int, BrickType) { return column == 3 ? 9910 - 50 : 9910; });
  EXPECT_DOUBLE_EQ(Money() - before, 10 * 50);
}

TEST_F(LaserTest, OnAGoldLevelABeamHitsTheGoldBrickOrNothing) {
  StartAtLevel(10);  // one gold brick of 1000: x in (-1, 1), y in (1/3, 7/3)
  ASSERT_TRUE(field->IsGoldLevel());
  struct Shot {
    bool vertical;
    float at;
    bool hits;
  };
  const Shot shots[] = {
      {true, 0.0f, true},    {true, 0.95f, true}, {true, 1.05f, false}, {true, -3.0f, false},
      {false, 1.0f, true},   {false, 0.4f, true}, {false, 2.5f, false},  // above the brick
      {false, -4.0f, false},
  };
  int expectedHp = 1000;
  int expectedRefreshes = 0;
  const double before = Money();
  for (const Shot& shot : shots) {
    if (shot.vertical) {
      Lasers().Vertical({shot.at, 0, 0});
    } else {
      Lasers().Horizontal({0, shot.at, 0});
    }
    if (shot.hits) {
      expectedHp -= 50;
      ++expectedRefreshes;
    }
    EXPECT_EQ(field->goldBrick->hp, expectedHp) << shot.vertical << " " << shot.at;
    EXPECT_DOUBLE_EQ(Money() - before, 1000 - expectedHp);
    // A miss pays nothing and leaves the money display alone.
    EXPECT_EQ(moneyRefreshes, expectedRefreshes);
  }
}

TEST_F(LaserTest, InABossFightABeamHitsTheBossOrNothingAndPaysNoMoney) {
  StartAtLevel(51);
  double expectedHp = StartBossFight();  // boss brick: x in (-5/3, 5/3), y in (-3, 5/3)
  struct Shot {
    bool vertical;
    float at;
    bool hits;
  };
  const Shot shots[] = {
      {true, 0.0f, true},   {true, 1.6f, true},   {true, 1.0f + 5 * kCell, false},
      {false, -2.9f, true}, {false, 1.7f, false}, {false, -5.0f, false},
  };
  const double before = Money();
  for (const Shot& shot : shots) {
    if (shot.vertical) {
      Lasers().Vertical({shot.at, 0, 0});
    } else {
      Lasers().Horizontal({0, shot.at, 0});
    }
    if (shot.hits) expectedHp -= 50;
    EXPECT_NEAR(field->bossBrick->bossHp.ToDouble(), expectedHp, 1e-6) << shot.at;
  }
  EXPECT_DOUBLE_EQ(Money(), before);
  EXPECT_EQ(moneyRefreshes, 0);
  // The hidden level's bricks under the beams keep their hit points.
  ExpectHitPoints([](int, int, BrickType) { return 51; });
}

TEST_F(LaserTest, BreakingTheLastBrickMidShotGoesOnOverTheNextLayout) {
  StartAtLevel(1);
  // Leave one brick standing, at column 5, row 5.
  const std::map<int, Brick*> layout(field->cellIndexBrickDic.begin(),
                                     field->cellIndexBrickDic.end());
  for (const auto& [cell, brick] : layout) {
    if (cell != CellIndex(5, 5))
      brick->ReceiveDamage(brick->hp, Brick::DamagePayment::BrickPays, nullptr);
  }
  ASSERT_EQ(field->activeBrickCount, 1);
  const double before = Money();
  moneyRefreshes = 0;
  Lasers().Vertical(InColumn(5));
  // Level 2 uses the second layout (rows 1-2, 5-6, 9-10, 13-14, 17-18) with bricks
  // of 2: the beam goes on from row 6 and breaks the seven it still meets.
  EXPECT_EQ(Store().curLevel, 2);
  for (const int row : {6, 9, 10, 13, 14, 17, 18}) {
    ASSERT_NE(BrickOn(5, row), nullptr) << row;
    EXPECT_TRUE(BrickOn(5, row)->IsHide()) << row;
  }
  for (const int row : {1, 2, 5}) {
    EXPECT_FALSE(BrickOn(5, row)->IsHide()) << row;
    EXPECT_EQ(BrickOn(5, row)->hp, 2) << row;
  }
  EXPECT_EQ(field->activeBrickCount, 93);
  EXPECT_DOUBLE_EQ(Money() - before, 1 + 7 * 2);
  EXPECT_EQ(moneyRefreshes, 1);
}

TEST_F(LaserTest, BricksHiddenByAClaimTakeNoBeamBeforeTheNextLayout) {
  StartAtLevel(51);
  for (Brick* brick : field->bricksList)
    brick->HideBrick();  // as a claim leaves them for 0.1 s
  const double before = Money();
  Lasers().Vertical(InColumn(5));
  Lasers().Horizontal(InRow(7));
  ExpectHitPoints([](int, int, BrickType) { return 51; });
  EXPECT_DOUBLE_EQ(Money(), before);
}

TEST_F(LaserTest, TheFourLasersAreSetUpOnTheirEdges) {
  UnlockLasers(4);
  StartAtLevel(1);
  const LaserManager& lasers = Lasers();
  EXPECT_FLOAT_EQ(lasers.laserWidth, 1.0f);
  EXPECT_FLOAT_EQ(lasers.laserHeight, 0.8f * kCell);
  // The gold and boss bricks' edges, from their centres and sizes.
  EXPECT_FLOAT_EQ(lasers.goldL, -1.0f);
  EXPECT_FLOAT_EQ(lasers.goldR, 1.0f);
  EXPECT_NEAR(lasers.goldB, 1.0f / 3, 1e-5);
  EXPECT_NEAR(lasers.goldT, 7.0f / 3, 1e-5);
  EXPECT_NEAR(lasers.bossL, -5.0f / 3, 1e-5);
  EXPECT_NEAR(lasers.bossR, 5.0f / 3, 1e-5);
  EXPECT_NEAR(lasers.bossB, -3.0f, 1e-5);
  EXPECT_NEAR(lasers.bossT, 5.0f / 3, 1e-5);

  const float top = 6.0f;
  const float l = kLaserLength;
  const float h = kLaserThickness;
  struct Expected {
    LaserPos pos;
    engine::Vec2 body;
    engine::Vec2 p1;
    engine::Vec2 p2;
  };
  const Expected expected[] = {
      {LaserPos::Top, {l, h}, {kLeft + l / 2, top - h / 2}, {5 - l / 2, top - h / 2}},
      {LaserPos::Down, {l, h}, {5 - l / 2, kBottom + h / 2}, {kLeft + l / 2, kBottom + h / 2}},
      {LaserPos::Left, {h, l}, {kLeft + h / 2, kBottom + l / 2}, {kLeft + h / 2, top - l / 2}},
      {LaserPos::Right, {h, l}, {5 - h / 2, top - l / 2}, {5 - h / 2, kBottom + l / 2}},
  };
  ASSERT_EQ(lasers.laserList.size(), 4u);
  for (std::size_t i = 0; i < 4; ++i) {
    const Laser& laser = *lasers.laserList[i];
    const Expected& e = expected[i];
    EXPECT_EQ(laser.pos, e.pos) << i;
    EXPECT_NEAR(laser.bgRenderSize.x, e.body.x, 1e-5) << i;
    EXPECT_NEAR(laser.bgRenderSize.y, e.body.y, 1e-5) << i;
    EXPECT_NEAR(laser.pos1.x, e.p1.x, 1e-5) << i;
    EXPECT_NEAR(laser.pos1.y, e.p1.y, 1e-5) << i;
    EXPECT_NEAR(laser.pos2.x, e.p2.x, 1e-5) << i;
    EXPECT_NEAR(laser.pos2.y, e.p2.y, 1e-5) << i;
    EXPECT_NEAR(laser.durTime, (e.p2 - e.p1).Length() / 2, 1e-5) << i;
    EXPECT_NEAR(laser.centerObjScale.x, 2 * h, 1e-5) << i;
    EXPECT_FALSE(laser.laserObjShown) << i;
  }
}

class LaserCountTest : public LaserTest, public ::testing::WithParamInterface<int> {};

TEST_P(LaserCountTest, TheFirstUnlockedLasersTravelAndFireTheOthersStayHidden) {
  const int saved = GetParam();
  UnlockLasers(saved);
  StartAtLevel(1);
  const int shown = std::min(saved, 4);
  // A saved level above the upgrade's top of four loads as four.
  EXPECT_EQ(Store().laserCount, shown);
  const double before = Money();
  world.Advance(3.2);  // two shots each
  for (int i = 0; i < 4; ++i) {
    const Laser& laser = LaserAt(static_cast<std::size_t>(i));
    const bool on = i < shown;
    EXPECT_EQ(laser.isShow, on) << i;
    EXPECT_EQ(laser.GetNode().ActiveSelf(), on) << i;
    EXPECT_EQ(laser.shotCount, on ? 2 : 0) << i;
    const engine::Vec3 at = laser.GetNode().Position();
    // A hidden laser stays at the start of its path.
    EXPECT_EQ(at == laser.pos1, !on) << i;
  }
  if (shown == 0) {
    EXPECT_EQ(StandingBricks(), 100);
    EXPECT_DOUBLE_EQ(Money(), before);
  } else {
    EXPECT_LT(StandingBricks(), 100);
  }
}

INSTANTIATE_TEST_SUITE_P(SavedLaserLevels, LaserCountTest, ::testing::Values(0, 1, 2, 3, 4, 9),
                         [](const auto& info) { return "Lasers" + std::to_string(info.param); });

TEST_F(LaserTest, ALaserShuttlesAlongItsEdgeAtItsSpeed) {
  UnlockLasers(1);
  StartAtLevel(1);
  const Laser& top = LaserAt(0);
  ASSERT_FLOAT_EQ(top.durTime, 4.5f);  // 9 units at 2 a second
  // x of the top laser: -4.5 -> 4.5 in 4.5 s, back in the next 4.5 s, and so on.
  const struct {
    double time;
    float x;
  } timeline[] = {{0.0, -4.5f},  {1.0, -2.5f}, {4.5, 4.5f},   {6.0, 1.5f},    {9.0, -4.5f},
                  {10.0, -2.5f}, {13.5, 4.5f}, {90.0, -4.5f}, {92.26, 0.02f}, {97.0, -0.5f}};
  for (const auto& point : timeline) {
    world.Advance(point.time - world.ctx.Time().Now());
    ASSERT_DOUBLE_EQ(world.ctx.Time().Now(), point.time);
    EXPECT_NEAR(top.GetNode().Position().x, point.x, 1e-3) << point.time;
    EXPECT_NEAR(top.CurrentPosition().x, point.x, 1e-3) << point.time;
    EXPECT_NEAR(top.GetNode().Position().y, 6.0f - kLaserThickness / 2, 1e-5) << point.time;
  }
}

TEST_F(LaserTest, EachLaserLeavesTheStartOfItsPathTowardTheOtherEnd) {
  UnlockLasers(4);
  StartAtLevel(1);
  world.Advance(1.0);
  for (std::size_t i = 0; i < 4; ++i) {
    const Laser& laser = LaserAt(i);
    const engine::Vec3 direction = laser.pos2 - laser.pos1;
    const engine::Vec3 expected = laser.pos1 + direction * (2.0f / direction.Length());
    EXPECT_NEAR(laser.GetNode().Position().x, expected.x, 1e-4) << i;
    EXPECT_NEAR(laser.GetNode().Position().y, expected.y, 1e-4) << i;
  }
}

TEST_F(LaserTest, ALaserFiresFirstAfterOneAndAHalfSecondsThenEveryOnePointSix) {
  UnlockLasers(1);
  StartAtLevel(1);
  const Laser& top = LaserAt(0);
  std::vector<double> shotTimes;
  int beamFrames = 0;
  int shots = 0;
  while (world.ctx.Time().Now() < 8.0) {
    world.Advance(0.02);
    if (top.shotCount != shots) {
      shots = top.shotCount;
      shotTimes.push_back(world.ctx.Time().Now());
    }
    beamFrames += top.laserObjShown ? 1 : 0;
  }
  ASSERT_EQ(shotTimes.size(), 5u);
  const double expected[] = {1.5, 3.1, 4.7, 6.3, 7.9};
  for (std::size_t i = 0; i < 5; ++i)
    EXPECT_NEAR(shotTimes[i], expected[i], 1e-9) << i;
  // The beam shows for 0.1 s (five frames) at each shot.
  EXPECT_EQ(beamFrames, 5 * 5);
  EXPECT_FALSE(top.laserObjShown);
}

TEST_F(LaserTest, TheFirstShotAimsWhereTheLaserIsOnItsPath) {
  UnlockLasers(1);
  StartAtLevel(1);
  world.Advance(1.48);
  EXPECT_EQ(StandingBricks(), 100);
  world.Advance(0.02);
  // After 1.5 s the top laser is at x = -1.5, over column 5: its ten bricks of 1 break.
  EXPECT_NEAR(LaserAt(0).GetNode().Position().x, -1.5f, 1e-4);
  for (int row = 5; row <= 14; ++row) {
    EXPECT_TRUE(BrickOn(5, row)->IsHide()) << row;
    EXPECT_FALSE(BrickOn(4, row)->IsHide()) << row;
    EXPECT_FALSE(BrickOn(6, row)->IsHide()) << row;
  }
  EXPECT_EQ(StandingBricks(), 90);
}

TEST_F(LaserTest, ALaserLevelBoughtStartsTheNextLaserAndLeavesTheRunningOnesAlone) {
  UnlockLasers(1);
  StartAtLevel(1);
  world.Advance(2.0);
  Store().prestigeDataList.at(static_cast<std::size_t>(PrestigeType::UnlockVausLaser)).LevelUp();
  EXPECT_EQ(Prefs().GetInt("prestigeLevel3", 0), 2);
  EXPECT_EQ(Store().laserCount, 2);
  const Laser& top = LaserAt(0);
  const Laser& down = LaserAt(1);
  EXPECT_TRUE(down.isShow);
  EXPECT_TRUE(down.GetNode().ActiveSelf());
  EXPECT_EQ(down.GetNode().Position(), down.pos1);
  EXPECT_FALSE(LaserAt(2).isShow);
  // Asking again starts nothing twice.
  Lasers().UpdateShowLaser();
  Lasers().UpdateShowLaser();
  world.Advance(0.02);
  EXPECT_NEAR(top.GetNode().Position().x, -4.5f + 2 * 2.02f, 1e-4);  // not sent back
  // The top laser keeps its rhythm (1.5, 3.1, 4.7); the new one starts its own (3.5, 5.1).
  world.Advance(1.46);
  EXPECT_EQ(down.shotCount, 0);
  world.Advance(0.02);
  EXPECT_EQ(down.shotCount, 1);
  world.Advance(5.12 - world.ctx.Time().Now());
  EXPECT_EQ(top.shotCount, 3);
  EXPECT_EQ(down.shotCount, 2);
}

TEST_F(LaserTest, LasersUnlockedBeforeTheFieldIsLaidOutStartWithIt) {
  Store().Init();
  field = &BuildPlayField(world.ctx.CurrentScene());
  Store().laserCount = 2;
  Lasers().UpdateShowLaser();  // no path yet
  EXPECT_FALSE(LaserAt(0).isShow);
  const FieldCorners c = DefaultPortraitCorners();
  field->SetCornerPoint(c.topLeft, c.topRight, c.bottomLeft, c.bottomRight);
  EXPECT_TRUE(LaserAt(0).isShow);
  EXPECT_TRUE(LaserAt(1).isShow);
  EXPECT_FALSE(LaserAt(2).isShow);
}

}  // namespace
}  // namespace pellmire
