#pragma once

namespace engine {
class Scene;
}

namespace pellmire {

class BossPanel;

// The widgets of the boss panel, built from its layout table on a canvas of
// its own over the main panel's.
void BuildBossPanelView(engine::Scene& scene, BossPanel& panel);

}  // namespace pellmire
