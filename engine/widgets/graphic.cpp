/*
 * Tests presses against the widget's screen rectangle and multiplies its colour by the state tint
 * and group alpha.
 */
#include "engine/widgets/graphic.h"

#include "engine/widgets/rect_transform.h"

namespace engine {

bool Graphic::HitTest(Vec2 screen) const {
  return GetRect().ScreenRect().Contains(screen);
}

Color Graphic::Tinted(Color base, float alpha) const {
  return {base.r * stateTint.r, base.g * stateTint.g, base.b * stateTint.b,
          base.a * stateTint.a * alpha};
}

}  // namespace engine
