#pragma once

namespace engine {
class Scene;
}

namespace pellmire {

class SettingPanel;

// The widgets of the settings panel, built from its layout table on a canvas
// of its own over the main panel's, placed again when the screen changes.
void BuildSettingPanelView(engine::Scene& scene, SettingPanel& panel);

}  // namespace pellmire
