#pragma once

#include <array>
#include <functional>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/scheduler.h"
#include "engine/graphics/rect.h"
#include "game/field/reference_screen.h"
#include "game/state/big_number.h"
#include "game/state/game_types.h"
#include "ui/base_panel_ui.h"
#include "ui/main_panel_layout.h"
#include "ui/panel_controls.h"

namespace pellmire {

class MainPanelBallInfo;
class MainPanelBallItem;

// One running power-up badge.
struct MainPanelPowerUpItem {
  PowerUpType put = PowerUpType::CashedUp;
  PanelText nameText;
  PanelText cdText;
  bool shown = false;
};

// The panel always on screen over the field: level, money, black bricks and
// ball count; the ball shop; the running power-ups; the level-complete
// banner; the buttons that open the other panels. It also lays out the play
// area: 0.1 s after it starts it hands the field the world points of its
// four corner markers, and again whenever the screen changes size.
class MainPanel : public BasePanelUI {
 public:
  static constexpr double kCornerDelay = 0.1;
  static constexpr double kBannerSeconds = 2.0;
  // The least time a banner's text stands before the next one replaces it.
  static constexpr double kBannerReadSeconds = 1.0;

  PanelText levelText;
  // "$:{0}". Money changes on every ball hit, so the text is formatted only
  // when it is read (once a drawn frame), never by the hit itself.
  const PanelText& MoneyText();
  // Whether the money shows, without formatting it.
  bool MoneyTextShown() const { return moneyText_.shown; }
  PanelText blackBrickCountText;
  PanelText totalBallCount;
  PanelButton settingBtn, upgradesBtn, powerUpsBtn, achievementBtn, prestigeBtn, bossBtn,
      exitBossBtn;
  std::vector<MainPanelBallItem*> ballItemList;
  // The corner markers of the play area, screen pixels.
  engine::Vec2 topLeftTsf{}, topRightTsf{}, bottomLeftTsf{}, bottomRightTsf{};
  std::array<MainPanelPowerUpItem, 5> mainPanelPowerUpItem{};
  bool levelCompleteRewardShown = false;  // the banner's root
  PanelText levelCompleteRewardText;
  MainPanelBallInfo* ballInfo = nullptr;

  // The panels the buttons open (placeholders until those panels exist).
  BasePanelUI* upgradesPanel = nullptr;
  BasePanelUI* powerUpPanel = nullptr;
  BasePanelUI* achievementPanel = nullptr;
  BasePanelUI* prestigePanel = nullptr;
  BasePanelUI* settingPanel = nullptr;
  BasePanelUI* bossPanel = nullptr;

  // The screen the panel is laid out on, and the layout that follows from it.
  engine::PixelSize screenSize = kReferenceScreen;
  MainPanelLayout layout = MainPanelLayout::For(kReferenceScreen);

  // Calls into the parts around the panel; the scene assembly fills them.
  struct Hooks {
    // A screen point (pixels, y down) to the world, through the main camera.
    // Empty: a camera of 100 px a unit centred on the reference screen.
    std::function<engine::Vec3(engine::Vec2 screen)> screenToWorld;
    std::function<void(GuideType step)> guideShowGuide;
    std::function<void(GuideType step)> guideHideGuide;
    std::function<void()> loadRewardVideo;
    std::function<void()> achievementUpdateEachBallCount;
  } hooks;

  // Start-up and the play area.
  void Init() override;
  void BtnEvent() override;
  void SetCornerPoint();
  // A new screen size: the layout follows and the field is fitted again.
  void OnScreenResize(engine::PixelSize size);

  // Displays.
  void SetLevelText(int curLevel);
  void HideLevelText(bool hide);
  void UpdateMoneyText(const BigNumber& money);
  void UpdateBlackBrickCount(const BigNumber& count);
  void UpdateBallCount();
  void UpdateShowBall();
  void UPdateBallItem(BallType bt);
  void InitBallItem();
  void UpdatePowerUpsItem();
  void ShowLevelCompleteReward(int lcr);
  // Takes the banner down before its time: it tells of a level of the run
  // that a claim has ended, or it would cover a fight's name and bar.
  void HideLevelCompleteReward();
  void ShowExitBossBtn(bool show);
  void UpdateSystemBtnShow();
  // After a claim: the banner taken down, the counts, money and shop shown anew.
  void PrestigeClaim();
  void OnLanguageChange();
  void UpdateEachBallAchievement();
  // The system buttons' labels in the current language.
  void UpdateButtonLabels();

  // Layout helpers for the view and the autoplayer.
  engine::Rect ButtonRect(const PanelButton& button) const;
  // The widths the system buttons' labels need (canvas units, the view
  // measures them in the current language): the buttons are packed again.
  void SetSystemButtonLabelWidths(const std::array<float, MainPanelLayout::kCount>& widths);

 protected:
  void Start() override;

 private:
  void ApplyLayout();
  void PackSystemButtons();
  engine::Vec3 ToWorld(engine::Vec2 screen) const;
  void OpenPanel(BasePanelUI* panel, GuideType guide);

  bool cornersHandedOver_ = false;
  std::array<float, MainPanelLayout::kCount> systemButtonLabelWidths_{};
  PanelText moneyText_;
  BigNumber shownMoney_;
  bool moneyTextStale_ = true;
  engine::InvokeHandle bannerCall_ = engine::kNoInvoke;  // the banner's end

  // The levels cleared since the banner last told any: one is told as
  // "Level N cleared! $b x N = $t", several as "Levels A-B cleared! $t".
  struct ClearedLevels {
    int firstLevel = 0;
    int lastLevel = 0;
    int levels = 0;
    int bonus = 0;
    BigNumber total;
  };
  void TellClearedLevels();
  ClearedLevels untold_;
  double toldAt_ = 0;
  engine::InvokeHandle tellCall_ = engine::kNoInvoke;  // the next telling, when it waits
};

}  // namespace pellmire
