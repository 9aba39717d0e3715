#include "engine/core/scheduler.h"

#include <cmath>

namespace engine {

namespace {
// Far beyond any game clock, yet far from overflow when added to one: a call
// this late (an infinite delay, say) simply never comes due.
constexpr std::int64_t kNeverMicros = std::int64_t{1} << 60;
}  // namespace

Scheduler::Micros Scheduler::ToMicros(double seconds) {
  if (!(seconds > 0)) return 0;  // negative, zero and NaN alike
  if (seconds >= static_cast<double>(kNeverMicros) / 1e6) return kNeverMicros;
  return std::llround(seconds * 1e6);
}

InvokeHandle Scheduler::Invoke(const void* owner, double now, double delaySeconds,
                               std::function<void()> fn) {
  const InvokeHandle handle = nextHandle_++;
  const Micros due = ToMicros(now) + ToMicros(delaySeconds);
  calls_.emplace(Key{due, handle}, Call{owner, std::move(fn)});
  dueByHandle_.emplace(handle, due);
  return handle;
}

bool Scheduler::Cancel(InvokeHandle handle) {
  const auto found = dueByHandle_.find(handle);
  if (found == dueByHandle_.end()) return false;
  calls_.erase(Key{found->second, handle});
  dueByHandle_.erase(found);
  return true;
}

int Scheduler::CancelAll(const void* owner) {
  int dropped = 0;
  for (auto it = calls_.begin(); it != calls_.end();) {
    if (it->second.owner == owner) {
      dueByHandle_.erase(it->first.second);
      it = calls_.erase(it);
      ++dropped;
    } else {
      ++it;
    }
  }
  return dropped;
}

bool Scheduler::HasPending(const void* owner) const {
  for (const auto& [key, call] : calls_) {
    if (call.owner == owner) return true;
  }
  return false;
}

void Scheduler::RunDue(double now) {
  // Handles grow monotonically, so "scheduled before this pass" is a handle bound.
  const InvokeHandle passLimit = nextHandle_;
  const Micros nowMicros = ToMicros(now);
  auto it = calls_.begin();
  while (it != calls_.end() && it->first.first <= nowMicros) {
    if (it->first.second >= passLimit) {
      ++it;
      continue;
    }
    const Key key = it->first;
    std::function<void()> fn = std::move(it->second.fn);
    calls_.erase(it);
    dueByHandle_.erase(key.second);
    fn();
    // The call may have scheduled or cancelled anything: find our place again.
    it = calls_.upper_bound(key);
  }
}

}  // namespace engine
