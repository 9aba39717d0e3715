#pragma once

#include "engine/core/frame_system.h"
#include "engine/graphics/rect.h"

namespace engine {

class Context;

// The size of what the game is drawn on, in pixels: the window's drawable
// area, or in a headless run the picture a screenshot would be. The app sets
// it at start and on every resize; camera fitting reads it.
class Screen : public Service {
 public:
  // The portrait reference screen until the app says otherwise.
  static constexpr PixelSize kDefaultSize{1080, 1920};

  explicit Screen(Context& /*ctx*/) {}

  PixelSize Size() const { return size_; }
  int Width() const { return size_.width; }
  int Height() const { return size_.height; }
  void SetSize(PixelSize size) { size_ = size; }

 private:
  PixelSize size_ = kDefaultSize;
};

}  // namespace engine
