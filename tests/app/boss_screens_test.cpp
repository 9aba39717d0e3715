// A boss fight through its screens, pressed where they are drawn: bought on
// the boss panel, drawn by the overlay from the field's timers, a skill
// disabled and another refused, won by a tap, closed on its result, and the
// skill point spent.
#include "tests/app/boss_panel_fixture.h"

#include "engine/widgets/sprite.h"
#include "engine/widgets/ui_image.h"
#include "game/field/brick.h"
#include "game/field/view/game_camera.h"
#include "game/state/skill_data.h"
#include "shell/ads/top_on_stand_in.h"
#include "ui/boss_brick_ui.h"
#include "ui/boss_result_panel.h"
#include "ui/game_icons.h"
#include "ui/layout/boss_brick_ui_ids.h"
#include "ui/layout/boss_result_panel_nodes.h"
#include "ui/layout/main_panel_ids.h"
#include "ui/localization.h"

namespace pellmire {
namespace {

class BossScreensTest : public BossPanelTest {
 protected:
  using BW = BossBrickWidget;

  void StartFightSave() {
    Save("reach101", 1);
    Save("gameLevel", 31);  // an odd level: no reward offer over the field
    Save("cuGoldCount", 3);
    Save("clickDamage", 999999);
    SaveText("money2", "2.5K");  // a fight of boss level 1 and one disable, 500 over
    Launch();
    overlay = world->ctx.FindObjectOfType<BossBrickUI>();
    result = world->ctx.FindObjectOfType<BossResultPanel>();
    ASSERT_NE(overlay, nullptr);
    ASSERT_NE(result, nullptr);
  }
  void PressOffer(int slot) {
    PressWidget(overlay, BW::Offer + slot * BossOfferPart::Count + BossOfferPart::Button);
  }

  BossBrickUI* overlay = nullptr;
  BossResultPanel* result = nullptr;
};

TEST_F(BossScreensTest, AFightIsBoughtDrawnDisabledWonClosedAndItsPointSpent) {
  StartFightSave();
  OpenPanel();
  EXPECT_EQ(boss->bossLevelText.text, "Level:1");
  EXPECT_EQ(boss->fightCostText.text, "BB:1K");
  EXPECT_EQ(boss->fightBossBar.fillAmount, 1);
  EXPECT_EQ(boss->fightBossBar.color, ColorOf(ColorToken::Affordable));
  EXPECT_TRUE(TopOnStandIn::Instance().LastInterLoadOptions().empty());
  PressBoss(W::FightButton);

  // The fight starts at once; its interstitial is only being loaded.
  GamePlayManager& field = Field();
  ASSERT_TRUE(field.bossFight.InFight());
  EXPECT_FALSE(boss->IsShow());
  EXPECT_EQ(Store().BlackBricks().ToString(), "1.5K");
  EXPECT_FALSE(TopOnStandIn::Instance().LastInterLoadOptions().empty());
  EXPECT_FALSE(TopOnStandIn::Instance().HasInterReady(""));
  ASSERT_TRUE(overlay->IsShow());
  EXPECT_TRUE(main->exitBossBtn.shown);
  EXPECT_FALSE(main->levelText.shown);
  EXPECT_EQ(overlay->bossName.text, "Block Hero");
  EXPECT_EQ(overlay->halfSkillItem.damageText.text, "1/2");
  EXPECT_TRUE(overlay->halfSkillItem.icon1Shown && overlay->halfSkillItem.icon2Shown);
  EXPECT_EQ(overlay->doubleSkillItem.damageText.text, "x2");
  const BossSkillType slots[] = {BossSkillType::FreezesBallsInTarget, BossSkillType::RestoresHp,
                                 BossSkillType::TimeLimit};
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_TRUE(overlay->skillItemList[i].shown);
    EXPECT_EQ(overlay->skillItemList[i].bossSkillData.bossSkillType, slots[i]);
  }
  EXPECT_TRUE(overlay->timeLimitRoot);
  EXPECT_EQ(overlay->timeLimitText.text, "06:00");
  // Every skill but the double damage is offered: two for black bricks, two for gold.
  const char* costs[] = {"1K BB", "1K BB", "1 Gold", "3 Gold"};
  for (std::size_t i = 0; i < 4; ++i) {
    EXPECT_TRUE(overlay->disableItemList[i].shown);
    EXPECT_EQ(overlay->disableItemList[i].costText.text, costs[i]);
  }
  EXPECT_EQ(overlay->disableItemList[3].costBg.color, overlay->goldColor);
  EXPECT_EQ(overlay->disableItemList[0].costBg.color, overlay->bbColor);

