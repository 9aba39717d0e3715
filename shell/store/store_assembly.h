#pragma once

namespace engine {
class Scene;
}

namespace pellmire {

class SDKManagerV2;
class UIManager;

// The store platform services of a game scene: the launcher's overlay with
// the update prompt over everything, the update check and its trigger, and
// the HYKB and TapTap wrappers, which the ad service starts when the build
// enables them.
void BuildStoreServices(engine::Scene& scene, UIManager& ui, SDKManagerV2& ads);

}  // namespace pellmire
