#pragma once

namespace engine {

// A long-lived engine service owned by a context (physics world, renderer,
// audio, tweens). Services that take part in the frame override the hooks they
// need; the context calls them in the frame order.
class Service {
 public:
  virtual ~Service() = default;
  virtual void PollInput() {}
  virtual void FixedStep(double /*dt*/) {}
  virtual void Tween(float /*dt*/) {}
  virtual void Draw() {}
  // A node or component is being destroyed: drop whatever refers to it
  // (tweens driving it, watches on it) without touching it.
  virtual void ForgetOwner(const void* /*owner*/) {}
};

}  // namespace engine
