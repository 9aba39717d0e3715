#pragma once

#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/graphics/renderer.h"

namespace testing_support {

// A renderer that draws nothing and keeps every text it is asked to draw,
// with where and how large; it measures text with the game's real font, so a
// test can tell whether a drawn text fits its box.
class TextRecordingRenderer final : public engine::Renderer {
 public:
  struct DrawnText {
    std::string text;
    engine::Vec2 position;
    engine::TextStyle style;
  };

  explicit TextRecordingRenderer(engine::PixelSize size) : size_(size) {}

  const std::vector<DrawnText>& Texts() const { return texts_; }

  void BeginFrame(engine::Color) override {
    ResetClips();
    texts_.clear();
  }
  void EndFrame() override {}
  engine::PixelSize OutputSize() const override { return size_; }
  using Renderer::DrawMesh;
  void DrawMesh(std::span<const engine::Vertex>, std::span<const int>, engine::TextureId) override {
  }
  void DrawText(std::string_view utf8, engine::Vec2 position,
                const engine::TextStyle& style) override {
    texts_.push_back({std::string(utf8), position, style});
  }
  engine::TextureId CreateTexture(int width, int height) override {
    const engine::TextureId id{next_++};
    textures_[id.value] = {width, height};
    return id;
  }
  void UpdateTexture(engine::TextureId, const engine::PixelRect&, const std::uint8_t*,
                     int) override {}
  void DestroyTexture(engine::TextureId texture) override { textures_.erase(texture.value); }
  engine::PixelSize TextureSize(engine::TextureId texture) const override {
    const auto found = textures_.find(texture.value);
    return found == textures_.end() ? engine::PixelSize{} : found->second;
  }

 protected:
  void ApplyClip(const std::optional<engine::PixelRect>&) override {}

 private:
  engine::PixelSize size_;
  std::vector<DrawnText> texts_;
  std::uint32_t next_ = 1;
  std::unordered_map<std::uint32_t, engine::PixelSize> textures_;
};

}  // namespace testing_support
