#pragma once

namespace engine {
class Scene;
}

namespace pellmire {

class AdRewardPanel;

// The widgets of the reward offers and of their dialog, each from its layout
// table on a canvas of its own: the offer buttons over the main panel (under
// the panels it opens), the dialog with the other dialogs. Presses go to the
// panel's click paths; shown values are carried over once a frame.
void BuildAdRewardView(engine::Scene& scene, AdRewardPanel& panel);

}  // namespace pellmire
