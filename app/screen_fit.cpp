/*
 * Hands a new size to the screen service in every case, and then to the camera, the main panel and
 * the dialogs, skipping those that do not exist.
 */
#include "app/screen_fit.h"

#include "engine/core/context.h"
#include "engine/graphics/screen.h"
#include "game/field/view/game_camera.h"
#include "ui/main_panel.h"
#include "ui/ui_manager.h"

namespace pellmire {

void FitGameToScreen(engine::Context& ctx, engine::PixelSize size) {
  ctx.GetService<engine::Screen>().SetSize(size);
  if (GameCamera::HasInstance()) GameCamera::Instance().Refit();
  if (auto* panel = ctx.FindObjectOfType<MainPanel>()) panel->OnScreenResize(size);
  if (UIManager::HasInstance()) UIManager::Instance().OnScreenResize();
}

}  // namespace pellmire
