#pragma once

namespace engine {
class Context;
}

namespace pellmire {

class AdRewardPanel;
class BossBrickUI;
class BossPanel;
class BossResultPanel;
class MainPanel;
class PowerUpPanel;
class PrestigePanel;
class UpgradesPanel;

// The panels the autoplayer looks at and presses, found once in the scene
// the way a player's eye finds them on the screen. The strategies share it.
struct AutoplayPanels {
  MainPanel* main = nullptr;
  UpgradesPanel* upgrades = nullptr;
  PowerUpPanel* powerUps = nullptr;
  AdRewardPanel* offers = nullptr;  // may be missing: a build without reward offers
  PrestigePanel* prestige = nullptr;
  BossPanel* boss = nullptr;
  BossBrickUI* bossOverlay = nullptr;
  BossResultPanel* bossResult = nullptr;

  // Looks for the panels not found yet; true once the ones every strategy
  // needs are there (the field is laid out).
  bool Find(engine::Context& ctx);
};

}  // namespace pellmire
