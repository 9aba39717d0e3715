#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {
class Rigidbody2D;
}

namespace pellmire {

class BaseBall;

// The target of the freezing skill: a small body that flies about the field
// and bounces off the walls; when the skill acts it stops where it is and
// freezes the balls within its radius, and when the action ends it lets them
// go and flies off in a new direction.
class FreezesTarget : public engine::Component {
 public:
  float radius = 1.19f;  // world units
  float speed = 5;
  std::vector<BaseBall*> freezesBallList;
  engine::Rigidbody2D* rd2d = nullptr;
  bool isRed = false;  // the picture: red while it holds balls, else white

  // Shown at a place and set moving.
  void Show(engine::Vec3 position);
  // Hidden, its balls let go.
  void Hide();
  // A new direction: a whole number of radians from 1 to 360, at its speed.
  void AddSpeed();
  void FreezesBallInTarget();
  void FreezesBall(BaseBall& ball);
  void UnFreezesBall();
  bool Holds(const BaseBall& ball) const;

 protected:
  void Awake() override;
};

}  // namespace pellmire
