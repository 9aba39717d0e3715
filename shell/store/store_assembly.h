#pragma once

namespace engine {
class Context;
class Scene;
}  // namespace engine

namespace pellmire {

class SDKManagerV2;
class UIManager;

// The store platform services of a game scene: the launcher's overlay with
// the update prompt over everything, the update check and its trigger, and
// the HYKB and TapTap wrappers, which the ad service starts when the build
// enables them.
void BuildStoreServices(engine::Scene& scene, UIManager& ui, SDKManagerV2& ads);

// The HYKB and TapTap wrappers, once, beside the ad service (made with it in
// the start-up scene, or with the game scene when that comes first), with the
// ad service's hooks that start them.
void BuildStoreSdks(engine::Context& ctx, SDKManagerV2& ads);

}  // namespace pellmire
