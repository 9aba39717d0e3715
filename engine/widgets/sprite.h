#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/frame_system.h"
#include "engine/core/math.h"
#include "engine/graphics/rect.h"
#include "engine/graphics/texture_id.h"

namespace engine {

class Context;
class Renderer;

// A picture for an Image. The game's pictures are drawn in code, so a sprite
// is usually a painter that fills a screen rectangle; it may instead be (part
// of) a texture. `nativeSize` is the size the picture was designed at, in
// canvas units.
struct Sprite {
  std::string name;
  Vec2 nativeSize{100, 100};
  std::function<void(Renderer& renderer, const Rect& screen, Color tint)> paint;
  TextureId texture;
  std::optional<Rect> source;  // texels of `texture`; all of it when unset

  void Draw(Renderer& renderer, const Rect& screen, Color tint) const;
};

// The pictures the game can load by resource path ("UI/Art/ICON/Pellmire"),
// registered by the code that draws them. A context service.
class SpriteLibrary : public Service {
 public:
  explicit SpriteLibrary(Context& /*ctx*/) {}
  static SpriteLibrary& Of(Context& ctx);

  // Replaces any sprite of the same path.
  void Register(std::string path, Sprite sprite);
  // The sprite at `path`, or null when there is none.
  std::shared_ptr<const Sprite> Find(std::string_view path) const;
  std::size_t Count() const { return sprites_.size(); }

 private:
  std::map<std::string, std::shared_ptr<const Sprite>, std::less<>> sprites_;
};

}  // namespace engine
