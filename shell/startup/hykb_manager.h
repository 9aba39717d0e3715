#pragma once

#include <string>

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

 protected:
  void Awake() override;
  void Start() override;

 private:
  bool videoEnded_ = false;
};

}  // namespace pellmire
