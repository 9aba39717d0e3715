/*
 * Composes a frame from the field and then the widgets, between the renderer's begin and end
 * calls, either for the stored renderer or for one passed in.
 */
#include "app/scene_drawer.h"

#include "engine/graphics/camera_2d.h"
#include "engine/graphics/renderer.h"
#include "engine/widgets/widget_system.h"
#include "game/field/view/game_camera.h"

namespace pellmire {

void SceneDrawer::SetRenderer(engine::Renderer* renderer) {
  renderer_ = renderer;
  // Follows the pointer both ways: passing null turns the flag off again.
  engine::WidgetSystem::Of(*ctx_).drawsEveryFrame = renderer != nullptr;
}

void SceneDrawer::Draw() {
  if (renderer_ != nullptr) DrawFrame(*renderer_);
}

void SceneDrawer::DrawFrame(engine::Renderer& renderer) {
  renderer.BeginFrame(FieldView::kBackground);
  if (GameCamera::HasInstance()) {
    view_.Draw(renderer, GameCamera::Instance().WorldCamera());
  } else {
    // Before the game scene exists: the background over the whole output.
    engine::Camera2D camera;
    camera.SetViewportSize(renderer.OutputSize());
    view_.Draw(renderer, camera);
  }
  // A context without the widget service still gets its field and a finished frame.
  if (auto* widgets = ctx_->FindService<engine::WidgetSystem>()) widgets->DrawTo(renderer);
  renderer.EndFrame();
}

}  // namespace pellmire
