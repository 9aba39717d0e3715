// The power-up panel over the whole game scene, pressed with the pointer:
// the broken-brick counter and its next threshold, the rows and their masks,
// using a power-up, the two video offers, and what survives a restart.
#include <gtest/gtest.h>
#include "engine/graphics/null_renderer.h"
#include "engine/widgets/sprite.h"
#include "engine/widgets/ui_image.h"
#include "ui/game_icons.h"
#include "ui/layout/main_panel_ids.h"

#include <ostream>
#include <string>

#include "shell/ads/sdk_manager_v2.h"
#include "tests/app/power_up_panel_fixture.h"
#include "ui/panel_notice.h"

namespace pellmire {
namespace {

std::string PowerUpKey(PowerUpType put) {
  return "pus" + std::to_string(ToInt(put));
}

struct ThresholdCase {
  int level;         // the saved level: the run's bricks start from the levels below it
  int bricks;        // broken this run when the panel opens
  const char* next;  // what the panel says of the next charge
};

void PrintTo(const ThresholdCase& c, std::ostream* os) {
  *os << c.bricks << " bricks";
}

class PowerUpThresholdTest : public PowerUpPanelTest,
                             public ::testing::WithParamInterface<ThresholdCase> {};

TEST_P(PowerUpThresholdTest, TheNextChargeIsTheFirstThresholdAboveTheBricksBroken) {
  const ThresholdCase c = GetParam();
  Save("gameLevel", c.level);
  Save("reach101", 1);  // the power-up button at any level
  Save("clickDamage", 999999);
  Launch();
  ASSERT_LE(Store().Counters().RunBricks(), c.bricks);
  while (Store().Counters().RunBricks() < c.bricks) {
    TapABrick();
    if (HasFatalFailure()) return;
  }
  ASSERT_EQ(Store().Counters().RunBricks(), c.bricks);
  OpenPanel();
  EXPECT_EQ(power->bricksCountText.text, "Bricks broken: " + std::to_string(c.bricks));
  EXPECT_EQ(power->nextPowerUpAtText.text, c.next);
  EXPECT_EQ(Built().TextAt(W::NextPowerUpAt).text, c.next);  // what is drawn
  EXPECT_EQ(power->tipText.text,
            "Break bricks to earn power-ups: one every 600 bricks, up to 5 per run.");
}

INSTANTIATE_TEST_SUITE_P(Bricks, PowerUpThresholdTest,
                         ::testing::Values(ThresholdCase{6, 599, "Next power-up at 600 bricks"},
                                           ThresholdCase{7, 600, "Next power-up at 1200 bricks"},
                                           ThresholdCase{31, 2999, "Next power-up at 3000 bricks"},
                                           ThresholdCase{31, 3000, ""},
                                           ThresholdCase{40, 3801, ""}),
                         [](const auto& info) {
                           return "Level" + std::to_string(info.param.level) + "Bricks" +
                                  std::to_string(info.param.bricks);
                         });

// While the panel is open the balls break bricks: the counter, the threshold
// and the charge it earns follow each brick, the 600th included.
TEST_F(PowerUpPanelTest, TheOpenPanelCountsEveryBrickAsItBreaks) {
  Save("gameLevel", 6);  // 500 bricks of the levels below
  Save("reach101", 1);
  Save("ballCount1", 6);
  Save("powerLevel1", 200);
  Save("speedLevel1", 30);
  Launch();
  OpenPanel();
  ASSERT_LT(Store().Counters().RunBricks(), 600);
  bool crossed = false;
  for (int frame = 0; frame < 6000 && Store().Counters().RunBricks() < 640; ++frame) {
    Advance(0.02);
    const int count = Store().Counters().RunBricks();
    ASSERT_EQ(power->bricksCountText.text, "Bricks broken: " + std::to_string(count))
        << "frame " << frame;
    const int next = count < 600 ? 600 : 1200;
    ASSERT_EQ(power->nextPowerUpAtText.text, "Next power-up at " + std::to_string(next) + " bricks")
        << "frame " << frame;
    crossed |= count >= 600;
  }
  ASSERT_TRUE(crossed) << "the balls broke " << Store().Counters().RunBricks() - 500 << " bricks";
  EXPECT_EQ(power->powerUpsCountText.text, "Power-ups: 1");
  EXPECT_FALSE(Row(PowerUpType::CashedUp).canUseMask);
}

TEST_F(PowerUpPanelTest, WithNoChargeEveryRowIsMaskedAndItsPressDoesNothing) {
  Save("gameLevel", 7);
  Launch();
  OpenPanel();
  EXPECT_EQ(power->powerUpsCountText.text, "Power-ups: 0");
  for (const PowerUpType put : kAllPowerUpTypes) {
    const int i = ToInt(put);
    EXPECT_TRUE(Row(put).canUseMask) << Name(put);
    EXPECT_TRUE(WidgetShown(W::RowMask, i)) << Name(put);
    PressWidget(W::RowUse, i);
    EXPECT_TRUE(power->IsShow()) << Name(put);
    EXPECT_EQ(Store().GetPowerUpState(put), -1) << Name(put);
  }
  EXPECT_EQ(Store().PowerUps().Charges(), 0);
  EXPECT_FALSE(Field().powerCashedUp || Field().powerClickFrenzy || Field().powerDemonCore ||
               Field().powerSnowBall || Store().DoubleGold());
}

TEST_F(PowerUpPanelTest, APowerUpUsedThisRunStaysMaskedWithChargesLeft) {
  Save("gameLevel", 7);
  Save("pusCount", 2);
  Save(PowerUpKey(PowerUpType::CashedUp), 1);
  Launch();
  OpenPanel();
  EXPECT_TRUE(Row(PowerUpType::CashedUp).canUseMask);
  PressWidget(W::RowUse, ToInt(PowerUpType::CashedUp));
  EXPECT_TRUE(power->IsShow());
  EXPECT_EQ(Store().PowerUps().Charges(), 2);
  EXPECT_FALSE(Field().powerCashedUp);

  // Click Frenzy starts, takes a charge and closes the panel.
  EXPECT_FALSE(Row(PowerUpType::ClickFrenzy).canUseMask);
  PressWidget(W::RowUse, ToInt(PowerUpType::ClickFrenzy));
  EXPECT_FALSE(power->IsShow());
  EXPECT_TRUE(Field().powerClickFrenzy);
  EXPECT_EQ(Store().PowerUps().Charges(), 1);

  OpenPanel();
  EXPECT_EQ(power->powerUpsCountText.text, "Power-ups: 1");
  for (const PowerUpType put : kAllPowerUpTypes) {
    const bool used = put == PowerUpType::CashedUp || put == PowerUpType::ClickFrenzy;
    EXPECT_EQ(Row(put).canUseMask, used) << Name(put);
    EXPECT_EQ(WidgetShown(W::RowMask, ToInt(put)), used) << Name(put);
  }
}

struct DurationCase {
  bool skill;  // power-ups last twice as long
  bool bonus;  // the +60 s bought with a video
  const char* text;
};

void PrintTo(const DurationCase& c, std::ostream* os) {
  *os << (c.skill ? "skill" : "no skill") << (c.bonus ? ", bonus" : ", no bonus");
}

class PowerUpDurationTest : public PowerUpPanelTest,
                            public ::testing::WithParamInterface<DurationCase> {};

TEST_P(PowerUpDurationTest, EveryTimedRowSaysHowItsDurationIsMade) {
  const DurationCase c = GetParam();
  Save("gameLevel", 7);
  if (c.skill) Save("isGetSkill44", 1);  // tree 4, skill 4: power-ups last twice as long
  if (c.bonus) Save("puaddDur", 1);
  Launch();
  OpenPanel();
  for (const PowerUpType put : kAllPowerUpTypes) {
    EXPECT_EQ(Row(put).durText.text,
              put == PowerUpType::GoldX2 ? "Until the next gold brick" : c.text)
        << Name(put);
  }
  EXPECT_EQ(WidgetShown(W::AddDurOffer), !c.bonus);
}

INSTANTIATE_TEST_SUITE_P(Bonuses, PowerUpDurationTest,
                         ::testing::Values(DurationCase{false, false, "Lasts 30s"},
                                           DurationCase{true, false, "Lasts 30X2s"},
                                           DurationCase{false, true, "Lasts 30+60s"},
                                           DurationCase{true, true, "Lasts 30X2+60s"}),
                         [](const auto& info) {
                           return std::string(info.param.skill ? "Skill" : "NoSkill") +
                                  (info.param.bonus ? "Bonus" : "NoBonus");
                         });

TEST_F(PowerUpPanelTest, TheLongerPowerUpsVideoAddsSixtySecondsAndTheOfferStaysGone) {
  Save("gameLevel", 7);
  Launch();
  OpenPanel();
  ASSERT_TRUE(WidgetShown(W::AddDurButton));
  EXPECT_EQ(power->addDurText.text, "+60s for every power-up");
  PressWidget(W::AddDurButton);
  Advance(1.5);  // the stand-in grants after a second
  EXPECT_TRUE(Store().PowerUps().AddedDuration());
  EXPECT_EQ(Row(PowerUpType::SnowBall).durText.text, "Lasts 30+60s");
  EXPECT_FALSE(WidgetShown(W::AddDurOffer));
  EXPECT_TRUE(WidgetShown(W::DemonCoreOffer));

  PressWidget(W::Close);
  EXPECT_FALSE(power->IsShow());
  OpenPanel();
  EXPECT_FALSE(WidgetShown(W::AddDurOffer));
  Launch();
  OpenPanel();
  EXPECT_FALSE(WidgetShown(W::AddDurOffer));
  EXPECT_EQ(Row(PowerUpType::CashedUp).durText.text, "Lasts 30+60s");
}

// The first press of a session comes before any video has loaded: it says
// the video is loading and plays it once it has, instead of doing nothing.
TEST_F(PowerUpPanelTest, PlusSixtyPressedBeforeAnyVideoHasLoadedPlaysItOnceLoaded) {
  Save("gameLevel", 7);
  Launch(std::nullopt, 0.3);
  OpenPanel();
  ASSERT_TRUE(WidgetShown(W::AddDurButton));
  PressWidget(W::AddDurButton);
  ASSERT_FALSE(PanelNotice::Instance().recentTexts.empty());
  EXPECT_EQ(PanelNotice::Instance().recentTexts.back(), "Loading the video...");
  EXPECT_FALSE(Store().PowerUps().AddedDuration());
  Advance(TopOnStandIn::kLoadSeconds + TopOnStandIn::kPlaySeconds + 0.5);
  EXPECT_TRUE(Store().PowerUps().AddedDuration());
  EXPECT_EQ(TopOnStandIn::Instance().outcomeCounts[static_cast<std::size_t>(AdOutcome::Grant)], 1);
  // Pressed twice while loading, it still plays one video and grants once.
  Save("gameLevel", 57);
  Save("pusCount", 1);
  Launch(std::nullopt, 0.3);
  OpenPanel();
  PressWidget(W::DemonCoreButton);
  PressWidget(W::DemonCoreButton);
  Advance(2 * (TopOnStandIn::kLoadSeconds + TopOnStandIn::kPlaySeconds) + 1);
  EXPECT_EQ(TopOnStandIn::Instance().outcomeCounts[static_cast<std::size_t>(AdOutcome::Grant)], 1);
  EXPECT_EQ(SDKManagerV2::Instance().rewardsGranted, 1);
}

// A video closed before its end grants nothing, for either offer.
TEST_F(PowerUpPanelTest, AVideoClosedEarlyChangesNothing) {
  Save("gameLevel", 57);
  Save("pusCount", 1);
  Launch({{AdOutcome::Skip, AdOutcome::Skip}});
  OpenPanel();
  const std::string demonCoreText = Row(PowerUpType::DemonCore).desText.text;
  PressWidget(W::AddDurButton);
  Advance(1.5);
  // The panel asks for the next video when it shows again.
  PressWidget(W::Close);
  OpenPanel();
  Advance(TopOnStandIn::kLoadSeconds + 0.5);
  PressWidget(W::DemonCoreButton);
  Advance(1.5);
  EXPECT_EQ(TopOnStandIn::Instance().outcomeCounts[static_cast<std::size_t>(AdOutcome::Skip)], 2);
  EXPECT_FALSE(Store().PowerUps().AddedDuration());
  EXPECT_FALSE(Store().PowerUps().DemonCoreX2());
  EXPECT_TRUE(WidgetShown(W::AddDurOffer));
  EXPECT_TRUE(WidgetShown(W::DemonCoreOffer));
  EXPECT_EQ(Row(PowerUpType::CashedUp).durText.text, "Lasts 30s");
  EXPECT_EQ(Row(PowerUpType::DemonCore).desText.text, demonCoreText);
  EXPECT_EQ(Store().PowerUps().Charges(), 1);
}

// Level 57: a pulse deals 57 / 10 + 1 = 6.
TEST_F(PowerUpPanelTest, TheDoubledDemonCoreSaysSoAndStrikesTwiceAsHard) {
  Save("gameLevel", 57);
  Save("pusCount", 1);
  Launch();
  OpenPanel();
  EXPECT_EQ(Row(PowerUpType::DemonCore).desText.text, "Pulses that deal 6 damage to every brick.");
  EXPECT_EQ(power->demonCoreDamageX2Text.text, "Demon Core damage x2");
  PressWidget(W::DemonCoreButton);
  Advance(1.5);
  EXPECT_TRUE(Store().PowerUps().DemonCoreX2());
  EXPECT_FALSE(WidgetShown(W::DemonCoreOffer));
  EXPECT_EQ(Row(PowerUpType::DemonCore).desText.text,
            "Pulses that deal 6x2 damage to every brick.");

  PressWidget(W::RowUse, ToInt(PowerUpType::DemonCore));
  EXPECT_FALSE(power->IsShow());
  EXPECT_TRUE(Field().powerDemonCore);
  EXPECT_EQ(Field().demonCoreDamage, 12);
}

TEST_F(PowerUpPanelTest, TheDemonCoreOfferGoesOnceTheDemonCoreIsUsedThisRun) {
  Save("gameLevel", 7);
  Save("pusCount", 2);
  Launch();
  OpenPanel();
  ASSERT_TRUE(WidgetShown(W::DemonCoreOffer));
  PressWidget(W::RowUse, ToInt(PowerUpType::DemonCore));
  EXPECT_TRUE(Field().powerDemonCore);
  EXPECT_EQ(Field().demonCoreDamage, 1);  // level 7: 7 / 10 + 1
  OpenPanel();
  EXPECT_FALSE(power->demonCoreDamageX2Btn.shown);
  EXPECT_FALSE(WidgetShown(W::DemonCoreOffer));
  EXPECT_TRUE(WidgetShown(W::AddDurOffer));
}

TEST_F(PowerUpPanelTest, ChargesAndUsesSurviveARestart) {
  Save("gameLevel", 7);
  Save("pusCount", 3);
  Launch();
  OpenPanel();
  PressWidget(W::RowUse, ToInt(PowerUpType::SnowBall));
  EXPECT_TRUE(Field().powerSnowBall);
  Launch();
  OpenPanel();
  EXPECT_EQ(power->powerUpsCountText.text, "Power-ups: 2");
  for (const PowerUpType put : kAllPowerUpTypes)
    EXPECT_EQ(Row(put).canUseMask, put == PowerUpType::SnowBall) << Name(put);
}

TEST_F(PowerUpPanelTest, TheDimAndTheCloseButtonCloseThePanel) {
  Save("gameLevel", 7);
  Launch();
  OpenPanel();
  Press({3, 3});  // a corner of the screen is the dim, outside the card
  EXPECT_FALSE(power->IsShow());
  OpenPanel();
  PressWidget(W::Close);
  EXPECT_FALSE(power->IsShow());
}

// The badge of double gold follows the flag whoever changes it: the power-up
// turns it on, the gold brick that pays double turns it off.
TEST_F(PowerUpPanelTest, TheDoubleGoldBadgeGoesWithTheGoldBrickThatUsesIt) {
  Save("gameLevel", 20);  // a gold level
  Save("pusCount", 1);
  Save("clickDamage", 999999);
  Launch();
  const MainPanelPowerUpItem& badge = main->mainPanelPowerUpItem[ToInt(PowerUpType::GoldX2)];
  EXPECT_FALSE(badge.shown);
  OpenPanel();
  PressWidget(W::RowUse, ToInt(PowerUpType::GoldX2));
  ASSERT_TRUE(Store().DoubleGold());
  EXPECT_TRUE(badge.shown);
  const int gold = Store().RunGold();
  TapABrick();  // the gold brick breaks
  ASSERT_GT(Store().RunGold(), gold);
  EXPECT_FALSE(Store().DoubleGold());
  EXPECT_FALSE(badge.shown);
}

TEST_F(PowerUpPanelTest, DoubleGoldSavedOnShowsItsBadgeFromTheStart) {
  Save("gameLevel", 7);
  Save("doubleGold", 1);
  Launch();
  EXPECT_TRUE(main->mainPanelPowerUpItem[ToInt(PowerUpType::GoldX2)].shown);
  EXPECT_EQ(main->mainPanelPowerUpItem[ToInt(PowerUpType::GoldX2)].nameText.text, "Gold x2");
}

}  // namespace
}  // namespace pellmire

