#pragma once

#include "engine/core/scene.h"

namespace pellmire {

class OfflinePanel;

// The offline earnings dialog's widgets from its layout table: presses go
// to the panel's click paths, shown values are carried over once a frame.
void BuildOfflinePanelView(engine::Scene& scene, OfflinePanel& panel);

}  // namespace pellmire
