#pragma once

#include <string>

#include "engine/core/component.h"

namespace pellmire {

class VideoPlayer;

// The splash scene: plays `videoUrl` full screen on white, then loads
// `mainScene`. A touch ends the video. A video that fails ends the splash at
// once, and one that never ends is ended `kGraceSeconds` after its length,
// so the player is never left on it. The game scene waits for the consent
// gate.
class SplashVideo : public engine::Component {
 public:
  static constexpr double kGraceSeconds = 2;

  std::string videoUrl;
  std::string mainScene;
  double videoSeconds = 3;
  VideoPlayer* player = nullptr;

  bool Ended() const { return ended_; }
  // Why it ended: "played", "error", "timeout".
  const std::string& EndReason() const { return endReason_; }

 protected:
  void Start() override;

 private:
  void End(const std::string& reason);
  bool ended_ = false;
  std::string endReason_;
};

}  // namespace pellmire