namespace pellmire {
namespace {

TEST_F(PowerUpPanelTest, RowsAndTheRunningBadgeShowThePowerUpsOwnPictures) {
  Save("gameLevel", 7);
  Save("pusCount", 2);
  Launch();
  OpenPanel();
  engine::Context& ctx = world->ctx;
  for (const PowerUpType put : kAllPowerUpTypes) {
    const auto picture = GameIcon(ctx, PowerUpIconPath(put));
    ASSERT_NE(picture, nullptr) << Name(put);
    EXPECT_EQ(Built().ImageAt(W::RowIcon, ToInt(put)).sprite, picture) << Name(put);
  }
  // Drawn, the five pictures are made into textures once and then only drawn.
  engine::NullRenderer renderer({1080, 1920});
  for (int frame = 0; frame < 3; ++frame) {
    renderer.BeginFrame({0, 0, 0, 1});
    engine::WidgetSystem::Of(ctx).DrawTo(renderer);
    renderer.EndFrame();
  }
  const std::size_t uploads = renderer.Counts().textureUploads;
  EXPECT_GE(uploads, kAllPowerUpTypes.size());
  renderer.BeginFrame({0, 0, 0, 1});
  engine::WidgetSystem::Of(ctx).DrawTo(renderer);
  renderer.EndFrame();
  EXPECT_EQ(renderer.Counts().textureUploads, uploads);

  PressWidget(W::RowUse, ToInt(PowerUpType::SnowBall));
  ASSERT_TRUE(Field().powerSnowBall);
  Advance(0.1);
  // The badge's look is set as the main panel is drawn.
  renderer.BeginFrame({0, 0, 0, 1});
  engine::WidgetSystem::Of(ctx).DrawTo(renderer);
  renderer.EndFrame();
  const layout::BuiltPanel* mainView = nullptr;
  for (const RegisteredPanel& entry : PanelRegistry::Of(ctx).Panels()) {
    if (entry.panel == main) mainView = entry.built;
  }
  ASSERT_NE(mainView, nullptr);
  int badges = 0;
  for (int i = 0; i < mainView->Copies(MainPanelWidget::Badge); ++i) {
    if (!mainView->NodeAt(MainPanelWidget::Badge, i).ActiveInHierarchy()) continue;
    ++badges;
    EXPECT_EQ(mainView->ImageAt(MainPanelWidget::BadgeIcon, i).sprite,
              GameIcon(ctx, PowerUpIconPath(PowerUpType::SnowBall)));
  }
  EXPECT_EQ(badges, 1);
}

}  // namespace
}  // namespace pellmire
