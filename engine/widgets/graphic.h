#pragma once

#include "engine/core/math.h"
#include "engine/widgets/ui_behaviour.h"

namespace engine {

class Renderer;

// What a graphic is drawn with: the renderer, the alpha of the canvas groups
// above it and the game clock (for what blinks or spins).
struct DrawArgs {
  Renderer& renderer;
  float alpha = 1;
  double time = 0;
};

// A widget that draws: a colour, whether it takes the pointer (its rectangle
// is then what a press can hit), and the tint a button above it sets for its
// pressed or disabled look, which multiplies the colour so that code setting
// `color` never fights with it.
class Graphic : public UIBehaviour {
 public:
  Color color{1, 1, 1, 1};
  bool raycastTarget = true;
  Color stateTint{1, 1, 1, 1};

  virtual void DrawGraphic(const DrawArgs& args) = 0;
  // Whether a press at this screen point lands on the graphic.
  virtual bool HitTest(Vec2 screen) const;

 protected:
  Color Tinted(Color base, float alpha) const;
};

}  // namespace engine
