#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "framework/singleton.h"

namespace engine {
class Node;
}

namespace pellmire {

// The HYKB store's launcher, scene-loading half: it plays the launcher's
// video while the game scene is made, then lets the game scene take over.
// Its object and its overlay `uiRoot` survive the hand-over: the overlay
// stays over the game scene until the store's update check hides it
// (HideLauncher). The update-check and gift-code halves are in their own
// files.
class HYKBManager : public Singleton<HYKBManager> {
 public:
  bool isDebug = false;
  std::string mainScene;
  // The launcher's video (a drawn stand-in on the desktop), its background
  // and its overlay; set by the start-up scene.
  engine::Node* videoPlayer = nullptr;
  engine::Node* bgImage = nullptr;
  engine::Node* uiRoot = nullptr;
  // The game scene is asked for and waits to become active.
  bool gameSceneRequested = false;
  bool gameSceneActivated = false;
  // Seconds the launcher's video plays.
  double videoSeconds = 3;

  // The video reached its end: the background turns white and the game
  // scene (once consent is resolved) replaces the launcher scene.
  void OnVideoEnd();
  // Hides the overlay that covers the game scene.
  void HideLauncher();
  bool LauncherShown() const;

  // Gift-code half (shell/giftcode/hykb_manager_gift.cpp): the HYKB store's
  // gift-code route, which no screen of this game uses.
  std::string activityKeyUrl;
  std::function<void()> useActivityKeySuccessCallBack;
  std::string fileDir;  // the device-id folder and file
  std::string txtDir;
  std::string uniqueId;
  // Sends `activityKey` to the store; "100" runs `successCallBack`, and a
  // toast shows the reply code's message whatever the code.
  void UseActivityKey(std::string activityKey, bool havePermission,
                      std::function<void()> successCallBack);
  static std::string GetKeyCodeTip(std::string_view code);
  std::string GetDeviceId(bool havePermission);
  // The device-id paths, under the storage folder of this launch.
  void PrepareDeviceIdPaths();

 protected:
  void Awake() override;
  void Start() override;

 private:
  bool videoEnded_ = false;
};

}  // namespace pellmire
