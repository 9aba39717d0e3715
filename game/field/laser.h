#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/scheduler.h"

namespace pellmire {

// The edge a laser travels on.
enum class LaserPos { Top, Down, Left, Right };

// One edge laser: once started it shuttles along its edge for ever and fires
// across the field every 1.6 s, the first time 1.5 s after it started,
// wherever it is at that moment. A Top or Down laser fires a vertical beam, a
// Left or Right laser a horizontal one (LaserManager applies the shot).
//
// What it draws is plain state for the drawing code: the node's position, the
// body's size, the centre piece's scale and the beam (shown 0.1 s per shot,
// from the laser along beamDirection for beamLength).
//
// The travel is our own: each leg is a delayed call at its end plus a position
// computed from the game clock, written to the node every frame (Update). The
// position is a function of time alone, so a shot taken by a delayed call
// before this frame's Update still aims where the laser truly is, and the legs
// never drift however the frames fall.
class Laser : public engine::Component {
 public:
  static constexpr float kDefaultSpeed = 2.0f;
  static constexpr double kFirstShotDelay = 1.5;
  static constexpr double kBeamShowTime = 0.1;
  static constexpr double kReloadTime = 1.5;

  LaserPos pos = LaserPos::Top;
  // The beam picture (laserObj): shown for 0.1 s at each shot.
  bool laserObjShown = false;
  engine::Vec2 beamDirection{0, -1};
  float beamLength = 0;
  // The body picture's drawn size (bgRender) and the centre piece's scale (centerObj).
  engine::Vec2 bgRenderSize{};
  engine::Vec3 centerObjScale{1, 1, 1};
  // The two ends of the path and the travel.
  engine::Vec3 pos1{};
  engine::Vec3 pos2{};
  float speed = kDefaultSpeed;  // world units per second
  float durTime = 0;            // seconds per leg
  bool isShow = false;          // started
  int shotCount = 0;            // shots fired, for the report and the tests

  void InitLaser(bool show, engine::Vec2 bodySize, engine::Vec3 p1, engine::Vec3 p2,
                 engine::Vec3 centreScale);
  // Starts the laser once: at pos1, travelling to pos2, first shot 1.5 s later.
  void ShowLaserRoot();
  // Travel to that end over durTime from where the laser is now, then back.
  void MoveLaserToP2();
  void MoveLaserToP1();
  // One shot, then the beam shows for 0.1 s.
  void ShowLaser();
  // Hides the beam; the next shot comes 1.5 s later.
  void HideLaser();

  // Where the laser is on its path at this moment of the game clock.
  engine::Vec3 CurrentPosition() const;

 protected:
  void Awake() override;
  void Update(float dt) override;

 private:
  void StartLeg(engine::Vec3 from, bool towardP2, double startTime);
  // How far `at` lies along the path from pos1 (0) to pos2 (1).
  float ShareAlongPath(engine::Vec3 at) const;
  // Puts a running laser at that share of a new path, travelling on.
  void ReplaceOnPath(float share, bool towardP2);
  void ScheduleFire(double delay);
  double Now() const;

  // The leg being travelled: from, to, and when it began.
  engine::Vec3 legFrom_{};
  engine::Vec3 legTo_{};
  double legStart_ = 0;
  bool travelling_ = false;
  engine::InvokeHandle legCall_ = engine::kNoInvoke;
  engine::InvokeHandle fireCall_ = engine::kNoInvoke;
};

}  // namespace pellmire
