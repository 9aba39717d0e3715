// The skill trees of the boss panel, pressed where they are drawn: the order
// of a tree, the price in points, what a skill switches on, and what a
// restart keeps.
#include "tests/app/boss_panel_fixture.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/widgets/sprite.h"
#include "engine/widgets/text.h"
#include "engine/widgets/ui_image.h"
#include "game/field/palette.h"
#include "game/state/skill_data.h"
#include "game/state/temp_ball_data.h"
#include "ui/game_icons.h"

namespace pellmire {
namespace {

TEST_F(BossPanelTest, TheFirstOpeningSelectsTheFirstSkillWithItsPriceAndAGreyLearnButton) {
  Save("reach101", 1);
  Launch();
  OpenPanel();
  ASSERT_NE(boss->curSelectData, nullptr);
  EXPECT_EQ(boss->curSelectData->treeId, 1);
  EXPECT_EQ(boss->curSelectData->id, 1);
  EXPECT_EQ(boss->skillDesc.text,
            "Basic balls damage black bricks even while normal bricks remain.");
  EXPECT_EQ(boss->costText.text, "Skill point cost: 1");
  EXPECT_EQ(boss->skillPointText.text, "Skill points: 0");
  EXPECT_TRUE(boss->buyBtn.shown);
  EXPECT_EQ(boss->buyBtn.color, ColorOf(ColorToken::NotYet));
  EXPECT_EQ(boss->treeList[0].treeItemList[0].btn.color, boss->skillSelect);
  EXPECT_EQ(boss->treeList[0].treeItemList[1].btn.color, boss->skillNormal);
  // A later opening keeps the last selection.
  PressBoss(SkillButton(4, 2));
  PressBoss(W::Close);
  ASSERT_FALSE(boss->IsShow());
  OpenPanel();
  EXPECT_EQ(boss->curSelectData->treeId, 4);
  EXPECT_EQ(boss->curSelectData->id, 2);
  EXPECT_EQ(boss->skillDesc.text, "Extra balls deal 2x power instead of half.");
}

// Each press of the learn button on the skill selected before it, in order,
// with what it leaves; then a restart on the same save.
TEST_F(BossPanelTest, SkillsAreLearnedInTheirTreesOrderForTheirPointsAndSurviveARestart) {
  Save("reach101", 1);
  Save("skillPointCount", 18);
  Launch();
  const int basicPower = Store().GetTempBallData(BallType::BASIC)->finalPower;
  OpenPanel();
  struct Step {
    int treeId, id;
    const char* notice;  // the refusal's text, or "" when it is learned
    int pointsAfter;
  };
  const Step steps[] = {
      {3, 2, "Learn the skill before it first!", 18},
      {1, 1, "", 17},
      {1, 3, "Learn the skill before it first!", 17},
      {1, 2, "", 15},
      {1, 3, "", 11},
      {1, 4, "", 3},
      {2, 1, "", 2},
      {2, 3, "Learn the skill before it first!", 2},
      {2, 2, "", 0},
      {2, 3, "Not enough skill points!", 0},
      {3, 1, "Not enough skill points!", 0},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(testing::Message() << "tree " << step.treeId << " skill " << step.id);
    const int refusals = PanelNotice::Instance().refusalCount;
    PressBoss(SkillButton(step.treeId, step.id));
    ASSERT_EQ(boss->curSelectData, &Store().GetSkillData(step.treeId, step.id));
    PressBoss(W::BuyButton);
    const bool learned = std::string(step.notice).empty();
    EXPECT_EQ(Store().GetSkillData(step.treeId, step.id).isGet, learned);
    EXPECT_EQ(Store().SkillPoints(), step.pointsAfter);
    EXPECT_EQ(PanelNotice::Instance().refusalCount, refusals + (learned ? 0 : 1));
    if (!learned) {
      EXPECT_EQ(LastNotice(), step.notice);
    }
    // An owned skill has no learn button; the tree paints it as owned.
    EXPECT_EQ(boss->buyBtn.shown, !learned);
    if (learned) {
      EXPECT_EQ(boss->treeList[static_cast<std::size_t>(step.treeId - 1)]
                    .treeItemList[static_cast<std::size_t>(step.id - 1)]
                    .btn.color,
                boss->skillGet);
    }
  }
  EXPECT_EQ(boss->skillPointText.text, "Skill points: 0");

  const auto expectOwned = [this, basicPower](const char* when) {
    SCOPED_TRACE(when);
    const DataManager& s = Store();
    EXPECT_TRUE(s.BallAlwaysDamageBlackBrickDic.at(BallType::BASIC));
    EXPECT_TRUE(s.BallAlwaysDamageBlackBrickDic.at(BallType::PLASMA));
    EXPECT_FALSE(s.BallAlwaysDamageBlackBrickDic.at(BallType::SNIPER));
    EXPECT_TRUE(s.retainBlackBricksAfterPrestige);
    EXPECT_TRUE(s.Retain2BallAfterClaimDic.at(BallType::BASIC));
    EXPECT_FALSE(s.Retain2BallAfterClaimDic.at(BallType::PLASMA));
    EXPECT_TRUE(s.basicBallPowerx2);
    EXPECT_TRUE(s.splashDamage4X);
    EXPECT_FALSE(s.offlineCase10x);
    // The basic ball's power is doubled at once and at every start.
    const TempBallData* basic = s.GetTempBallData(BallType::BASIC);
    ASSERT_NE(basic, nullptr);
    EXPECT_EQ(basic->finalPower, 2 * basicPower);
    int owned = 0;
    for (const SkillData& skill : s.skillDataList)
      owned += skill.isGet ? 1 : 0;
    EXPECT_EQ(owned, 6);
  };
  expectOwned("as learned");
  // Saved with the skill's place first and its tree second.
  EXPECT_EQ(world->prefs->GetInt("isGetSkill41", 0), 1);
  EXPECT_EQ(world->prefs->GetInt("isGetSkill22", 0), 1);

  Launch();
  expectOwned("after a restart");
  OpenPanel();
  EXPECT_EQ(boss->skillPointText.text, "Skill points: 0");
  EXPECT_EQ(boss->treeList[0].treeItemList[3].btn.color, boss->skillGet);
  // The selection is the panel's, not the save's: a new start selects the
  // first skill again, owned, so it has no learn button.
  EXPECT_EQ(boss->curSelectData, &Store().GetSkillData(1, 1));
  EXPECT_FALSE(boss->buyBtn.shown);
  EXPECT_EQ(boss->treeList[2].treeItemList[0].btn.color, boss->skillNormal);
}

}  // namespace
}  // namespace pellmire

