#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/component.h"
#include "shell/store/check_update_data.h"

namespace engine {
class Node;
struct HttpReply;
}  // namespace engine

namespace pellmire {

class KBUpdatePanel;

// The launcher's update check with the HYKB store: the overlay covers the
// game until the store has answered, then goes, unless a newer build is
// offered (the prompt, on the overlay) or forced (the game stays covered).
// Every failure is silent and lifts the overlay.
class HykbUpdateCheck : public engine::Component {
 public:
  struct Hooks {
    std::function<bool()> hasNetwork;  // empty: connected
    // Opens the game's page in the store app (on the desktop: its web page).
    std::function<void(const std::string& gameId)> openOnHYKB;
  };
  Hooks hooks;

  std::string checkUpdateUrl;
  std::string hykbGameId;  // GetHYKBGameId(gameType)
  int curVersion = 0;      // Main.curVersion
  std::string signSecret;
  std::string signDecoration;
  engine::Node* uiRoot = nullptr;
  KBUpdatePanel* kbUpdatePanel = nullptr;
  engine::Node* videoPlayer = nullptr;
  bool isInit = false;

  // Starts the check once per launch.
  void Init();
  // Hides the overlay and tells the bus the launcher is done.
  void HideUIRoot();
  void HideHYKBUIRoot();
  // Hides the launcher scene's cover only; this overlay stays.
  static void LiftLauncherCover();
  void OpenOnHYKBApp(const std::string& gameId);

  ~HykbUpdateCheck() override { *alive_ = false; }

 private:
  void OnReply(const engine::HttpReply& reply);
  void Decide(const CheckUpdateData& data);

  // Cleared when the component goes, so a reply after that touches nothing.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace pellmire
