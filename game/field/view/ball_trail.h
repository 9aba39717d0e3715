#pragma once

#include <array>
#include <cstddef>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace pellmire {

class BaseBall;

// The last few positions of a ball, newest last, in a fixed ring: recording
// never allocates and never grows past its capacity, however long the ball
// flies.
class TrailRing {
 public:
  static constexpr std::size_t kCapacity = 12;

  void Push(engine::Vec2 point) {
    points_[(start_ + count_) % kCapacity] = point;
    if (count_ < kCapacity) {
      ++count_;
    } else {
      start_ = (start_ + 1) % kCapacity;
    }
  }
  void Clear() { start_ = count_ = 0; }
  std::size_t Size() const { return count_; }
  bool Empty() const { return count_ == 0; }
  static constexpr std::size_t Capacity() { return kCapacity; }
  // 0 is the oldest point kept, Size() - 1 the newest.
  engine::Vec2 operator[](std::size_t i) const { return points_[(start_ + i) % kCapacity]; }
  engine::Vec2 Newest() const { return (*this)[count_ - 1]; }

 private:
  std::array<engine::Vec2, kCapacity> points_{};
  std::size_t start_ = 0;
  std::size_t count_ = 0;
};

// Records where its ball has been, late in every frame while the ball's trail
// is shown, for the field's drawing; in a run that will never draw (see
// engine::DrawSchedule) it records nothing. A ball moved by code (placed on a new
// level, or taken from the pool) starts a fresh trail instead of drawing a
// streak across the field.
class BallTrail : public engine::Component {
 public:
  const TrailRing& Points() const { return ring_; }
  const BaseBall* Ball() const { return ball_; }

 protected:
  void Awake() override;
  void OnEnable() override { ring_.Clear(); }
  void LateUpdate(float dt) override;

 private:
  TrailRing ring_;
  BaseBall* ball_ = nullptr;
};

}  // namespace pellmire
