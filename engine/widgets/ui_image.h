#pragma once

#include <memory>
#include <optional>

#include "engine/widgets/graphic.h"
#include "engine/widgets/sprite.h"

namespace engine {

// A picture or a plain (rounded) panel. Without a sprite it fills its
// rectangle with its colour, or a vertical gradient down to gradientBottom.
// Filled, it shows only `fillAmount` of itself: from one edge (price bars)
// or swept round its centre (cooldowns).
class UIImage : public Graphic {
 public:
  enum class Type { Simple, Filled };
  enum class FillMethod { Horizontal, Vertical, Radial360 };
  // Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top. Radial360: the
  // sweep starts at 0 bottom, 1 right, 2 top, 3 left.
  std::shared_ptr<const Sprite> sprite;
  Type type = Type::Simple;
  FillMethod fillMethod = FillMethod::Horizontal;
  int fillOrigin = 0;
  float fillAmount = 1;
  bool fillClockwise = true;

  float cornerRadius = 0;  // canvas units
  std::optional<Color> gradientBottom;
  float outlineWidth = 0;  // canvas units
  Color outlineColor{0, 0, 0, 1};

  void DrawGraphic(const DrawArgs& args) override;
  // Everything but the colour: the same picture drawn the same way.
  void CopyLookFrom(const UIImage& other);
  // Sizes the rectangle to the sprite's own size.
  void SetNativeSize();

  // The filled part of a screen rectangle for the edge fills.
  static Rect FilledPart(const engine::Rect& screen, FillMethod method, int origin, float amount);

 private:
  void DrawBody(Renderer& renderer, const engine::Rect& screen, Color tint, float radius,
                float alpha) const;
  void DrawRadial(Renderer& renderer, const engine::Rect& screen, Color tint, float radius) const;
};

}  // namespace engine
