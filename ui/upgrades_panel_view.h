#pragma once

namespace engine {
class Scene;
}

namespace pellmire {

class UpgradesPanel;

// The widgets of the upgrades panel, built from its layout table on a canvas
// of its own over the main panel's. Placed again when the screen changes or
// a row comes or goes (the card fits its rows).
void BuildUpgradesPanelView(engine::Scene& scene, UpgradesPanel& panel);

}  // namespace pellmire
