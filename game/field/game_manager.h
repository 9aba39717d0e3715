#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "framework/singleton.h"
#include "game/state/big_number.h"
#include "game/state/game_types.h"

namespace pellmire {

// The game scene's controller: starts the store when the scene starts, keeps
// the moment the app left the foreground, and on its return asks the offline
// earnings screen to open.
class GameManager : public Singleton<GameManager> {
 public:
  static constexpr int kTargetFrameRate = 300;

  // What counts as being away. On a phone the app leaves the screen when it
  // loses focus or pauses. A desktop window plays on with or without focus,
  // and out of sight too (its clock and rules run, it only stops drawing),
  // so there only quitting is being away: paying for a minimised hour as
  // well would pay that hour twice.
  enum class AwayRule { FocusOrPause, QuitOnly };
  AwayRule awayRule = AwayRule::FocusOrPause;

  std::int64_t offlineStartTime = 0;
  PrestigeAdType prestigeAdType = PrestigeAdType::None;

  struct Hooks {
    std::function<void()> achievementInit;
    // Opens the offline earnings screen for the seconds that count.
    std::function<void(std::int64_t seconds)> offlinePanelShow;
  } hooks;

  void SetOfflineStartTime();
  // Back in the game: from level 2, after ten minutes or more away, the
  // offline earnings screen opens for the time beyond those ten minutes.
  // Such an absence stays stored until its pay is taken
  // (CollectOfflineEarnings), so a check made before the field has its balls
  // (which pays nothing) leaves it to the next check, and a kill before the
  // press pays it at the next start. Any other check stores the current
  // time, so no absence is paid twice.
  void ShowOfflineEarningsIfAwayLong();
  // The offline pay taken: the money and the current time, from which the
  // next absence counts, are saved together at once.
  void CollectOfflineEarnings(const BigNumber& money);

  void OnApplicationFocus(bool focused) override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;

 protected:
  void Start() override;
};

}  // namespace pellmire
