#include "app/scene_assembly.h"

#include "engine/core/node.h"
#include "game/state/data_manager.h"

namespace pellmire {

void AssembleGameScene(engine::Scene& scene) {
  scene.CreateNode("GameRoot");

  // The store of the player's progress. Its hooks stay empty until the parts
  // they call (panels, achievements, guide, lasers, the field's power-ups,
  // string tables) are assembled here too; an empty hook does nothing.
  DataManager& store = scene.CreateNode("DataManager").AddComponent<DataManager>();
  DataManager::SetInstance(&store);

  // Scene start. The scene controller will run these when it lands; until then
  // this is the one place that does.
  store.Init();
}

}  // namespace pellmire
