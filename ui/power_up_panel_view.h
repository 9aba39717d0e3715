#pragma once

namespace engine {
class Scene;
}

namespace pellmire {

class PowerUpPanel;

// The widgets of the power-up panel, built from its layout table on a canvas
// of its own over the main panel's. Placed again only when the screen
// changes: the card keeps its size whatever the offers and rows show.
void BuildPowerUpPanelView(engine::Scene& scene, PowerUpPanel& panel);

}  // namespace pellmire
