#pragma once

#include "engine/core/scene.h"

namespace pellmire {

class OfflinePanel;

// Makes the offline earnings panel, hidden, with its view.
OfflinePanel& BuildOfflinePanel(engine::Scene& scene);

}  // namespace pellmire
