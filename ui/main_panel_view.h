#pragma once

namespace engine {
class Scene;
}

namespace pellmire {

class MainPanel;

// The widgets of the main panel, built from its layout table on a canvas
// over the field: presses go to the panel's click paths, and its values are
// carried into the widgets late in every frame. The panel is placed again
// only when its screen, its system buttons or the popup's place change.
void BuildMainPanelView(engine::Scene& scene, MainPanel& panel);

}  // namespace pellmire
