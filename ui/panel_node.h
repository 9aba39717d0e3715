#pragma once

#include <string>

#include "engine/core/node.h"
#include "engine/core/scene.h"

namespace pellmire {

// The one way a panel of the game scene is made: a node named after it that
// carries the panel, and below it the hidden "Root" that showing and hiding
// switch, so that the panel's own node stays active (its timers and
// listeners run while it is hidden). The panel's rows and view come after.
template <typename Panel>
Panel& MakePanel(engine::Scene& scene, const std::string& name) {
  engine::Node& node = scene.CreateNode(name);
  Panel& panel = node.AddComponent<Panel>();
  panel.rootRect = &node.CreateChild("Root");
  panel.rootRect->SetActive(false);
  return panel;
}

}  // namespace pellmire
