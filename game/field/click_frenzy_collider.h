#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {
class Camera2D;
}

namespace pellmire {

class BaseBall;
class TempBallData;

// The tap area over the field while the click-frenzy power-up runs: every tap
// inside the field throws in a ball of the scatter kind where the finger is.
// Such a ball is nobody's: it is not counted, its speed is never corrected, it
// stays put at level changes, and it ends in the field's pool at its first
// brick, which it hits as an extra ball does.
//
// The area is the field's rectangle and listens only while its object is
// active; the power-ups switch it with SetAreaActive.
class ClickFrenzyCollider : public engine::Component {
 public:
  TempBallData* tempBallData = nullptr;  // the scatter kind's record
  // Converts the pointer to the world. Until the camera fitting places the
  // main camera, taps are read on the reference screen the default field
  // corners are laid out on.
  const engine::Camera2D* mainCamera = nullptr;

  // Takes the scatter kind's record.
  void Init();
  // A tap on the area: one more ball, and the tap sound.
  void OnTap();
  // Makes one click-frenzy ball at the pointer.
  BaseBall* CreateExtraBall();

  void SetAreaActive(bool active);
  bool IsAreaActive() const;
  bool Contains(engine::Vec2 world) const;
  // The pointer's position in the world, at depth 0.
  engine::Vec3 PointerWorldPosition() const;

 protected:
  void Awake() override;
  void Update(float dt) override;
};

}  // namespace pellmire
