#include "app/screen_fit.h"

#include <vector>

#include "engine/core/context.h"
#include "engine/core/node.h"
#include "engine/core/scene.h"
#include "engine/graphics/screen.h"
#include "engine/widgets/canvas_fit_match.h"
#include "game/field/view/game_camera.h"
#include "ui/main_panel.h"
#include "ui/ui_manager.h"

namespace pellmire {

namespace {

// Every canvas that chooses its fit from the screen's shape, in the scene and
// among the nodes kept across scenes (the start-up scene's overlay).
void RefitCanvases(engine::Scene& scene) {
  std::vector<engine::CanvasAspectMatch*> matches;
  for (const auto& root : scene.Roots()) {
    matches.clear();
    root->GetComponentsInChildren<engine::CanvasAspectMatch>(matches, true);
    for (engine::CanvasAspectMatch* match : matches)
      match->Fit();
  }
}

}  // namespace

void FitGameToScreen(engine::Context& ctx, engine::PixelSize size) {
  ctx.GetService<engine::Screen>().SetSize(size);
  RefitCanvases(ctx.CurrentScene());
  RefitCanvases(ctx.PersistentScene());
  if (GameCamera::HasInstance()) GameCamera::Instance().Refit();
  if (auto* panel = ctx.FindObjectOfType<MainPanel>()) panel->OnScreenResize(size);
  if (UIManager::HasInstance()) UIManager::Instance().OnScreenResize();
}

}  // namespace pellmire
