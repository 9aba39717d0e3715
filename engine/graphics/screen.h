#pragma once

#include "engine/core/frame_system.h"
#include "engine/graphics/rect.h"

namespace engine {

class Context;

// The screen the engine assumes until it is told the real one: a portrait
// phone. Cameras, canvases and measuring renderers start from it; the game
// passes its own reference size where its look depends on one.
inline constexpr PixelSize kDefaultScreenSize{1080, 1920};

// The size of what the game is drawn on, in pixels: the window's drawable
// area, or in a headless run the picture a screenshot would be. The app sets
// it at start and on every resize; camera fitting reads it.
class Screen : public Service {
 public:
  // The portrait reference screen until the app says otherwise.
  static constexpr PixelSize kDefaultSize = kDefaultScreenSize;

  explicit Screen(Context& /*ctx*/) {}

  PixelSize Size() const { return size_; }
  int Width() const { return size_.width; }
  int Height() const { return size_.height; }
  void SetSize(PixelSize size) { size_ = size; }

 private:
  PixelSize size_ = kDefaultSize;
};

}  // namespace engine
