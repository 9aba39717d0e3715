#pragma once

#include "engine/core/scene.h"

namespace pellmire {

class TrialPanel;

// The trial dialog's widgets from its layout table.
void BuildTrialPanelView(engine::Scene& scene, TrialPanel& panel);

}  // namespace pellmire
