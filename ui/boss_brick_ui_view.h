#pragma once

namespace engine {
class Scene;
}

namespace pellmire {

class BossBrickUI;

// The widgets of the boss overlay, built from its layout table on a canvas
// of its own over the field and under the panels, placed over the boss
// brick wherever the field stands on the screen.
void BuildBossBrickView(engine::Scene& scene, BossBrickUI& overlay);

}  // namespace pellmire
