#include "game/field/view/field_view_scene.h"

#include <algorithm>
#include <cmath>

#include "engine/core/node.h"
#include "game/field/field_scene.h"
#include "game/field/level_templates.h"
#include "game/field/view/field_pointer.h"
#include "game/field/view/game_camera.h"

namespace pellmire {

void ConfigureGameCamera(GameCamera& camera) {
  // The camera looks at the world's origin; the default field sits a little
  // below it, leaving room above for the main panel's bar.
  const FieldCorners corners = DefaultPortraitCorners();
  const float cellHeight = (corners.topLeft.y - corners.bottomLeft.y) / kGridRows;
  const float reach = std::max(std::fabs(corners.topLeft.y), std::fabs(corners.bottomLeft.y));
  camera.orientationFromScreen = true;
  camera.sizeMax = kReferenceHalfHeight;
  camera.rateMax = kReferenceRate;
  camera.sizeMin = reach + kFieldMarginCells * cellHeight;
}

void BuildFieldView(engine::Scene& scene) {
  engine::Node& cameraNode = scene.CreateNode("GameCamera");
  // Inactive while its scene values are set, so that it wakes up with them.
  cameraNode.SetActive(false);
  GameCamera& camera = cameraNode.AddComponent<GameCamera>();
  GameCamera::SetInstance(&camera);
  ConfigureGameCamera(camera);
  cameraNode.SetActive(true);

  scene.CreateNode("FieldPointer").AddComponent<FieldPointer>();
}

}  // namespace pellmire
