/*
 * Tracks frames and texture sizes without drawing anything.
 */
#include "engine/graphics/null_renderer.h"

namespace engine {

void NullRenderer::BeginFrame(Color /*clear*/) {
  ResetClips();
  inFrame_ = true;
}

void NullRenderer::EndFrame() {
  inFrame_ = false;
  ++counts_.frames;
}

TextureId NullRenderer::CreateTexture(int width, int height) {
  if (width <= 0 || height <= 0) return {};
  // Ids count up from 1 and are not reused after DestroyTexture, so an old id finds no size
  // instead of another texture's.
  const TextureId id{nextTexture_++};
  textures_[id.value] = {width, height};
  return id;
}

PixelSize NullRenderer::TextureSize(TextureId texture) const {
  const auto found = textures_.find(texture.value);
  return found == textures_.end() ? PixelSize{} : found->second;
}

}  // namespace engine