namespace pellmire {
namespace {

// The tiles say what each skill is and where it stands, and change as a
// skill is learned by pressing it and the learn button.
TEST_F(BossPanelTest, TilesShowTheSkillsPictureNameAndWhetherItIsLearnedNextOrLocked) {
  Save("reach101", 1);
  Save("skillPointCount", 2);
  Save("isGetSkill11", 1);  // tree 1's first skill is owned
  Launch();
  OpenPanel();
  engine::Context& ctx = world->ctx;
  const layout::BuiltPanel& b = Built(boss);
  const auto mark = [&](int treeId, int id) -> const engine::Sprite* {
    const int button = SkillButton(treeId, id);
    if (!b.NodeAt(button + T::ItemMark).ActiveInHierarchy()) return nullptr;
    return b.ImageAt(button + T::ItemMark).sprite.get();
  };
  const auto edge = [&](int treeId, int id) {
    return b.ImageAt(SkillButton(treeId, id)).outlineColor;
  };
  const engine::Sprite* check = GameIcon(ctx, IconPath("system", "Check")).get();
  const engine::Sprite* lock = GameIcon(ctx, IconPath("system", "Lock")).get();
  ASSERT_NE(check, nullptr);
  ASSERT_NE(lock, nullptr);
  const engine::Color gold = ColorOf(ColorToken::Gold);

  struct Tile {
    int treeId, id;
    SkillType type;
    const char* name;
  };
  const Tile tiles[] = {
      {1, 1, SkillType::AlwaysDamageBlackBricks, "Black hit"},
      {2, 2, SkillType::SplashDamage4x, "Splash x4"},
      {5, 4, SkillType::HoldClickDamage, "Hold tap"},
  };
  for (const Tile& tile : tiles) {
    const int button = SkillButton(tile.treeId, tile.id);
    EXPECT_EQ(b.ImageAt(button + T::ItemIcon).sprite, GameIcon(ctx, SkillIconPath(tile.type)))
        << tile.name;
    EXPECT_EQ(b.TextAt(button + T::ItemName).text, tile.name);
  }
  EXPECT_EQ(mark(1, 1), check);
  EXPECT_EQ(mark(1, 2), nullptr) << "the next skill has no mark";
  EXPECT_EQ(edge(1, 2), gold) << "... but a bright edge";
  EXPECT_EQ(mark(1, 3), lock);
  EXPECT_EQ(mark(2, 1), nullptr) << "a tree's first skill is always next";
  EXPECT_EQ(mark(2, 2), lock);
  EXPECT_NE(edge(2, 2), gold);

  PressBoss(SkillButton(1, 2));
  PressBoss(W::BuyButton);
  ASSERT_TRUE(Store().GetSkillData(1, 2).isGet);
  Advance(0.1);
  EXPECT_EQ(mark(1, 2), check);
  EXPECT_EQ(mark(1, 3), nullptr) << "the skill after it is next now";
  EXPECT_EQ(edge(1, 3), gold);
  EXPECT_EQ(mark(1, 4), lock);
}

// On a landscape phone the tiles stay readable: the skill's picture and the
// check or lock are large enough to tell apart at a glance, inside the tile
// and clear of its texts; a finger on a picture selects that skill.
TEST_F(BossPanelTest, OnALandscapeScreenTheTilesPicturesAndMarksAreLargeEnoughToRead) {
  constexpr float kLeastPicture = 32;  // px: the pictures are drawn to read at 32 px
  constexpr float kLeastMark = 16;     // px
  Save("reach101", 1);
  Save("skillPointCount", 2);
  Save("isGetSkill11", 1);
  screen = {1280, 720};
  Launch();
  OpenPanel();
  engine::WidgetSystem::Of(world->ctx).UpdateLayout();
  const layout::BuiltPanel& b = Built(boss);
  const auto drawnText = [&](int id) {
    engine::Text& text = b.TextAt(id);
    const engine::Rect box = text.GetRect().ScreenRect();
    const float toScreen = box.width / (text.GetRect().Size().x * text.GetRect().CanvasScale());
    std::vector<engine::Rect> lines;
    for (const engine::LaidOutLine& line : text.CurrentLayout().lines) {
      lines.push_back({box.x + line.left * toScreen, box.y + line.top * toScreen,
                       line.width * toScreen, line.height * toScreen});
    }
    return lines;
  };
  const auto overlaps = [](const engine::Rect& a, const engine::Rect& c) {
    const engine::Rect both = a.Intersect(c);
    return both.width > 1 && both.height > 1;
  };
  for (int treeId = 1; treeId <= W::kTrees; ++treeId) {
    for (int id = 1; id <= T::kItems; ++id) {
      SCOPED_TRACE("skill " + std::to_string(treeId) + "-" + std::to_string(id));
      const int button = SkillButton(treeId, id);
      const engine::Rect tile = b.RectAt(button).ScreenRect();
      const engine::Rect picture = b.RectAt(button + T::ItemIcon).ScreenRect();
      EXPECT_GE(std::min(picture.width, picture.height), kLeastPicture);
      EXPECT_TRUE(tile.Intersect(picture) == picture) << "the picture leaves its tile";
      std::vector<engine::Rect> texts = drawnText(button + T::ItemName);
      for (const engine::Rect& line : drawnText(button + T::ItemCost))
        texts.push_back(line);
      for (const engine::Rect& line : texts)
        EXPECT_FALSE(overlaps(line, picture)) << "the picture covers a text";
      if (!b.NodeAt(button + T::ItemMark).ActiveInHierarchy()) continue;
      const engine::Rect mark = b.RectAt(button + T::ItemMark).ScreenRect();
      EXPECT_GE(std::min(mark.width, mark.height), kLeastMark);
      EXPECT_TRUE(tile.Intersect(mark) == mark) << "the mark leaves its tile";
      for (const engine::Rect& line : texts)
        EXPECT_FALSE(overlaps(line, mark)) << "the mark covers a text";
    }
  }
  // A finger on the picture of skill 3-1 selects it: its text shows.
  Press(b.RectAt(SkillButton(3, 1) + T::ItemIcon).ScreenRect().Center());
  Advance(0.1);
  const std::string described = b.TextAt(W::SkillDesc).text;
  Press(b.RectAt(SkillButton(1, 1) + T::ItemIcon).ScreenRect().Center());
  Advance(0.1);
  EXPECT_NE(b.TextAt(W::SkillDesc).text, described) << "a press on a tile's picture missed it";
}

}  // namespace
}  // namespace pellmire