  // 10 s in, the freeze zone acts: its seconds show, and the countdown runs.
  Advance(10.1);
  EXPECT_EQ(overlay->skillItemList[0].durTime.text, "5");
  EXPECT_EQ(overlay->timeLimitText.text, "05:50");
  EXPECT_GT(overlay->skillItemList[1].bar.fillAmount, 0);

  // The fight button is refused while the fight is on, and takes nothing.
  OpenPanel();
  PressBoss(W::FightButton);
  EXPECT_EQ(LastNotice(), "The boss fight is still on: finish it first!");
  EXPECT_EQ(Store().BlackBricks().ToString(), "1.5K");
  EXPECT_TRUE(field.bossFight.InFight());
  EXPECT_EQ(field.bossFight.data.bossLevel, 1);
  PressBoss(W::Close);

  // The half damage for 1000 black bricks: its kinds deal full damage, the
  // badge greys.
  PressOffer(0);
  EXPECT_EQ(Store().BlackBricks().ToString(), "500.00");
  EXPECT_TRUE(field.bossHalfDamageBallList.empty());
  EXPECT_TRUE(overlay->halfSkillItem.disableImage);
  EXPECT_FALSE(overlay->disableItemList[0].shown);
  // The freeze zone costs 1000 more of the 500 left: refused.
  PressOffer(1);
  EXPECT_EQ(LastNotice(), "Not enough black bricks!");
  EXPECT_TRUE(overlay->disableItemList[1].shown);
  EXPECT_FALSE(overlay->skillItemList[0].disableMask);
  // The time limit for its 3 gold: no countdown for the rest of the fight.
  PressOffer(3);
  EXPECT_EQ(Store().SpendableGold(), 0);
  EXPECT_FALSE(overlay->disableItemList[3].shown);
  EXPECT_FALSE(overlay->timeLimitRoot);
  EXPECT_TRUE(overlay->skillItemList[2].disableMask);
  EXPECT_FALSE(overlay->skillItemList[1].disableMask);
  // The healing's 1 gold is gone now.
  PressOffer(2);
  EXPECT_EQ(LastNotice(), "Not enough gold!");
  EXPECT_TRUE(overlay->disableItemList[2].shown);

  // A tap on the boss, through its hit-point bar, wins the fight.
  engine::WidgetSystem::Of(world->ctx).UpdateLayout();
  Press(Built(overlay).RectAt(BW::HpBack).ScreenRect().Center());
  Advance(0.1);
  EXPECT_FALSE(field.bossFight.InFight());
  EXPECT_FALSE(overlay->IsShow());
  EXPECT_FALSE(main->exitBossBtn.shown);
  EXPECT_EQ(Store().Bosses().Level(), 2);
  EXPECT_EQ(Store().SkillPoints(), 1);
  ASSERT_TRUE(result->IsShow());
  EXPECT_EQ(result->titleText.text, "YOU WIN!");
  EXPECT_EQ(result->contentText.text, "1 skill points");
  // The level stays hidden under the result, and no fight is bought over it.
  EXPECT_FALSE(field.brickRoot->ActiveSelf());
  boss->fightBossBtn.Click();
  EXPECT_EQ(LastNotice(), "The boss fight is still on: finish it first!");
  EXPECT_EQ(field.bossFight.phase, BossFightPhase::Result);

  PressWidget(result, BossResultWidget::Ok);
  EXPECT_FALSE(result->IsShow());
  Advance(0.1);
  EXPECT_TRUE(field.brickRoot->ActiveSelf());
  EXPECT_TRUE(main->levelText.shown);
  EXPECT_EQ(Store().SkillPoints(), 1) << "the result only shows the reward";

