#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace pellmire {

// The splash of a plasma ball: a trigger circle that grows from nothing to its
// full radius in half a second, damaging each brick it newly reaches once, and
// then goes back to the pool.
class PlasmaBall : public engine::Component {
 public:
  static constexpr float kGrowSeconds = 0.5f;

  float radius = 0;
  engine::Vec2 pictureSize{};
  float elapsed = 0;
  bool pooled = false;

  void Init(float fullRadius, engine::Vec2 size);

 protected:
  void Awake() override { WantUpdates(); }
  void Update(float dt) override;

 private:
  void ApplyScale(float scale);
  bool growing_ = false;
};

}  // namespace pellmire
