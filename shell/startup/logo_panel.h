#pragma once

#include <string>

#include "engine/core/component.h"

namespace pellmire {

// The logo scene: the studio's logo for `logoDurTime` seconds, then the game
// scene `NextScene` (once the consent gate is resolved: never over an
// unanswered consent dialog).
class LogoPanel : public engine::Component {
 public:
  double logoDurTime = 2;
  std::string NextScene;

  void LoadGameScene();

 protected:
  void Start() override;
};

}  // namespace pellmire
