#include "game/field/laser.h"

#include <algorithm>
#include <cmath>

#include "engine/core/context.h"
#include "engine/core/node.h"
#include "game/field/laser_manager.h"

namespace pellmire {

void Laser::Awake() {
  WantUpdates();
}

double Laser::Now() const {
  return Ctx().Time().Now();
}

void Laser::InitLaser(bool show, engine::Vec2 bodySize, engine::Vec3 p1, engine::Vec3 p2,
                      engine::Vec3 centreScale) {
  centerObjScale = centreScale;
  bgRenderSize = bodySize;
  // Where a running laser is along its old path, from pos1 (0) to pos2 (1).
  const float share = isShow ? ShareAlongPath(CurrentPosition()) : 0;
  const bool towardP2 = !travelling_ || legTo_ == pos2;
  pos1 = p1;
  pos2 = p2;
  const float distance = (p2 - p1).Length();
  // A laser without speed has no leg to travel and stays where it starts.
  durTime = speed > 0 && std::isfinite(distance / speed) ? distance / speed : 0;
  if (!isShow) {
    legFrom_ = pos1;
    GetNode().SetPosition(pos1);
  } else {
    ReplaceOnPath(share, towardP2);
  }
  GetNode().SetActive(show);
  if (show) ShowLaserRoot();
}

float Laser::ShareAlongPath(engine::Vec3 at) const {
  const engine::Vec3 path = pos2 - pos1;
  const float length2 = path.x * path.x + path.y * path.y;
  if (!(length2 > 0)) return 0;
  const float share = ((at.x - pos1.x) * path.x + (at.y - pos1.y) * path.y) / length2;
  return std::clamp(share, 0.0f, 1.0f);
}

void Laser::ReplaceOnPath(float share, bool towardP2) {
  // The field has new edges (a resize): the laser goes on from the same share
  // of the new path, in the same direction, as if it had always travelled
  // there, so it never stands outside the field until its leg ends.
  const engine::Vec3 from = towardP2 ? pos1 : pos2;
  const float done = towardP2 ? share : 1 - share;
  StartLeg(from, towardP2, Now() - static_cast<double>(done) * durTime);
  GetNode().SetPosition(CurrentPosition());
}

void Laser::ShowLaserRoot() {
  if (isShow) return;
  isShow = true;
  travelling_ = false;
  legFrom_ = pos1;
  GetNode().SetPosition(pos1);
  GetNode().SetActive(true);
  MoveLaserToP2();
  ScheduleFire(kFirstShotDelay);
}

void Laser::MoveLaserToP2() {
  StartLeg(CurrentPosition(), true, Now());
}

void Laser::MoveLaserToP1() {
  StartLeg(CurrentPosition(), false, Now());
}

void Laser::StartLeg(engine::Vec3 from, bool towardP2, double startTime) {
  engine::Scheduler& calls = Ctx().Calls();
  if (legCall_ != engine::kNoInvoke) calls.Cancel(legCall_);
  legCall_ = engine::kNoInvoke;
  legFrom_ = from;
  legTo_ = towardP2 ? pos2 : pos1;
  legStart_ = startTime;
  travelling_ = durTime > 0;
  if (!travelling_) return;
  // The next leg starts exactly when this one ends, even when its call runs a
  // frame later: the position is read from the clock, not from the frames.
  const double end = startTime + durTime;
  const engine::Vec3 arrival = legTo_;
  // With the ends 8 units apart at speed 2, a leg takes 4 s. Begun at 10, it ends at 14; if this
  // call runs at 14.02, the next leg still counts from 14 and its own call is set 3.98 s ahead.
  legCall_ = Ctx().Invoke(this, std::max(0.0, end - Now()), [this, towardP2, end, arrival] {
    legCall_ = engine::kNoInvoke;
    StartLeg(arrival, !towardP2, end);
  });
}

engine::Vec3 Laser::CurrentPosition() const {
  if (!travelling_) return legFrom_;
  // Past the leg's end the clamp holds the laser there until the call for the next leg runs.
  const double t = std::clamp((Now() - legStart_) / durTime, 0.0, 1.0);
  return legFrom_ + (legTo_ - legFrom_) * static_cast<float>(t);
}

void Laser::Update(float /*dt*/) {
  GetNode().SetPosition(CurrentPosition());
}

void Laser::ShowLaser() {
  const engine::Vec3 at = CurrentPosition();
  GetNode().SetPosition(at);
  LaserManager& manager = LaserManager::Instance();
  if (pos == LaserPos::Top || pos == LaserPos::Down) {
    manager.Vertical(at);
  } else {
    manager.Horizontal(at);
  }
  laserObjShown = true;
  ++shotCount;
  engine::Scheduler& calls = Ctx().Calls();
  if (fireCall_ != engine::kNoInvoke) calls.Cancel(fireCall_);
  fireCall_ = Ctx().Invoke(this, kBeamShowTime, [this] {
    fireCall_ = engine::kNoInvoke;
    HideLaser();
  });
}

void Laser::HideLaser() {
  laserObjShown = false;
  ScheduleFire(kReloadTime);
}

void Laser::ScheduleFire(double delay) {
  engine::Scheduler& calls = Ctx().Calls();
  if (fireCall_ != engine::kNoInvoke) calls.Cancel(fireCall_);
  fireCall_ = Ctx().Invoke(this, delay, [this] {
    fireCall_ = engine::kNoInvoke;
    ShowLaser();
  });
}

}  // namespace pellmire
