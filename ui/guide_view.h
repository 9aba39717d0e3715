#pragma once

namespace engine {
class Scene;
}

namespace pellmire {

class GuideManager;

// The guide's pointer drawn from its layout table on a canvas over the main
// panel and the reward offers, under the dialogs: a dialog that opens covers
// it. It follows the step's target every frame it shows, so a resized screen
// or a button packed elsewhere takes the pointer with it.
void BuildGuideView(engine::Scene& scene, GuideManager& guide);

}  // namespace pellmire