  // The point buys the first skill.
  OpenPanel();
  EXPECT_EQ(boss->bossLevelText.text, "Level:2");
  PressBoss(SkillButton(1, 1));
  PressBoss(W::BuyButton);
  EXPECT_TRUE(Store().GetSkillData(1, 1).isGet);
  EXPECT_EQ(Store().SkillPoints(), 0);
}

// Cock's fight runs out after 300 s: the result says so, nothing is won and
// the boss level stays; a fight left by the exit button shows no result,
// keeps the boss level and keeps the black bricks it cost.
TEST_F(BossScreensTest, AFightRunOutShowsItsLossAndALeftFightEndsWithoutAResult) {
  Save("reach101", 1);
  Save("gameLevel", 31);
  Save("bossLevel", 5);
  SaveText("money2", "12K");
  Launch();
  BossResultPanel* result = world->ctx.FindObjectOfType<BossResultPanel>();
  ASSERT_NE(result, nullptr);
  GamePlayManager& field = Field();
  OpenPanel();
  PressBoss(W::FightButton);
  ASSERT_TRUE(field.bossFight.InFight());
  EXPECT_EQ(field.bossFight.data.bossType, BossType::Cock);
  EXPECT_EQ(Store().BlackBricks().ToString(), "7K");

  Advance(299.5);
  EXPECT_TRUE(field.bossFight.InFight()) << "the limit is 300 s";
  EXPECT_FALSE(result->IsShow());
  Advance(1);
  EXPECT_FALSE(field.bossFight.InFight());
  ASSERT_TRUE(result->IsShow());
  EXPECT_EQ(result->titleText.text, "YOU LOSE!");
  EXPECT_EQ(result->contentText.text, "YOU DON'T BEAT THE BOSS IN TIME!");
  EXPECT_EQ(Store().Bosses().Level(), 5);
  EXPECT_EQ(world->prefs->GetInt("bossLevel", 0), 5);
  EXPECT_EQ(Store().SkillPoints(), 0);
  EXPECT_FALSE(field.brickRoot->ActiveSelf()) << "the level waits under the result";
  PressWidget(result, BossResultWidget::Ok);
  Advance(0.1);
  EXPECT_FALSE(result->IsShow());
  EXPECT_TRUE(field.brickRoot->ActiveSelf());
  EXPECT_TRUE(main->levelText.shown);
  EXPECT_EQ(Store().SkillPoints(), 0);

  OpenPanel();
  PressBoss(W::FightButton);
  ASSERT_TRUE(field.bossFight.InFight());
  EXPECT_EQ(Store().BlackBricks().ToString(), "2K");
  Advance(1);
  PressWidget(main, MainPanelWidget::ExitBoss);
  Advance(0.1);
  EXPECT_FALSE(field.bossFight.InFight());
  EXPECT_FALSE(result->IsShow());
  EXPECT_FALSE(main->exitBossBtn.shown);
  EXPECT_TRUE(field.brickRoot->ActiveSelf());
  EXPECT_TRUE(main->levelText.shown);
  EXPECT_EQ(Store().Bosses().Level(), 5);
  EXPECT_EQ(world->prefs->GetInt("bossLevel", 0), 5);
  EXPECT_EQ(Store().BlackBricks().ToString(), "2K");
  EXPECT_EQ(world->prefs->GetString("money2", ""), "2K");
}

// The boss screen left open over a fight that is won: the level, the price
// and the skill points it shows follow the win, and Fight! charges the next
// boss's price, not the one the screen showed when it opened.
TEST_F(BossScreensTest, AScreenLeftOpenOverAWonFightShowsAndChargesTheNextBoss) {
  Save("reach101", 1);
  Save("gameLevel", 31);
  Save("bossLevel", 17);
  // Five snipers, which aim at the boss and deal it double, at a power that
  // wins the fight in a few seconds.
  Save("ballCount3", 5);
  Save("powerLevel3", 100);
  Save("prestigeLevel2", 1000);
  SaveText("money2", "40K");
  Launch();
  result = world->ctx.FindObjectOfType<BossResultPanel>();
  ASSERT_NE(result, nullptr);
  OpenPanel();
  EXPECT_EQ(boss->fightCostText.text, "BB:17K");
  PressBoss(W::FightButton);
  GamePlayManager& field = Field();
  ASSERT_TRUE(field.bossFight.InFight());
  ASSERT_EQ(field.bossFight.data.bossLevel, 17);
  EXPECT_EQ(Store().BlackBricks().ToString(), "23K");

  OpenPanel();  // and left open while the balls fight
  EXPECT_EQ(boss->bossLevelText.text, "Level:17");
  const std::string noPoints = boss->skillPointText.text;
  for (int step = 0; step < 600 && field.bossFight.InFight(); ++step)
    Advance(0.1);
  ASSERT_FALSE(field.bossFight.InFight()) << "the snipers did not win in 60 s";
  ASSERT_EQ(field.bossFight.lastEnd.result, BossFightResult::Won);
  ASSERT_TRUE(boss->IsShow());
  EXPECT_EQ(boss->bossLevelText.text, "Level:18");
  EXPECT_EQ(boss->fightCostText.text, "BB:18K");
  EXPECT_EQ(boss->skillPointText.text,
            Localization::Instance().GetFormatString("skillPoint", std::to_string(1)));
  EXPECT_NE(boss->skillPointText.text, noPoints);

  PressWidget(result, BossResultWidget::Ok);
  Advance(0.1);
  ASSERT_TRUE(boss->IsShow());
  const BigNumber before = Store().BlackBricks();
  PressBoss(W::FightButton);
  ASSERT_TRUE(field.bossFight.InFight());
  EXPECT_EQ(field.bossFight.data.bossLevel, 18);
  EXPECT_EQ((before - Store().BlackBricks()).ToString(), "18K");
}

TEST_F(BossScreensTest, WithoutTheBlackBricksTheBarShowsTheShareAndTheFightIsRefused) {
  Save("reach101", 1);
  Save("gameLevel", 31);
  Save("bossLevel", 4);
  SaveText("money2", "1K");
  Launch();
  OpenPanel();
  EXPECT_EQ(boss->fightCostText.text, "BB:4K");
  EXPECT_FLOAT_EQ(boss->fightBossBar.fillAmount, 0.25f);
  EXPECT_EQ(boss->fightBossBar.color, ColorOf(ColorToken::NotYet));
  PressBoss(W::FightButton);
  EXPECT_EQ(LastNotice(), "Not enough black bricks!");
  EXPECT_FALSE(Field().bossFight.InFight());
  EXPECT_EQ(Store().BlackBricks().ToString(), "1K");
  EXPECT_TRUE(boss->IsShow());
}

}  // namespace
}  // namespace pellmire

