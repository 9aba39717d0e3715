#include "app/scene_assembly.h"

namespace pellmire {

void AssembleGameScene(engine::Scene& scene) { scene.CreateNode("GameRoot"); }

}  // namespace pellmire
