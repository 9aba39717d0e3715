#pragma once

#include "engine/core/frame_system.h"
#include "game/field/view/field_view.h"

namespace engine {
class Context;
class Renderer;
}  // namespace engine

namespace pellmire {

// Draws the game scene in the engine's draw step, into the renderer it has
// been given (the window's); with none, a frame draws nothing, as in a
// headless run. Screenshots draw through the same path.
class SceneDrawer : public engine::Service {
 public:
  explicit SceneDrawer(engine::Context& ctx) : ctx_(&ctx) {}

  // The widgets hear that every frame is drawn while it has one.
  void SetRenderer(engine::Renderer* renderer);
  engine::Renderer* GetRenderer() const { return renderer_; }

  void Draw() override;
  // One whole frame into `renderer`: cleared, the field as the game camera
  // sees it, the interface's canvases over it, shown.
  void DrawFrame(engine::Renderer& renderer);

  const FieldView& View() const { return view_; }
  // The drawing's own textures on `renderer`, given back before it closes.
  void ReleaseTextures(engine::Renderer& renderer) { view_.ReleaseTextures(renderer); }

 private:
  engine::Context* ctx_;
  engine::Renderer* renderer_ = nullptr;
  FieldView view_;
};

}  // namespace pellmire
