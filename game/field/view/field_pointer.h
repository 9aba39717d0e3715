#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace pellmire {

class Brick;
class ButtonPress;

// Brings the pointer to the bricks. Each frame it takes the pointer's events
// (screen pixels), turns them into world points through the game camera and
// finds the standing brick whose box holds the point. That brick's press
// control gets the press, the exit when the pointer slides off it, and the
// release; the control taps the brick on the press and tells it once per
// frame while it is held. A press on empty field reaches nothing.
class FieldPointer : public engine::Component {
 public:
  // The standing brick whose box holds a world point, or null.
  static Brick* BrickAt(engine::Vec2 world);

  // The brick held now, if any.
  Brick* PressedBrick() const { return pressed_; }

 protected:
  void Awake() override { WantUpdates(); }
  void Update(float dt) override;
  void OnDisable() override;

 private:
  void Forget();

  Brick* pressed_ = nullptr;
  ButtonPress* control_ = nullptr;
  bool inside_ = false;
};

}  // namespace pellmire
