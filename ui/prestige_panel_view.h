#pragma once

namespace engine {
class Scene;
}

namespace pellmire {

class PrestigePanel;

// The widgets of the prestige panel, built from its layout table on a canvas
// of its own over the main panel's. The claim dialog takes the card's place
// while it is open.
void BuildPrestigePanelView(engine::Scene& scene, PrestigePanel& panel);

}  // namespace pellmire
