#pragma once

#include <string>

#include "engine/core/component.h"
#include "shell/ads/top_on_events.h"

namespace pellmire {

// The interstitial placement of the TopOn route. Its events are only logged;
// after one closes nothing is loaded until the next LoadInter.
class TopOnInter : public engine::Component {
 public:
  // Built in; the start overwrites it with the build's placement.
  std::string placementId = "b0123456789abd";
  std::string scenarioId = "Default";

  void Init(std::string placement, std::string scenario);
  // Unless one is ready, asks for one with a rewarded video not allowed to stand in.
  void LoadInter();
  bool IsReady() const;
  // Shows it without asking whether one is ready.
  void ShowInter();

 protected:
  void Awake() override;
  void OnDestroy() override;
};

}  // namespace pellmire
