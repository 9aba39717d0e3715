#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "framework/call_hook.h"
#include "game/state/big_number.h"
#include "game/state/game_types.h"

namespace pellmire {

// The store's calls into the parts of the game above it (panels, achievements,
// guide, lasers, the field's power-ups, the string tables). The scene assembly
// fills the slots; an empty slot does nothing, or gives the neutral value
// named on it. The store's own rules never depend on what a slot does.
struct DataManagerHooks {
  // Main panel.
  std::function<void(const BigNumber& money)> mainPanelUpdateMoneyText;  // on every money change
  std::function<void(const BigNumber& count)> mainPanelUpdateBlackBrickCount;
  std::function<void()> mainPanelUpdateBallCount;
  std::function<void()> mainPanelUpdateShowBall;  // the ball shop reveals another kind
  std::function<void()> mainPanelUpdateSystemBtnShow;
  // Double gold went on or off: the running power-ups' badges follow.
  std::function<void()> mainPanelUpdatePowerUpsItem;

  // Other panels. Each refreshes itself only while it is shown.
  std::function<void()> prestigePanelUpdateCanClaimGold;  // gold of the run grew
  std::function<void()> bossPanelUpdateCostBar;           // black bricks grew

  // Achievements: each call carries the new value the record takes.
  std::function<void()> achievementUpdateReachLevel;
  std::function<void(int defeatBlackBrickCount)> achievementUpdateBlackBrickCount;
  std::function<void(int defeatBrickTotalCount)> achievementAddBreackBrickCount;
  std::function<void()> achievementUpdatePrestigeTime;
  std::function<void()> achievementUpdateUnLockLaserCount;

  // Guide steps, lasers, the rate prompt.
  std::function<void(GuideType step)> guideShowGuide;
  std::function<void()> laserManagerUpdateShowLaser;  // another laser was unlocked
  std::function<void(const std::string& content, const std::string& okText,
                     const std::string& cancelText, std::function<void()> okCallBack,
                     std::function<void()> cancelCallBack)>
      showMessageTwoBtn;
  std::function<void()> openGameOnMarket;  // this game's page in the channel's store

  // Values read from the field and the scene controller.
  std::function<int()> cashedUpAddition;           // empty: 1 (no cashed-up power-up)
  std::function<PrestigeAdType()> prestigeAdType;  // empty: None (a plain claim)

  // String tables. Empty: the key itself, so an untranslated text shows its key.
  std::function<std::string(std::string_view key)> getString;
  std::function<std::string(std::string_view key, const std::vector<std::string>& args)>
      getFormatString;

  // Neutral-value helpers the store calls through.
  int CashedUpAddition() const { return cashedUpAddition ? cashedUpAddition() : 1; }
  PrestigeAdType CurrentPrestigeAdType() const {
    return prestigeAdType ? prestigeAdType() : PrestigeAdType::None;
  }
  std::string GetString(std::string_view key) const {
    return getString ? getString(key) : std::string(key);
  }
  std::string GetFormatString(std::string_view key, const std::vector<std::string>& args) const {
    return getFormatString ? getFormatString(key, args) : std::string(key);
  }
};

}  // namespace pellmire
