/*
 * Saves one picture of the current game state at a chosen size. The live context is laid out for
 * that size, drawn offscreen and laid out for its former size again before the pixels are read and
 * written.
 */
#include "app/offscreen_shot.h"

#include "app/output_file.h"
#include "app/scene_drawer.h"
#include "app/screen_fit.h"
#include "engine/core/context.h"
#include "engine/graphics/screen.h"
#include "engine/graphics/sdl/png_file.h"
#include "engine/graphics/sdl/sdl_renderer.h"
#include "ui/panel_view_sync.h"

namespace pellmire {

bool WriteScreenshot(engine::Context& ctx, engine::PixelSize size, const std::string& path,
                     std::string* error, const std::filesystem::path& dataDir) {
  auto renderer = engine::SdlRenderer::CreateOffscreen(size, error);
  if (!renderer) return false;
  // Remembered before the first fit changes it, for the way back.
  const engine::PixelSize before = ctx.GetService<engine::Screen>().Size();
  // The game lays out the picture's screen (nothing moves when it is the
  // screen the game ran on), and afterwards its own again.
  FitGameToScreen(ctx, size);
  PanelViewSync::SyncAll(ctx);
  auto& drawer = ctx.GetService<SceneDrawer>();
  drawer.DrawFrame(*renderer);
  // Textures made for this renderer must go while it still exists, as it is destroyed on return.
  drawer.ReleaseTextures(*renderer);
  FitGameToScreen(ctx, before);
  PanelViewSync::SyncAll(ctx);
  const engine::Image frame = renderer->ReadPixels();
  std::string why;
  OutputFilePtr file = OpenOutputFile(path, dataDir, why);
  // A failed open, encode or close skips the rest and leaves its reason in `why`.
  const bool written = file != nullptr && engine::SaveImagePng(frame, file.get(), &why) &&
                       CloseOutputFile(std::move(file), why);
  if (!written && error != nullptr) *error = why;
  return written;
}

}  // namespace pellmire
