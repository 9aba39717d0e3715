#pragma once

#include <cstddef>
#include <unordered_map>

#include "engine/graphics/renderer.h"
#include "engine/graphics/screen.h"

namespace engine {

// Calls made on a NullRenderer, by kind.
struct RenderCounts {
  std::size_t frames = 0;
  std::size_t rects = 0;  // filled, gradient and outlined
  std::size_t circles = 0;
  std::size_t lines = 0;
  std::size_t triangles = 0;
  std::size_t meshes = 0;
  std::size_t textures = 0;  // textured quads
  std::size_t texts = 0;
  std::size_t textureUploads = 0;
};

// A renderer that draws nothing, for headless runs without screenshots. It
// counts what it is asked to draw, keeps texture ids and sizes, and measures
// text with the real font so that layouts come out as in the window.
class NullRenderer final : public Renderer {
 public:
  explicit NullRenderer(PixelSize outputSize = kDefaultScreenSize) : size_(outputSize) {}

  void SetOutputSize(PixelSize size) { size_ = size; }
  const RenderCounts& Counts() const { return counts_; }
  bool InFrame() const { return inFrame_; }

  void BeginFrame(Color clear) override;
  void EndFrame() override;
  PixelSize OutputSize() const override { return size_; }

  void FillRect(const Rect&, Color, float = 0) override { ++counts_.rects; }
  void FillRectGradient(const Rect&, Color, Color, float = 0) override { ++counts_.rects; }
  void StrokeRect(const Rect&, Color, float, float = 0) override { ++counts_.rects; }
  void FillCircle(Vec2, float, Color) override { ++counts_.circles; }
  void StrokeCircle(Vec2, float, Color, float) override { ++counts_.circles; }
  void DrawLine(Vec2, Vec2, Color, float) override { ++counts_.lines; }
  using Renderer::FillTriangle;
  void FillTriangle(Vec2, Vec2, Vec2, Color, Color, Color) override { ++counts_.triangles; }
  using Renderer::DrawMesh;
  void DrawMesh(std::span<const Vertex>, std::span<const int>, TextureId = {}) override {
    ++counts_.meshes;
  }
  void DrawTexture(TextureId, const Rect&, Color = {},
                   std::optional<Rect> = std::nullopt) override {
    ++counts_.textures;
  }
  void DrawText(std::string_view, Vec2, const TextStyle&) override { ++counts_.texts; }

  TextureId CreateTexture(int width, int height) override;
  void UpdateTexture(TextureId, const PixelRect&, const std::uint8_t*, int) override {
    ++counts_.textureUploads;
  }
  void DestroyTexture(TextureId texture) override { textures_.erase(texture.value); }
  PixelSize TextureSize(TextureId texture) const override;

 protected:
  void ApplyClip(const std::optional<PixelRect>&) override {}

 private:
  PixelSize size_;
  RenderCounts counts_;
  bool inFrame_ = false;
  std::uint32_t nextTexture_ = 1;
  std::unordered_map<std::uint32_t, PixelSize> textures_;
};

}  // namespace engine
