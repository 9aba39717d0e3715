/*
 * Runs value animations from a list of entries, each with a start time, a length and a function
 * that writes the value at a share of the way. Each Tween pass works the share out from the clock
 * instead of summing dt, so uneven frames add no drift. Setters and callbacks may call back into
 * the service, so an ended tween is only marked dead, and Sweep erases it when inPass_ is false.
 * Calls by handle go through Find, which treats a dead entry as gone.
 */
#include "engine/tween/tween_service.h"

#include <algorithm>
#include <cmath>

#include "engine/core/node.h"

namespace engine {

namespace {

// The clock counts whole microseconds; tweens do too, so a tween of 1 s made
// at 0.02 s ends exactly in the frame that reaches 1.02 s.
std::int64_t ToMicros(double seconds) {
  // Rounds to the nearest microsecond, as a float second count can lie just below the intended
  // one: 0.7f is about 0.69999999, which truncation would turn into 699999 instead of 700000.
  return std::llround(seconds * 1e6);
}

// Marks a stretch in which entries must not be erased (a pass, or a callback
// run from Kill); nested stretches keep the outer one's mark.
class PassGuard {
 public:
  explicit PassGuard(bool& flag) : flag_(flag), outer_(flag) { flag_ = true; }
  PassGuard(const PassGuard&) = delete;
  PassGuard& operator=(const PassGuard&) = delete;
  ~PassGuard() { flag_ = outer_; }
  bool Outermost() const { return !outer_; }

