#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <unordered_map>
#include <utility>

namespace engine {

using InvokeHandle = std::uint64_t;
inline constexpr InvokeHandle kNoInvoke = 0;

// Delayed calls on the game clock. The game has no per-frame rule loop: every
// timer is a chain of these. Calls run in due-time order, and in the order they
// were scheduled when due at the same time. A call scheduled while due calls
// are running waits at least until the next pass, so a zero-delay chain can
// never spin inside one frame. Due times are kept in whole microseconds, the
// unit of the game clock: a timer that re-arms itself every 0.1 s fires every
// fifth 0.02 s frame, never a frame late because 0.2 + 0.1 > 0.3 in doubles.
class Scheduler {
 public:
  // Schedules fn to run `delaySeconds` after `now`. owner may be null; it only
  // serves CancelAll.
  InvokeHandle Invoke(const void* owner, double now, double delaySeconds, std::function<void()> fn);

  // Cancels one pending call; false when it already ran or was cancelled.
  bool Cancel(InvokeHandle handle);

  // Cancels every pending call of owner; returns how many were dropped.
  int CancelAll(const void* owner);

  bool IsPending(InvokeHandle handle) const { return dueByHandle_.contains(handle); }
  bool HasPending(const void* owner) const;
  std::size_t PendingCount() const { return calls_.size(); }

  // Runs every call due at or before now that was scheduled before this pass began.
  void RunDue(double now);

 private:
  struct Call {
    const void* owner;
    std::function<void()> fn;
  };
  using Micros = std::int64_t;
  using Key = std::pair<Micros, InvokeHandle>;

  static Micros ToMicros(double seconds);

  std::map<Key, Call> calls_;
  std::unordered_map<InvokeHandle, Micros> dueByHandle_;
  InvokeHandle nextHandle_ = 1;
};

}  // namespace engine
