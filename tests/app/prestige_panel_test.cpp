// The claim through the prestige panel's buttons and the ad service: every
// answer of the ad network, double presses, and a claim refused in a boss
// fight.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/scene_assembly.h"
#include "engine/core/node.h"
#include "engine/widgets/button.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/widget_system.h"
#include "game/field/brick.h"
#include "game/field/game_play_manager.h"
#include "game/state/data_manager.h"
#include "shell/ads/ad_outcome.h"
#include "shell/ads/ad_settings.h"
#include "shell/ads/top_on_stand_in.h"
#include "tests/support/pointer_press.h"
#include "tests/support/test_context.h"
#include "tests/support/writable_state.h"
#include "ui/localization_config.h"
#include "ui/main_panel.h"
#include "ui/panel_notice.h"
#include "ui/panel_registry.h"
#include "ui/prestige_panel.h"
#include "ui/prestige_panel_item.h"

namespace pellmire {
namespace {

class PrestigePanelTest : public ::testing::Test {
 protected:
  void Start(std::optional<std::vector<AdOutcome>> script, int gold = 7,
             engine::PixelSize screen = {1080, 1920}) {
    world->prefs->SetInt("gameLevel", 57);
    world->prefs->SetInt("goldCount", gold);
    world->prefs->SetInt("ballCount1", 3);
    world->prefs->SetInt("showBallIndex", 1);
    LocalizationConfig::Of(world->ctx).commandLineLanguage = LanguageId::English;
    AdSettings& settings = AdSettings::Of(world->ctx);
    settings.build.TopOn = true;  // no letter: every request is a video
    settings.script = std::move(script);
    engine::WidgetSystem::Of(world->ctx).SetScreenSize(screen);
    world->ctx.RegisterScene(kGameSceneName, AssembleGameScene);
    world->ctx.LoadScene(kGameSceneName);
    world->Advance(TopOnStandIn::kLoadSeconds + 0.5);
    main = world->ctx.FindObjectOfType<MainPanel>();
    prestige = world->ctx.FindObjectOfType<PrestigePanel>();
    ASSERT_NE(prestige, nullptr);
    main->prestigeBtn.Click();
    ASSERT_TRUE(prestige->IsShow());
    prestige->claimBtn.Click();
    ASSERT_TRUE(prestige->dialogShown);
  }
  DataManager& Store() { return MutableStore(); }
  GamePlayManager& Field() { return MutableField(); }

