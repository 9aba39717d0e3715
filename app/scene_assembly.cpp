#include "app/scene_assembly.h"

#include "ui/localization.h"

namespace pellmire {

void AssembleGameScene(engine::Scene& scene) {
  scene.CreateNode("GameRoot");
  // The string tables come first: panels and records read texts as they are made.
  scene.CreateNode("Localization").AddComponent<Localization>();
}

}  // namespace pellmire
