/*
 * Drives the main panel's displays and opens other panels from its buttons, reading much of what
 * it shows from DataManager and GamePlayManager at the moment of an update. ApplyLayout turns the
 * screen size into rectangles and corner markers. SetCornerPoint passes the markers to the field
 * and, on its first run, fills the shop rows, badges and buttons before the panel is shown.
 * Cleared levels gather in untold_ and are told by a banner whose timing rests on two scheduled
 * calls, bannerCall_ and tellCall_.
 */
#include "ui/main_panel.h"

#include <cstdint>
#include <string>

#include "engine/core/context.h"
#include "engine/core/node.h"
#include "engine/graphics/camera_2d.h"
#include "engine/graphics/screen.h"
#include "framework/call_hook.h"
#include "framework/sound_manager.h"
#include "game/field/game_manager.h"
#include "game/field/game_play_manager.h"
#include "game/field/palette.h"
#include "game/ops/boss_ops.h"
#include "game/ops/field_layout_ops.h"
#include "game/ops/level_ops.h"
#include "game/state/data_manager.h"
#include "game/state/unlock_levels.h"
#include "ui/localization.h"
#include "ui/main_panel_ball_info.h"
#include "ui/main_panel_ball_item.h"
#include "ui/panel_notice.h"

namespace pellmire {

void MainPanel::Start() {
  BasePanelUI::Start();
  Ctx().Invoke(this, kCornerDelay, [this] { SetCornerPoint(); });
}

// Badges are matched to power-ups by index alone, so kAllPowerUpTypes and powerUpsDataList have to
// stand in the same order. A list of records shorter than the badges leaves the remaining names
// empty.
void MainPanel::Init() {
  BasePanelUI::Init();
  const DataManager& store = DataManager::Instance();
  for (std::size_t i = 0; i < mainPanelPowerUpItem.size(); ++i) {
    MainPanelPowerUpItem& badge = mainPanelPowerUpItem[i];
    badge.put = kAllPowerUpTypes[i];
    badge.nameText.text = i < store.powerUpsDataList.size() ? store.powerUpsDataList[i].name : "";
    badge.shown = false;
  }
  levelCompleteRewardShown = false;
  exitBossBtn.shown = false;
  UpdateButtonLabels();
  ApplyLayout();
}

void MainPanel::UpdateButtonLabels() {
  upgradesBtn.label = UiString("title_Upgrade");
  powerUpsBtn.label = UiString("title_PowerUp");
  achievementBtn.label = UiString("title_Ach");
  prestigeBtn.label = UiString("title_prestige");
  bossBtn.label = UiString("title_boss");
  settingBtn.label = UiString("title_setting");
  exitBossBtn.label = UiString("btn_exitBoss");
}

// A null panel is tolerated: the click still sounds and the guide step is still hidden.
// GuideType::None means there is no step to hide.
void MainPanel::OpenPanel(BasePanelUI* panel, GuideType guide) {
  if (panel != nullptr) panel->Show();
  SoundManager::Instance().PlayAudio(SoundType::Click);
  if (guide != GuideType::None) CallHook(hooks.guideHideGuide, guide);
}

void MainPanel::BtnEvent() {
  BasePanelUI::BtnEvent();
  upgradesBtn.onClick.AddListener([this] { OpenPanel(upgradesPanel, GuideType::None); });
  powerUpsBtn.onClick.AddListener([this] { OpenPanel(powerUpPanel, GuideType::PowerUp); });
  achievementBtn.onClick.AddListener(
      [this] { OpenPanel(achievementPanel, GuideType::Achievement); });
  prestigeBtn.onClick.AddListener([this] { OpenPanel(prestigePanel, GuideType::Prestige); });
  settingBtn.onClick.AddListener([this] { OpenPanel(settingPanel, GuideType::None); });
  bossBtn.onClick.AddListener([this] { OpenPanel(bossPanel, GuideType::Boss); });
  exitBossBtn.onClick.AddListener([] {
    ops::LeaveFight();
    SoundManager::Instance().PlayAudio(SoundType::Click);
  });
}

engine::Vec3 MainPanel::ToWorld(engine::Vec2 screen) const {
  if (hooks.screenToWorld) return hooks.screenToWorld(screen);
  // 100 px a unit on the reference screen, the world's origin at its centre.
  const float w = static_cast<float>(screenSize.width);
  const float h = static_cast<float>(screenSize.height);
  const engine::Camera2D camera({0, 0}, 9.6f, {0, 0, w, h});
  const engine::Vec2 world = camera.ScreenToWorld(screen);
  return {world.x, world.y, 0};
}

// MainPanelLayout::For packs the system buttons as if all of them were shown, so they are packed
// again here with the current shown flags and label widths. The shop rows get copies of their
// popup positions and would keep the old ones if this loop were skipped after a resize.
void MainPanel::ApplyLayout() {
  layout = MainPanelLayout::For(screenSize);
  PackSystemButtons();
  const engine::Rect& area = layout.playArea;
  topLeftTsf = {area.Left(), area.Top()};
  topRightTsf = {area.Right(), area.Top()};
  bottomLeftTsf = {area.Left(), area.Bottom()};
  bottomRightTsf = {area.Right(), area.Bottom()};
  for (std::size_t i = 0; i < ballItemList.size() && i < layout.ballInfoPos.size(); ++i) {
    ballItemList[i]->ballInfoPos = layout.ballInfoPos[i];
  }
}

// Start's delayed call makes the first run and OnScreenResize the later ones. Both fit the field;
// what follows the cornersHandedOver_ check belongs to the first run alone.
void MainPanel::SetCornerPoint() {
  // The first layout takes the screen the game starts on; later ones the
  // size each resize brings.
  const auto* screen = Ctx().FindService<engine::Screen>();
  if (!cornersHandedOver_ && screen != nullptr && screen->Width() > 0 && screen->Height() > 0) {
    screenSize = screen->Size();
  }
  ApplyLayout();
  ops::FitField(ToWorld(topLeftTsf), ToWorld(topRightTsf), ToWorld(bottomLeftTsf),
                ToWorld(bottomRightTsf));
  const GamePlayManager& field = GamePlayManager::Instance();
  if (cornersHandedOver_) return;
  // Set before the start-up steps, so a call that comes back here during them just fits the field
  // and returns.
  cornersHandedOver_ = true;
  // The rows need their records before UpdateShowBall: a row without one ignores the request to
  // show or hide itself.
  InitBallItem();
  UpdateBallCount();
  UpdateShowBall();
  UpdateSystemBtnShow();
  // Double gold is saved: a start with it on shows its badge at once.
  UpdatePowerUpsItem();
  const DataManager& store = DataManager::Instance();
  // The guide to the first click needs both conditions: a game with a prestige behind it, or with
  // balls already on the field, starts without it.
  if (store.prestigeCount == 0 && field.ballList.empty()) {
    CallHook(hooks.guideShowGuide, GuideType::ClickBrick);
  }
  CallHook(hooks.loadRewardVideo);
  Show();
  if (GameManager::HasInstance()) GameManager::Instance().ShowOfflineEarningsIfAwayLong();
}

void MainPanel::OnScreenResize(engine::PixelSize size) {
  // A minimised window has no pixels: the last layout stands.
  if (size == screenSize || size.width <= 0 || size.height <= 0) return;
  screenSize = size;
  ApplyLayout();
  // Before the hand-over the start sequence fits the field with the new size.
  if (cornersHandedOver_) SetCornerPoint();
}

void MainPanel::SetLevelText(int curLevel) {
  levelText.text = "Level " + std::to_string(curLevel);
}

void MainPanel::HideLevelText(bool hide) {
  levelText.shown = !hide;
  // A fight hides the level: the banner of the level cleared before goes too.
  if (hide) HideLevelCompleteReward();
}

// Keeps the amount and marks the text stale. Ten changes between two reads cost one formatting,
// done by MoneyText.
void MainPanel::UpdateMoneyText(const BigNumber& money) {
  shownMoney_ = money;
  moneyTextStale_ = true;
}

const PanelText& MainPanel::MoneyText() {
  if (moneyTextStale_) {
    moneyTextStale_ = false;
    moneyText_.text.assign("$:");  // refills the same buffer
    shownMoney_.AppendTo(moneyText_.text);
  }
  return moneyText_;
}

void MainPanel::UpdateBlackBrickCount(const BigNumber& count) {
  blackBrickCountText.text = "BB:" + count.ToString();
}

void MainPanel::UpdateBallCount() {
  const DataManager& store = DataManager::Instance();
  totalBallCount.text =
      "BALLS\n" + std::to_string(store.totalBallCount) + "/" + std::to_string(store.ballMaxCount);
  // The colour changes when the limit is reached, not when it is passed: with a limit of 50, 49
  // balls show the normal colour and 50 the other.
  totalBallCount.color = store.totalBallCount < store.ballMaxCount
                             ? ColorOf(ColorToken::Text)
                             : ColorOf(ColorToken::LimitReached);
}

void MainPanel::UpdateShowBall() {
  for (MainPanelBallItem* item : ballItemList)
    item->UPdateBallShow();
}

// Stops at the first row of the kind, so a kind is expected in one row at most. A kind without a
// row changes nothing.
void MainPanel::UPdateBallItem(BallType bt) {
  for (MainPanelBallItem* item : ballItemList) {
    if (item->tbd != nullptr && item->tbd->ballType == bt) {
      item->UpdateItem();
      item->UpdateBuyBtn();
      return;
    }
  }
}

// The rows keep pointers to elements of tempBallDataList. Whatever moves those elements has to be
// followed by this call before a row is used again. Rows beyond the end of the list keep the
// record they had.
void MainPanel::InitBallItem() {
  const DataManager& store = DataManager::Instance();
  for (std::size_t i = 0; i < ballItemList.size() && i < store.tempBallDataList.size(); ++i) {
    ballItemList[i]->Init(&store.tempBallDataList[i]);
  }
}

// The end-time counters are printed as they stand, as seconds left: a counter of 12 shows "12s",
// with no clock subtracted. GoldX2 has no counter, so it is handled apart in the loop, with an
// empty countdown.
void MainPanel::UpdatePowerUpsItem() {
  const GamePlayManager& field = GamePlayManager::Instance();
  const auto running = [&](PowerUpType put, std::int64_t& counter) {
    switch (put) {
      case PowerUpType::CashedUp:
        counter = field.cashedUpEndTime;
        return field.powerCashedUp;
      case PowerUpType::ClickFrenzy:
        counter = field.clickFrenzyEndTime;
        return field.powerClickFrenzy;
      case PowerUpType::DemonCore:
        counter = field.demonCoreEndTime;
        return field.powerDemonCore;
      case PowerUpType::SnowBall:
        counter = field.snowBallEndTime;
        return field.powerSnowBall;
      case PowerUpType::GoldX2:
        break;
    }
    return false;
  };
  for (MainPanelPowerUpItem& badge : mainPanelPowerUpItem) {
    if (badge.put == PowerUpType::GoldX2) {
      badge.shown = DataManager::Instance().DoubleGold();
      badge.cdText.text.clear();
      continue;
    }
    std::int64_t counter = 0;
    badge.shown = running(badge.put, counter);
    badge.cdText.text = badge.shown ? std::to_string(counter) + "s" : std::string();
  }
}

// With levels cleared at 0, 0.4 and 0.7 s, the first is told at once, the second schedules a
// telling for 1.0 s, and the third merely joins it, so one banner then tells of both. The level
// told is curLevel as it stands at the call, so it must still be the cleared one. A bonus of zero
// or less pays and tells nothing.
void MainPanel::ShowLevelCompleteReward(int lcr) {
  if (lcr <= 0) return;
  const DataManager& store = DataManager::Instance();
  // Every level's bonus is paid as it is cleared; only its telling waits.
  const BigNumber reward = ops::PayLevelReward(lcr);
  if (untold_.levels == 0) untold_.firstLevel = store.curLevel;
  untold_.lastLevel = store.curLevel;
  // Overwritten by the latest level, which does no harm: the bonus appears only in the message for
  // a single level.
  untold_.bonus = lcr;
  untold_.total += reward;
  ++untold_.levels;
  // Late in the game levels pass faster than a banner can be read: a banner
  // stays at least kBannerReadSeconds, and the levels cleared meanwhile are
  // told together by the next one.
  if (tellCall_ != engine::kNoInvoke) return;
  const double sinceTold = Ctx().Time().Now() - toldAt_;
  // With no banner up there is nothing to read, so the telling is immediate however recent the
  // last one was.
  if (bannerCall_ == engine::kNoInvoke || sinceTold >= kBannerReadSeconds) {
    TellClearedLevels();
    return;
  }
  tellCall_ = Ctx().Invoke(this, kBannerReadSeconds - sinceTold, [this] {
    // Cleared first, because a handle left set would make ShowLevelCompleteReward return early for
    // good and no later level would be told.
    tellCall_ = engine::kNoInvoke;
    TellClearedLevels();
  });
}

void MainPanel::TellClearedLevels() {
  if (untold_.levels == 0) return;
  const Localization& strings = Localization::Instance();
  if (untold_.levels == 1) {
    levelCompleteRewardText.text = strings.GetFormatString("levelCompleteReward", untold_.lastLevel,
                                                           untold_.bonus, untold_.total.ToString());
  } else {
    levelCompleteRewardText.text = strings.GetFormatString(
        "levelsCompleteReward", untold_.firstLevel, untold_.lastLevel, untold_.total.ToString());
  }
  // Emptied only after the text is built from it; the next cleared level then starts a new range
  // at its own number.
  untold_ = {};
  levelCompleteRewardShown = true;
  toldAt_ = Ctx().Time().Now();
  // Each telling keeps the banner up its full time again.
  if (bannerCall_ != engine::kNoInvoke) Ctx().Calls().Cancel(bannerCall_);
  bannerCall_ = Ctx().Invoke(this, kBannerSeconds, [this] {
    bannerCall_ = engine::kNoInvoke;
    levelCompleteRewardShown = false;
  });
}

void MainPanel::HideLevelCompleteReward() {
  levelCompleteRewardShown = false;
  // Both calls have to go: the old end could cut a later banner short, and the old telling could
  // fire too soon for levels cleared afterwards. With bannerCall_ reset, the next cleared level is
  // told at once.
  for (engine::InvokeHandle* call : {&bannerCall_, &tellCall_}) {
    if (*call != engine::kNoInvoke) Ctx().Calls().Cancel(*call);
    *call = engine::kNoInvoke;
  }
  // Their bonuses are paid; a claim or a fight leaves nothing to tell of them.
  untold_ = {};
}

void MainPanel::ShowExitBossBtn(bool show) {
  exitBossBtn.shown = show;
}

// reach101Level overrides the four level checks, so these buttons stay even at a low current
// level. The row is packed again because a change in what is shown changes the place of the
// others.
void MainPanel::UpdateSystemBtnShow() {
  const DataManager& store = DataManager::Instance();
  const bool all = store.reach101Level;
  const int level = store.curLevel;
  powerUpsBtn.shown = all || level >= kPowerUpsUnlockLevel;
  achievementBtn.shown = all || level >= kAchievementsUnlockLevel;
  prestigeBtn.shown = all || level >= kPrestigeUnlockLevel;
  bossBtn.shown = all || level >= kBossUnlockLevel;
  PackSystemButtons();
}

// The order of these flags is the index order of layout.systemButtons and of the label widths, and
// ButtonRect lists the buttons in the same order. A change to one has to be made in the others.
void MainPanel::PackSystemButtons() {
  layout.PackSystemButtons({upgradesBtn.shown, powerUpsBtn.shown, achievementBtn.shown,
                            prestigeBtn.shown, bossBtn.shown, settingBtn.shown},
                           systemButtonLabelWidths_);
}

// The widths are kept because each new layout and each change of the shown buttons packs the row
// again.
void MainPanel::SetSystemButtonLabelWidths(
    const std::array<float, MainPanelLayout::kCount>& widths) {
  systemButtonLabelWidths_ = widths;
  PackSystemButtons();
}

// InitBallItem gives the rows their records anew, which also refreshes prices, counts and price
// colours after the claim.
void MainPanel::PrestigeClaim() {
  HideLevelCompleteReward();
  const DataManager& store = DataManager::Instance();
  // The balls the claim kept may complete the one-of-each achievement.
  UpdateEachBallAchievement();
  UpdateBallCount();
  UpdateMoneyText(store.Money());
  InitBallItem();
  UpdateBlackBrickCount(store.BlackBricks());
}

void MainPanel::OnLanguageChange() {
  for (MainPanelBallItem* item : ballItemList)
    item->UpdateName();
  UpdateButtonLabels();
  // The badges keep the power-ups' names from start-up; the records hold the
  // new ones by now.
  const DataManager& store = DataManager::Instance();
  for (std::size_t i = 0; i < mainPanelPowerUpItem.size() && i < store.powerUpsDataList.size();
       ++i) {
    mainPanelPowerUpItem[i].nameText.text = store.powerUpsDataList[i].name;
  }
}

void MainPanel::UpdateEachBallAchievement() {
  CallHook(hooks.achievementUpdateEachBallCount);
}

// Buttons are told apart by address, so a copy of a button yields the empty rectangle. So does a
// hidden system button, whose slot is emptied in packing. A buy button answers with its whole row.
engine::Rect MainPanel::ButtonRect(const PanelButton& button) const {
  const PanelButton* order[] = {&upgradesBtn, &powerUpsBtn, &achievementBtn,
                                &prestigeBtn, &bossBtn,     &settingBtn};
  for (std::size_t i = 0; i < std::size(order); ++i) {
    if (order[i] == &button) return layout.systemButtons[i];
  }
  if (&button == &exitBossBtn) return layout.exitBossButton;
  for (std::size_t i = 0; i < ballItemList.size() && i < layout.ballRows.size(); ++i) {
    if (&ballItemList[i]->buyBtn == &button) return layout.ballRows[i];
  }
  return {};
}

}  // namespace pellmire
