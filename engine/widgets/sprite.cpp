/*
 * Draws pictures from a painter or a texture, and keeps a library of them by path, shared as
 * read-only objects.
 */
#include "engine/widgets/sprite.h"

#include "engine/core/context.h"
#include "engine/graphics/renderer.h"

namespace engine {

void Sprite::Draw(Renderer& renderer, const Rect& screen, Color tint) const {
  if (paint) {
    paint(renderer, screen, tint);
  } else if (texture) {
    renderer.DrawTexture(texture, screen, tint, source);
  }
}

SpriteLibrary& SpriteLibrary::Of(Context& ctx) {
  return ctx.GetService<SpriteLibrary>();
}

void SpriteLibrary::Register(std::string path, Sprite sprite) {
  // Must come before the path is moved from below.
  if (sprite.name.empty()) sprite.name = path;
  // Replacing an entry leaves the old sprite alive for those still holding its pointer.
  sprites_.insert_or_assign(std::move(path), std::make_shared<const Sprite>(std::move(sprite)));
}

std::shared_ptr<const Sprite> SpriteLibrary::Find(std::string_view path) const {
  const auto found = sprites_.find(path);
  return found == sprites_.end() ? nullptr : found->second;
}

}  // namespace engine
