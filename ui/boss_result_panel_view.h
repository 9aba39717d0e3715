#pragma once

namespace engine {
class Scene;
}

namespace pellmire {

class BossResultPanel;

// The widgets of a fight's result on a canvas of their own, over the boss
// overlay and the panels.
void BuildBossResultView(engine::Scene& scene, BossResultPanel& panel);

}  // namespace pellmire
