#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include <SDL2/SDL_render.h>

#include "engine/graphics/image.h"
#include "engine/graphics/renderer.h"

namespace engine {

class Window;

struct SdlRendererOptions {
  bool vsync = true;
  // Off: always SDL's software renderer, its frames shown without the GPU
  // either (tests, machines with broken drivers). Sets SDL's
  // framebuffer-acceleration hint for the process.
  bool allowGpu = true;
};

// The renderer over SDL2's 2D renderer. Shapes and text become triangles sent
// with SDL_RenderGeometry, batched while the texture stays the same.
//
// Offscreen, it draws with SDL's software renderer into a surface and needs no
// display, no video driver and no window: screenshots of headless runs and
// the tests use it. Into a window, it takes the GPU renderer where the machine
// has one and SDL's software renderer otherwise.
class SdlRenderer final : public Renderer {
 public:
  static std::unique_ptr<SdlRenderer> CreateOffscreen(PixelSize size, std::string* error = nullptr);
  // The renderer must be destroyed before the window.
  static std::unique_ptr<SdlRenderer> CreateForWindow(Window& window,
                                                      const SdlRendererOptions& options = {},
                                                      std::string* error = nullptr);
  // Takes ownership of both; `target` is the offscreen surface, or nullptr
  // for a window's renderer.
  SdlRenderer(SDL_Renderer* renderer, SDL_Surface* target);
  ~SdlRenderer() override;

  bool IsOffscreen() const { return target_ != nullptr; }
  bool IsAccelerated() const;
  bool HasVsync() const;
  std::string DriverName() const;
  SDL_Renderer* Handle() const { return renderer_; }

  // A window's frames are read back only when asked: it costs a copy from
  // the GPU each frame. Offscreen frames are always there.
  void SetKeepFrames(bool keep) { keepFrames_ = keep; }
  // The last finished frame; empty before the first (or, for a window, when
  // frames are not kept).
  Image ReadPixels() const;
  bool SavePng(const std::string& path, std::string* error = nullptr) const;

  // SDL_RenderGeometry calls in the current (or last) frame.
  std::size_t DrawCallCount() const { return drawCalls_; }
  // Frames shown (presented to the window, or finished offscreen) so far.
  std::size_t ShownFrameCount() const { return shownFrames_; }

  void BeginFrame(Color clear) override;
  void EndFrame() override;
  PixelSize OutputSize() const override;
  using Renderer::DrawMesh;
  void DrawMesh(std::span<const Vertex> vertices, std::span<const int> indices,
                TextureId texture = {}) override;
  TextureId CreateTexture(int width, int height) override;
  void UpdateTexture(TextureId texture, const PixelRect& region, const std::uint8_t* rgba,
                     int pitch) override;
  void DestroyTexture(TextureId texture) override;
  PixelSize TextureSize(TextureId texture) const override;
  int MaxTextureSize() const override;

 protected:
  void ApplyClip(const std::optional<PixelRect>& clip) override;

 private:
  struct TextureEntry {
    SDL_Texture* texture = nullptr;
    PixelSize size;
  };

  void Flush();

  SDL_Renderer* renderer_;
  SDL_Surface* target_;
  bool snapToPixels_;
  std::unordered_map<std::uint32_t, TextureEntry> textures_;
  std::uint32_t nextTexture_ = 1;

  std::vector<SDL_Vertex> batchVertices_;
  std::vector<int> batchIndices_;
  TextureId batchTexture_;
  std::vector<std::uint8_t> convertBuffer_;
  bool clipEmpty_ = false;
  bool inFrame_ = false;
  bool hasFrame_ = false;
  bool keepFrames_ = false;
  Image keptFrame_;
  std::size_t drawCalls_ = 0;
  std::size_t shownFrames_ = 0;
};

}  // namespace engine
