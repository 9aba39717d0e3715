#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/context.h"
#include "engine/core/frame_system.h"
#include "engine/core/math.h"
#include "engine/tween/easing.h"

namespace engine {

class Node;

using TweenHandle = std::uint64_t;
inline constexpr TweenHandle kNoTween = 0;

// How a tween goes on after reaching its end value: not at all, again from
// the start, or back the way it came (each leg of a ping-pong is one loop).
enum class LoopStyle { Once, Loop, PingPong };
inline constexpr int kLoopForever = -1;

struct TweenOptions {
  Ease ease = Ease::Linear;
  LoopStyle loop = LoopStyle::Once;
  int loops = kLoopForever;  // Loop / PingPong only: how many runs, or forever
  float delay = 0;           // seconds of game clock before the tween moves
  std::function<void()> onComplete;
};

// Value animations on the game clock, advanced in the frame's tween phase
// (after Update / LateUpdate, before drawing). A tween writes its value
// through a setter, so it can drive a node's position or scale, a widget's
// colour or anything else. Every tween may name an owner (the node or
// component its setter touches): when the owner is destroyed the tween stops
// at once and neither its setter nor its completion callback runs again.
//
// Values follow the clock exactly: a tween made at time t0 with delay d and
// duration D shows, in every frame that ends at time t, the value at
// (t - t0 - d) / D of the way, and its end value (then its callback) in the
// first frame at or past t0 + d + D.
class TweenService : public Service {
 public:
  explicit TweenService(Context& ctx) : ctx_(&ctx) {}
  TweenService(const TweenService&) = delete;
  TweenService& operator=(const TweenService&) = delete;

  static TweenService& Of(Context& ctx) { return ctx.GetService<TweenService>(); }

  // Animates from -> to over duration seconds. T: float, Vec2, Vec3 or Color.
  template <class T>
  TweenHandle To(const void* owner, T from, T to, float duration,
                 std::type_identity_t<std::function<void(const T&)>> setter,
                 TweenOptions options = {});

  // The common cases: a node's local position and its scale.
  TweenHandle MoveLocal(Node& node, Vec3 from, Vec3 to, float duration, TweenOptions options = {});
  TweenHandle ScaleLocal(Node& node, Vec3 from, Vec3 to, float duration, TweenOptions options = {});

  // Stops a tween. With complete, it first jumps to its end value and runs its
  // callback. False when the tween is not running (finished or killed).
  bool Kill(TweenHandle handle, bool complete = false);
  // Stops every tween of owner; returns how many.
  int KillAll(const void* owner, bool complete = false);
  // A paused tween holds its value; resuming continues where it stopped.
  bool Pause(TweenHandle handle);
  bool Resume(TweenHandle handle);

  bool IsActive(TweenHandle handle) const;  // running, waiting out its delay, or paused
  bool IsPaused(TweenHandle handle) const;
  std::size_t ActiveCount() const;

  // Calls onDestroyed (once) when owner is destroyed; watcher names the watch
  // for UnwatchOwner. Leaf animation steps use it to forget a dead target.
  void WatchOwner(const void* owner, const void* watcher, std::function<void()> onDestroyed);
  void UnwatchOwner(const void* watcher);

  void Tween(float dt) override;
  void ForgetOwner(const void* owner) override;

 private:
  struct Entry {
    TweenHandle handle = kNoTween;
    const void* owner = nullptr;
    std::int64_t startMicros = 0;  // clock time at which the value leaves `from`
    std::int64_t durationMicros = 0;
    TweenOptions options;
    std::function<void(float)> apply;  // writes the value at an eased share
    bool paused = false;
    std::int64_t pausedAtMicros = 0;
    bool dead = false;
  };
  struct Watch {
    const void* owner;
    const void* watcher;
    std::function<void()> onDestroyed;
  };

  TweenHandle Add(const void* owner, float duration, TweenOptions options,
                  std::function<void(float)> apply);
  Entry* Find(TweenHandle handle) const;
  static int LoopCount(const Entry& entry);
  // Applies the value after `elapsed` microseconds; true when the tween has ended.
  static bool Advance(Entry& entry, std::int64_t elapsed);
  static void ApplyEnd(Entry& entry);
  void Sweep();

  Context* ctx_;
  std::vector<std::unique_ptr<Entry>> entries_;
  std::vector<Watch> watches_;
  TweenHandle nextHandle_ = 1;
  bool inPass_ = false;
};

namespace tween_detail {
inline float Lerp(float a, float b, float k) {
  return a + (b - a) * k;
}
inline Vec2 Lerp(Vec2 a, Vec2 b, float k) {
  return {Lerp(a.x, b.x, k), Lerp(a.y, b.y, k)};
}
inline Vec3 Lerp(Vec3 a, Vec3 b, float k) {
  return {Lerp(a.x, b.x, k), Lerp(a.y, b.y, k), Lerp(a.z, b.z, k)};
}
inline Color Lerp(Color a, Color b, float k) {
  return {Lerp(a.r, b.r, k), Lerp(a.g, b.g, k), Lerp(a.b, b.b, k), Lerp(a.a, b.a, k)};
}
}  // namespace tween_detail

template <class T>
TweenHandle TweenService::To(const void* owner, T from, T to, float duration,
                             std::type_identity_t<std::function<void(const T&)>> setter,
                             TweenOptions options) {
  static_assert(std::is_same_v<T, float> || std::is_same_v<T, Vec2> || std::is_same_v<T, Vec3> ||
                    std::is_same_v<T, Color>,
                "tweens animate float, Vec2, Vec3 or Color");
  if (!setter) return kNoTween;
  return Add(owner, duration, std::move(options), [from, to, set = std::move(setter)](float k) {
    set(tween_detail::Lerp(from, to, k));
  });
}

}  // namespace engine
