#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>

#include "engine/graphics/image.h"
#include "engine/graphics/texture_id.h"
#include "engine/widgets/sprite.h"

namespace engine {

// An SVG picture drawn from textures. The picture is rasterised the first
// time it is drawn at a size (sizes are rounded up to a few steps, so a
// panel's icons share one texture per step) and the texture is kept for that
// renderer: a frame only draws textures, it never rasterises.
class SvgIcon {
 public:
  explicit SvgIcon(std::string svgText) : svgText_(std::move(svgText)) {}

  // The side in pixels a picture shown `shownPx` wide is rasterised at.
  static int RasterSize(float shownPx);

  // The picture at `sizePx` square; empty when the text draws nothing.
  Image Rasterise(int sizePx, std::string* error = nullptr) const;

  void Draw(Renderer& renderer, const Rect& screen, Color tint);
  // How many textures this picture has made so far, on any renderer.
  std::size_t TexturesMade() const { return texturesMade_; }

 private:
  TextureId TextureFor(Renderer& renderer, int sizePx);

  std::string svgText_;
  // (renderer serial, size) -> texture; an empty id when it failed, so that a
  // broken picture is not tried again every frame.
  std::map<std::pair<std::uint64_t, int>, TextureId> textures_;
  std::size_t texturesMade_ = 0;
};

// A sprite that draws `icon`, designed at `nativeSize` canvas units.
Sprite MakeSvgSprite(std::string name, std::shared_ptr<SvgIcon> icon, Vec2 nativeSize = {64, 64});

}  // namespace engine