 private:
  bool& flag_;
  bool outer_;
};

}  // namespace

TweenHandle TweenService::MoveLocal(Node& node, Vec3 from, Vec3 to, float duration,
                                    TweenOptions options) {
  // The setter keeps a raw pointer, so the node is also the owner: ForgetOwner(node) then stops
  // the tween before it can write through that pointer again.
  Node* target = &node;
  return To<Vec3>(
      target, from, to, duration, [target](const Vec3& v) { target->localPosition = v; },
      std::move(options));
}

TweenHandle TweenService::ScaleLocal(Node& node, Vec3 from, Vec3 to, float duration,
                                     TweenOptions options) {
  Node* target = &node;
  return To<Vec3>(
      target, from, to, duration, [target](const Vec3& v) { target->localScale = v; },
      std::move(options));
}

TweenHandle TweenService::Add(const void* owner, float duration, TweenOptions options,
                              std::function<void(float)> apply) {
  auto entry = std::make_unique<Entry>();
  entry->handle = nextHandle_++;
  entry->owner = owner;
  // A negative delay or duration counts as zero. Made at 2 s with a delay of 0.5 s, a tween gets
  // startMicros 2500000, and passes before that write nothing.
  const std::int64_t now = ToMicros(ctx_->Time().Now());
  entry->startMicros = now + ToMicros(std::max(0.0f, options.delay));
  entry->durationMicros = ToMicros(std::max(0.0f, duration));
  entry->options = std::move(options);
  entry->apply = std::move(apply);
  const TweenHandle handle = entry->handle;
  entries_.push_back(std::move(entry));
  return handle;
}

TweenService::Entry* TweenService::Find(TweenHandle handle) const {
  if (handle == kNoTween) return nullptr;
  for (const auto& entry : entries_) {
    if (entry->handle == handle) return entry->dead ? nullptr : entry.get();
  }
  return nullptr;
}

int TweenService::LoopCount(const Entry& entry) {
  if (entry.options.loop == LoopStyle::Once) return 1;
  if (entry.options.loops == kLoopForever) return kLoopForever;
  return std::max(1, entry.options.loops);
}

// Writes the exact end share without going through Evaluate. A ping-pong of 2 loops ends at share
// 0, one of 3 loops at share 1.
void TweenService::ApplyEnd(Entry& entry) {
  // A ping-pong that ran an even number of legs ends where it started.
  const int loops = LoopCount(entry);
  const bool backAtStart =
      entry.options.loop == LoopStyle::PingPong && loops != kLoopForever && loops % 2 == 0;
  entry.apply(backAtStart ? 0.0f : 1.0f);
}

bool TweenService::Advance(Entry& entry, std::int64_t elapsed) {
  const std::int64_t duration = entry.durationMicros;
  const int loops = LoopCount(entry);
  // A zero duration ends here even when looping forever, which also keeps the divisions below from
  // dividing by zero.
  if (duration <= 0 || (loops != kLoopForever && elapsed >= duration * loops)) {
    ApplyEnd(entry);
    return true;
  }
  // A ping-pong of 1 s legs at 1.25 s is in cycle 1 with share 0.25. The odd cycle runs backwards,
  // so the share becomes 0.75 before easing.
  const std::int64_t cycle = elapsed / duration;
  float share =
      static_cast<float>(static_cast<double>(elapsed % duration) / static_cast<double>(duration));
  if (entry.options.loop == LoopStyle::PingPong && cycle % 2 == 1) share = 1 - share;
  entry.apply(Evaluate(entry.options.ease, share));
  return false;
}

void TweenService::Tween(float /*dt*/) {
  {
    const PassGuard guard(inPass_);
    const std::int64_t now = ToMicros(ctx_->Time().Now());
    // Tweens made by a setter or callback of this pass wait for the next one.
    const std::size_t count = entries_.size();
    for (std::size_t i = 0; i < count; ++i) {
      // Setters may add tweens and so reallocate the vector, but the entry lives on the heap and
      // this reference stays valid.
      Entry& entry = *entries_[i];
      if (entry.dead || entry.paused) continue;
      const std::int64_t elapsed = now - entry.startMicros;
      if (elapsed < 0) continue;
      // The last write may itself have killed the tween or forgotten its owner; the callback must
      // not run then.
      if (!Advance(entry, elapsed) || entry.dead) continue;
      // Marked before the callback, so that inside it the tween already counts as inactive and a
      // Kill of its handle does nothing.
      entry.dead = true;
      const std::function<void()> done = std::move(entry.options.onComplete);
      if (done) done();
    }
  }
  // The guard's scope has closed by now, so this sees the outer mark: a pass nested in another
  // leaves the erasing to the outer one.
  if (!inPass_) Sweep();
}

bool TweenService::Kill(TweenHandle handle, bool complete) {
  Entry* entry = Find(handle);
  if (entry == nullptr) return false;
  // Marking first makes a repeated Kill from the setter or callback return false instead of
  // completing the tween twice. The guard below keeps the entry allocated while those run.
  entry->dead = true;
  if (complete) {
    const PassGuard guard(inPass_);
    ApplyEnd(*entry);
    const std::function<void()> done = std::move(entry->options.onComplete);
    if (done) done();
  }
  if (!inPass_) Sweep();
  return true;
}

int TweenService::KillAll(const void* owner, bool complete) {
  // Handles are gathered first because Kill may erase entries and callbacks may add some. Tweens
  // added meanwhile survive, and one already ended by another's callback is not counted.
  std::vector<TweenHandle> handles;
  for (const auto& entry : entries_) {
    if (!entry->dead && entry->owner == owner) handles.push_back(entry->handle);
  }
  int killed = 0;
  for (const TweenHandle handle : handles) {
    if (Kill(handle, complete)) ++killed;
  }
  return killed;
}

bool TweenService::Pause(TweenHandle handle) {
  Entry* entry = Find(handle);
  if (entry == nullptr) return false;
  // A second Pause keeps the first pause time; otherwise Resume would leave out part of the wait.
  if (!entry->paused) {
    entry->paused = true;
    entry->pausedAtMicros = ToMicros(ctx_->Time().Now());
  }
  return true;
}

bool TweenService::Resume(TweenHandle handle) {
  Entry* entry = Find(handle);
  if (entry == nullptr) return false;
  if (entry->paused) {
    entry->paused = false;
    // Moves the start by the time spent paused. Started at 1 s, paused at 1.4 s and resumed at 2
    // s, the tween now starts at 1.6 s and still has 0.4 s behind it. A delay not yet over is held
    // up in the same way.
    entry->startMicros += ToMicros(ctx_->Time().Now()) - entry->pausedAtMicros;
  }
  return true;
}

bool TweenService::IsActive(TweenHandle handle) const {
  return Find(handle) != nullptr;
}

bool TweenService::IsPaused(TweenHandle handle) const {
  const Entry* entry = Find(handle);
  return entry != nullptr && entry->paused;
}

std::size_t TweenService::ActiveCount() const {
  return static_cast<std::size_t>(std::count_if(entries_.begin(), entries_.end(),
                                                [](const auto& entry) { return !entry->dead; }));
}

void TweenService::WatchOwner(const void* owner, const void* watcher,
                              std::function<void()> onDestroyed) {
  if (owner == nullptr || !onDestroyed) return;
  watches_.push_back(Watch{owner, watcher, std::move(onDestroyed)});
}

void TweenService::UnwatchOwner(const void* watcher) {
  std::erase_if(watches_, [watcher](const Watch& w) { return w.watcher == watcher; });
}

void TweenService::ForgetOwner(const void* owner) {
  // The owner is on its way out: its tweens stop without another write.
  for (auto& entry : entries_) {
    if (entry->owner == owner) entry->dead = true;
  }
  // Matching watches leave the list before any is called, so a callback may add or remove watches
  // without upsetting the loop. Each runs at most once.
  std::vector<Watch> fired;
  for (auto it = watches_.begin(); it != watches_.end();) {
    if (it->owner == owner) {
      fired.push_back(std::move(*it));
      it = watches_.erase(it);
    } else {
      ++it;
    }
  }
  for (const Watch& watch : fired)
    watch.onDestroyed();
  if (!inPass_) Sweep();
}

void TweenService::Sweep() {
  std::erase_if(entries_, [](const std::unique_ptr<Entry>& entry) { return entry->dead; });
}

}  // namespace engine
