#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {
class Rigidbody2D;
}

namespace pellmire {

class TempBallData;

// A ball that has hurt no brick for this long while bricks stand is taken for
// one caught in a closed orbit (see TurnIfTrapped).
inline constexpr double kTrappedBallSeconds = 20;
// The turn given to such a ball, either way, in degrees.
inline constexpr float kTrappedTurnMinDegrees = 5;
inline constexpr float kTrappedTurnMaxDegrees = 20;

// One ball on the field: a main ball, an extra ball of a scatter ball, a
// click-frenzy ball or the snow ball. All balls of a kind share the kind's
// live record, so an upgrade reaches every one of them at once.
class BaseBall : public engine::Component {
 public:
  bool trail = true;                      // the ball has a trail to show
  bool trailVisible = false;              // the trail is drawn now
  engine::Node* cannonTrigger = nullptr;  // active only on a cannon ball
  TempBallData* tempBallData = nullptr;
  engine::Vec2 startSpeed{};
  engine::Rigidbody2D* rb = nullptr;
  bool isClickFrenzyBall = false;
  bool isExtraBall = false;
  BaseBall* parentBall = nullptr;
  std::vector<BaseBall*> extraBallList;
  bool usesExtraBallPicture = false;  // extra and click-frenzy balls look alike
  bool pooled = false;                // parked in the field pool
  // Game clock of the last damage this ball dealt to a brick, or of its launch:
  // the speed check turns a ball that has gone too long without one. A double,
  // as the clock is: a float would blur whole seconds after some weeks of play.
  double lastBrickHitTime = 0;

  void Init(TempBallData* data);
  void CheckSpeed();
  void CorrectSpeed();
  void FreezesBall(bool freeze);
  void DeleteExtraBall(BaseBall* ball);
  void UpdateTrail();

  // A brick was hit by this extra or click-frenzy ball: it leaves the field.
  void EndAtBrick();

  // The ball dealt damage to a brick now. A plain store: it runs on every hit.
  void NoteBrickHit();
  // A ball that has hurt no brick for kTrappedBallSeconds may be caught in a
  // closed orbit of walls and bumps: it is turned by a small random angle at
  // its speed, and given as long again. True when it was turned.
  bool TurnIfTrapped(double now);

  engine::Vec2 Velocity() const;
  void SetVelocity(engine::Vec2 velocity);

  void OnCollisionEnter2D(engine::Node& other) override;

 protected:
  void Awake() override;

 private:
  void OnWall();
  void SpawnExtraBall();
};

}  // namespace pellmire
