#include "engine/core/scheduler.h"

namespace engine {

InvokeHandle Scheduler::Invoke(const void* owner, double now, double delaySeconds,
                               std::function<void()> fn) {
  const InvokeHandle handle = nextHandle_++;
  const double due = now + (delaySeconds > 0 ? delaySeconds : 0.0);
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
  auto it = calls_.begin();
  while (it != calls_.end() && it->first.first <= now) {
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