namespace pellmire {
namespace {

// The overlay of a fight shows the boss's own picture, its damage badges the
// balls they name and its timed skills their pictures; a disabled skill is
// masked over its picture.
TEST_F(BossScreensTest, TheFightRowShowsTheNextBossAsTheSixteenComeRound) {
  for (const auto& [level, kind] :
       {std::pair{1, BossType::BlockHero}, std::pair{18, BossType::Octopus},
        std::pair{16, BossType::MasterMind}}) {
    Save("bossLevel", level);
    StartFightSave();
    OpenPanel();
    EXPECT_EQ(Built(boss).ImageAt(W::FightBossIcon).sprite,
              GameIcon(world->ctx, BossIconPath(kind)))
        << "boss level " << level;
    EXPECT_NE(Built(boss).ImageAt(W::FightBossIcon).sprite, nullptr);
  }
}

TEST_F(BossScreensTest, TheFightsOverlayShowsTheBossBallsAndSkillsAsPictures) {
  StartFightSave();
  OpenPanel();
  PressBoss(W::FightButton);
  ASSERT_TRUE(Field().bossFight.InFight());
  Advance(0.2);
  engine::Context& ctx = world->ctx;
  const layout::BuiltPanel& b = Built(overlay);
  EXPECT_EQ(b.ImageAt(BW::Icon).sprite, GameIcon(ctx, BossIconPath(BossType::BlockHero)));
  ASSERT_NE(b.ImageAt(BW::Icon).sprite, nullptr);
  // Block Hero: half damage from basic and plasma balls, double from sniper and poison.
  using BB = BossBadgePart;
  EXPECT_EQ(b.ImageAt(BW::Half + BB::Icon1).sprite, GameIcon(ctx, BallIconPath(BallType::BASIC)));
  EXPECT_EQ(b.ImageAt(BW::Half + BB::Icon2).sprite, GameIcon(ctx, BallIconPath(BallType::PLASMA)));
  EXPECT_EQ(b.ImageAt(BW::Double + BB::Icon1).sprite,
            GameIcon(ctx, BallIconPath(BallType::SNIPER)));
  EXPECT_EQ(b.ImageAt(BW::Double + BB::Icon2).sprite,
            GameIcon(ctx, BallIconPath(BallType::POISON)));
  for (int i = 0; i < BW::kSkillSlots; ++i) {
    const BossSkillItem& item = overlay->skillItemList[static_cast<std::size_t>(i)];
    const int icon = BW::Skill + i * BossSkillPart::Count + BossSkillPart::Icon;
    EXPECT_EQ(b.ImageAt(icon).sprite,
              GameIcon(ctx, BossSkillIconPath(item.bossSkillData.bossSkillType)))
        << i;
  }
}

}  // namespace
}  // namespace pellmire
