/*
 * Draws one frame offscreen at a requested size and saves it as a PNG. The running game is resized
 * for that frame: the screen service first, then the camera, the main panel and the panel views,
 * and the same steps run again with the old size. If no renderer can be made, it returns before
 * anything has changed.
 */
#include "app/screenshot.h"

#include "app/scene_drawer.h"
#include "engine/core/context.h"
#include "engine/graphics/screen.h"
#include "engine/graphics/sdl/sdl_renderer.h"
#include "game/field/view/game_camera.h"
#include "ui/main_panel.h"
#include "ui/panel_view_sync.h"

namespace pellmire {

namespace {

void FitCamera() {
  if (GameCamera::HasInstance()) GameCamera::Instance().Refit();
}

}  // namespace

bool WriteScreenshot(engine::Context& ctx, engine::PixelSize size, const std::string& path,
                     std::string* error) {
  auto renderer = engine::SdlRenderer::CreateOffscreen(size, error);
  if (!renderer) return false;
  auto& screen = ctx.GetService<engine::Screen>();
  const engine::PixelSize before = screen.Size();
  screen.SetSize(size);
  FitCamera();
  // The main panel lays out the picture's screen (nothing moves when it is
  // the screen the game ran on).
  MainPanel* panel = ctx.FindObjectOfType<MainPanel>();
  if (panel != nullptr) panel->OnScreenResize(size);
  PanelViewSync::SyncAll(ctx);
  auto& drawer = ctx.GetService<SceneDrawer>();
  drawer.DrawFrame(*renderer);
  // The drawer outlives this renderer, so what it holds for it goes before the renderer does.
  drawer.ReleaseTextures(*renderer);
  // The old size is back before the file is saved, so a failed save cannot leave the game resized.
  screen.SetSize(before);
  FitCamera();
  if (panel != nullptr) panel->OnScreenResize(before);
  PanelViewSync::SyncAll(ctx);
  return renderer->SavePng(path, error);
}

}  // namespace pellmire
