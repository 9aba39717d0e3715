#include "engine/widgets/svg_icon.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/graphics/renderer.h"
#include "engine/graphics/sdl/svg_file.h"

namespace engine {

int SvgIcon::RasterSize(float shownPx) {
  // A few steps, so that a picture shown at 30 and at 31 px shares a texture;
  // drawing a texture a little smaller than it was made keeps edges smooth.
  static constexpr std::array<int, 9> kSteps = {16, 24, 32, 48, 64, 96, 128, 192, 256};
  const int wanted = static_cast<int>(std::ceil(std::max(shownPx, 1.0F)));
  for (const int step : kSteps) {
    if (step >= wanted) return step;
  }
  return kSteps.back();
}

Image SvgIcon::Rasterise(int sizePx, std::string* error) const {
  return RasteriseSvg(svgText_, sizePx, error);
}

TextureId SvgIcon::TextureFor(Renderer& renderer, int sizePx) {
  const auto key = std::make_pair(renderer.Serial(), sizePx);
  if (const auto found = textures_.find(key); found != textures_.end()) return found->second;
  const Image image = Rasterise(sizePx);
  TextureId texture;
  if (!image.Empty()) {
    texture = renderer.CreateTexture(image.width, image.height);
    if (texture) {
      renderer.UpdateTexture(texture, {0, 0, image.width, image.height}, image.rgba.data(),
                             image.Pitch());
      ++texturesMade_;
    }
  }
  textures_.emplace(key, texture);
  return texture;
}

void SvgIcon::Draw(Renderer& renderer, const Rect& screen, Color tint) {
  // Square pictures stay square, centred in a rectangle of another shape.
  const float side = std::min(screen.width, screen.height);
  if (side <= 0) return;
  const TextureId texture = TextureFor(renderer, RasterSize(side));
  if (!texture) return;
  const Rect square{screen.x + (screen.width - side) / 2, screen.y + (screen.height - side) / 2,
                    side, side};
  renderer.DrawTexture(texture, square, tint);
}

Sprite MakeSvgSprite(std::string name, std::shared_ptr<SvgIcon> icon, Vec2 nativeSize) {
  Sprite sprite;
  sprite.name = std::move(name);
  sprite.nativeSize = nativeSize;
  sprite.paint = [icon = std::move(icon)](Renderer& renderer, const Rect& screen, Color tint) {
    icon->Draw(renderer, screen, tint);
  };
  return sprite;
}

}  // namespace engine