  std::unique_ptr<testing_support::TestWorld> world =
      std::make_unique<testing_support::TestWorld>();
  MainPanel* main = nullptr;
  PrestigePanel* prestige = nullptr;
};

// What the store holds after a claim with `benefit` from this save.
void ExpectClaimedWith(const DataManager& s, PrestigeAdType benefit) {
  EXPECT_EQ(s.prestigeCount, 1);
  EXPECT_EQ(s.curLevel, 5);
  EXPECT_EQ(s.RunGold(), 0);
  EXPECT_EQ(s.SpendableGold(), benefit == PrestigeAdType::MoreGold ? 9 : 7);
  EXPECT_EQ(s.Money().ToString(), benefit == PrestigeAdType::Money10X ? "500.00" : "50.00");
  EXPECT_EQ(s.totalBallCount, benefit == PrestigeAdType::KeepABall ? 1 : 0);
}

TEST_F(PrestigePanelTest, EveryAnswerOfTheAdNetworkClaimsOnceOrLeavesTheDialogOpen) {
  struct Case {
    const char* name;
    std::vector<AdOutcome> script;
    int adPresses;
    bool claims;
  };
  const Case cases[] = {
      {"grant", {AdOutcome::Grant}, 1, true},
      {"double reward event", {AdOutcome::Double}, 1, true},
      {"skip", {AdOutcome::Skip}, 1, false},
      {"fail", {AdOutcome::Fail}, 1, false},
      {"not ready", {AdOutcome::NotReady}, 1, false},
      {"hang", {AdOutcome::Hang}, 1, false},
      // The second press finds the ad used up: the service drops that
      // request and loads another, and the video playing claims, once.
      {"two presses", {AdOutcome::Grant, AdOutcome::Grant}, 2, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    world.reset();  // a fresh launch on the same first save
    world = std::make_unique<testing_support::TestWorld>();
    Start(c.script);
    const PrestigeAdType offered = prestige->prestigeAdType;
    for (int i = 0; i < c.adPresses; ++i)
      prestige->adBtn.Click();
    world->Advance(3);
    if (c.claims) {
      ExpectClaimedWith(Store(), offered);
      EXPECT_FALSE(prestige->IsShow());
      EXPECT_EQ(prestige->Claims(), 1);
    } else {
      EXPECT_EQ(Store().prestigeCount, 0);
      EXPECT_EQ(Store().RunGold(), 7);
      EXPECT_TRUE(prestige->dialogShown) << "the dialog stays open";
    }
  }
}

TEST_F(PrestigePanelTest, APlainClaimPressedTwiceClaimsOnceAndKeepsTheRunsBalls) {
  Start(std::nullopt);
  prestige->confirmBtn.Click();
  prestige->confirmBtn.Click();
  ExpectClaimedWith(Store(), PrestigeAdType::None);
  EXPECT_TRUE(Field().ballList.empty());
  world->Advance(0.2);  // the new level is laid out 0.1 s later
  EXPECT_EQ(Field().activeBrickCount, 100);
  EXPECT_TRUE(main->bossBtn.shown) << "a claim counts as having reached level 101";
}

TEST_F(PrestigePanelTest, ALateRewardAfterTheDialogWasCancelledClaimsNothing) {
  Start(std::vector<AdOutcome>{AdOutcome::Grant});
  prestige->adBtn.Click();
  prestige->cancelBtn.Click();
  prestige->claimBtn.Click();  // open again: a new dialog, maybe a new benefit
  world->Advance(3);
  EXPECT_EQ(Store().prestigeCount, 0);
  EXPECT_TRUE(prestige->dialogShown);
}

TEST_F(PrestigePanelTest, BuyingWithoutGoldIsRefusedAndBuyingWithItRaisesTheRow) {
  Start(std::nullopt);
  prestige->cancelBtn.Click();
  PrestigePanelItem& speed = *prestige->itemList[1];
  EXPECT_EQ(speed.priceText.text, "5 GOLD");
  const int refusals = PanelNotice::Instance().refusalCount;
  speed.buyBtn.Click();
  EXPECT_EQ(PanelNotice::Instance().refusalCount, refusals + 1);
  EXPECT_EQ(PanelNotice::Instance().recentTexts.back(), "Not enough gold!");
  EXPECT_EQ(Store().prestigeDataList[1].curLevel, 0);
  Store().AddCanUseGold(40);
  prestige->UpdateItemList();
  for (int i = 0; i < 3; ++i)
    speed.buyBtn.Click();
  EXPECT_EQ(Store().prestigeDataList[1].curLevel, 3);
  EXPECT_EQ(Store().SpendableGold(), 5);
  EXPECT_EQ(speed.priceText.text, "SOLD OUT");
}

// A row at its highest level has no next value to offer: it shows what the
// upgrade gives now beside SOLD OUT, never "x4 >> x5". Rows below the top
// still show now and next.
TEST_F(PrestigePanelTest, SoldOutRowsShowTheirValueWithoutANextOne) {
  struct Case {
    int row;
    int level;
    const char* desc;
  };
  const Case cases[] = {
      {0, 1000, "Level bonus: $50000 x level"},
      {1, 3, "Ball speed: x4"},
      {2, 1000, "Ball power: x10000"},
      {3, 4, "Lasers unlocked: 4/4"},
      {4, 26, "Max balls: 160"},
      {1, 2, "Ball speed: x3 >> x4"},
      {4, 25, "Max balls: 155 >> 160"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("row " + std::to_string(c.row) + " at level " + std::to_string(c.level));
    world.reset();
    world = std::make_unique<testing_support::TestWorld>();
    world->prefs->SetInt("prestigeLevel" + std::to_string(c.row), c.level);
    Start(std::nullopt);
    prestige->cancelBtn.Click();
    const PrestigePanelItem& row = *prestige->itemList[c.row];
    EXPECT_EQ(row.descText.text, c.desc);
    const bool soldOut = c.level == Store().prestigeDataList[c.row].maxLevel;
    EXPECT_EQ(row.priceText.text == "SOLD OUT", soldOut);
  }
}

// The panel names the next multiple of 20 above the level, where gold
// bricks pay more.
TEST_F(PrestigePanelTest, TheNextGoldLevelIsTheNextMultipleOfTwentyAboveTheLevel) {
  Start(std::nullopt);
  prestige->cancelBtn.Click();
  EXPECT_EQ(prestige->nextGoldText.text, "More gold at level 60");  // the save's level 57
  const std::pair<int, int> cases[] = {{1, 20}, {19, 20}, {20, 40}, {39, 40}, {40, 60}, {219, 220}};
  for (const auto& [level, next] : cases) {
    Store().UpdateCurLevel(level);
    prestige->btnClose.Click();
    main->prestigeBtn.Click();
    ASSERT_TRUE(prestige->IsShow());
    EXPECT_EQ(prestige->nextGoldText.text, "More gold at level " + std::to_string(next))
        << "level " << level;
  }
}

// The dialog's buttons as drawn: a lone button stands in the middle of the
// card; with gold, Cancel, Claim and the video's button stand side by side
// on the card in that order.
TEST_F(PrestigePanelTest, TheClaimDialogsButtonsStandInARowAndALoneOneInTheMiddle) {
  struct Case {
    int gold;
    engine::PixelSize screen;
  };
  for (const Case c :
       {Case{0, {1080, 1920}}, Case{0, {1280, 720}}, Case{7, {1080, 1920}}, Case{7, {1280, 720}}}) {
    SCOPED_TRACE(testing::Message()
                 << c.gold << " gold, " << c.screen.width << "x" << c.screen.height);
    world = std::make_unique<testing_support::TestWorld>();
    Start(std::nullopt, c.gold, c.screen);
    if (HasFatalFailure()) return;
    world->Advance(0.4);  // the pop-in
    engine::WidgetSystem::Of(world->ctx).UpdateLayout();
    engine::Node* card = nullptr;
    for (const RegisteredPanel& entry : PanelRegistry::Of(world->ctx).Panels()) {
      if (entry.name != "Prestige") continue;
      std::vector<engine::RectTransform*> rects;
      entry.root->GetComponentsInChildren<engine::RectTransform>(rects);
      for (engine::RectTransform* rect : rects) {
        if (rect->GetNode().Name() == "DialogCard") card = &rect->GetNode();
      }
    }
    ASSERT_NE(card, nullptr);
    std::vector<engine::Button*> shown;
    card->GetComponentsInChildren<engine::Button>(shown);
    const engine::Rect cardRect = card->GetComponent<engine::RectTransform>()->ScreenRect();
    if (c.gold == 0) {
      ASSERT_EQ(shown.size(), 1U);
      const engine::Rect cancel = shown.front()->GetRect().ScreenRect();
      EXPECT_EQ(shown.front()->GetNode().Name(), "CancelBtn");
      EXPECT_NEAR(cancel.Center().x, cardRect.Center().x, 1)
          << "the lone button at x " << cancel.x << ".." << cancel.Right() << " on a card at "
          << cardRect.x << ".." << cardRect.Right();
      testing_support::PressAt(*world, cancel.Center());
      EXPECT_FALSE(prestige->dialogShown) << "a press on it cancels";
      continue;
    }
    ASSERT_EQ(shown.size(), 3U);
    const char* order[] = {"CancelBtn", "ConfirmBtn", "AdBtn"};
    for (std::size_t i = 0; i < shown.size(); ++i) {
      const engine::Rect r = shown[i]->GetRect().ScreenRect();
      EXPECT_EQ(shown[i]->GetNode().Name(), order[i]);
      EXPECT_TRUE(r.x >= cardRect.x && r.y >= cardRect.y && r.Right() <= cardRect.Right() &&
                  r.Bottom() <= cardRect.Bottom())
          << order[i] << " leaves the card";
      if (i > 0) {
        EXPECT_GT(r.x, shown[i - 1]->GetRect().ScreenRect().Right()) << order[i];
      }
    }
    const float left = shown.front()->GetRect().ScreenRect().x - cardRect.x;
    const float right = cardRect.Right() - shown.back()->GetRect().ScreenRect().Right();
    EXPECT_NEAR(left, right, 1) << "the row stands in the middle";
  }
}

TEST_F(PrestigePanelTest, TheClaimIsRefusedDuringABossFight) {
  Start(std::nullopt);
  prestige->cancelBtn.Click();
  ASSERT_TRUE(Field().ShowBossBrick());
  prestige->claimBtn.Click();
  EXPECT_FALSE(prestige->dialogShown);
  EXPECT_EQ(PanelNotice::Instance().recentTexts.back(),
            "Finish or leave the boss fight before you claim!");
}

// A fight that began while the dialog stood open: its confirm is refused
// too, or the claim's new level would be laid out beside the fight.
TEST_F(PrestigePanelTest, AConfirmAfterAFightBeganUnderTheDialogIsRefused) {
  Start(std::nullopt);
  ASSERT_TRUE(Field().ShowBossBrick());
  prestige->confirmBtn.Click();
  EXPECT_EQ(Store().prestigeCount, 0);
  EXPECT_EQ(Store().RunGold(), 7);
  EXPECT_EQ(Store().curLevel, 57);
  EXPECT_EQ(PanelNotice::Instance().recentTexts.back(),
            "Finish or leave the boss fight before you claim!");
}

}  // namespace
}  // namespace pellmire

namespace pellmire {
namespace {

// The balls a claim gives back: one of a kind that was on the field for the
// video's KeepABall, two of each kind whose retain skill is owned, none for
// the other benefits. The save's field holds BASIC balls only.
TEST_F(PrestigePanelTest, AClaimGivesBackTheKeptBallAndTwoOfEachRetainedKind) {
  struct Case {
    PrestigeAdType benefit;
    std::vector<BallType> retained;
    int basic;
    int plasma;
    int scatter;
  };
  const Case cases[] = {
      {PrestigeAdType::KeepABall, {}, 1, 0, 0},
      {PrestigeAdType::KeepABall, {BallType::PLASMA}, 1, 2, 0},
      {PrestigeAdType::KeepABall, {BallType::BASIC, BallType::SCATTER}, 3, 0, 2},
      {PrestigeAdType::None, {BallType::PLASMA, BallType::SCATTER}, 0, 2, 2},
      {PrestigeAdType::Money10X, {}, 0, 0, 0},
      {PrestigeAdType::MoreGold, {BallType::BASIC}, 2, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(Name(c.benefit)) + " with " + std::to_string(c.retained.size()) +
                 " retain skills");
    world.reset();
    world = std::make_unique<testing_support::TestWorld>();
    for (const BallType kind : c.retained)  // tree = the kind's number, skill 3
      world->prefs->SetInt("isGetSkill3" + std::to_string(ToInt(kind)), 1);
    Start(std::nullopt);  // every video granted
    // The benefit is drawn at each opening of the dialog.
    for (int tries = 0;
         tries < 60 && c.benefit != PrestigeAdType::None && prestige->prestigeAdType != c.benefit;
         ++tries) {
      prestige->cancelBtn.Click();
      prestige->claimBtn.Click();
    }
    ASSERT_TRUE(c.benefit == PrestigeAdType::None || prestige->prestigeAdType == c.benefit);
    ASSERT_EQ(Field().ballList.size(), 3U) << "three BASIC balls fly before the claim";
    if (c.benefit == PrestigeAdType::None) {
      prestige->confirmBtn.Click();
    } else {
      prestige->adBtn.Click();
    }
    world->Advance(2);
    ASSERT_EQ(Store().prestigeCount, 1);
    EXPECT_EQ(Store().GetBallCount(BallType::BASIC), c.basic);
    EXPECT_EQ(Store().GetBallCount(BallType::PLASMA), c.plasma);
    EXPECT_EQ(Store().GetBallCount(BallType::SCATTER), c.scatter);
    const int total = c.basic + c.plasma + c.scatter;
    EXPECT_EQ(Store().totalBallCount, total);
    EXPECT_EQ(static_cast<int>(Field().ballList.size()), total) << "on the new level's field";
    EXPECT_EQ(main->totalBallCount.text, "BALLS\n" + std::to_string(total) + "/30");
  }
}

}  // namespace
}  // namespace pellmire
