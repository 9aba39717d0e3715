/*
 * Turns node activity and the enabled flag into paired lifecycle hooks. enableDelivered_ records
 * that OnEnable has gone out, so neither it nor OnDisable is repeated. The same flag decides,
 * through SyncUpdateListing, whether the context lists the component for updates. Start goes
 * through the context's queue and comes back as RunStart.
 */
#include "engine/core/component.h"

#include "engine/core/context.h"
#include "engine/core/node.h"

namespace engine {

Context& Component::Ctx() const {
  return node_->Ctx();
}

bool Component::IsActiveAndEnabled() const {
  return enabled_ && !destroyed_ && node_->ActiveInHierarchy();
}

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  Ctx().NoteLivenessChange();
  if (!node_->ActiveInHierarchy()) return;
  if (enabled) {
    Activate();
  } else if (enableDelivered_) {
    enableDelivered_ = false;
    SyncUpdateListing();
    OnDisable();
  }
}

void Component::SyncUpdateListing() {
  // Only components that take part in the frame are walked by it: a parked
  // pool object or a hidden brick costs the frame nothing.
  const bool wanted = wantsUpdates_ && enableDelivered_ && !destroyed_;
  if (wanted == listedForUpdates_) return;
  listedForUpdates_ = wanted;
  if (wanted) {
    Ctx().RegisterUpdates(*this);
  } else {
    Ctx().UnregisterUpdates(*this);
  }
}

void Component::WantUpdates() {
  if (wantsUpdates_) return;
  wantsUpdates_ = true;
  SyncUpdateListing();
}

void Component::Activate() {
  if (destroyed_) return;
  if (!awoken_) {
    awoken_ = true;
    Awake();
  }
  // Awake may have disabled the component or its node, or enabled it through a nested call, so the
  // state is read again.
  if (!enabled_ || enableDelivered_ || !node_->ActiveInHierarchy()) return;
  enableDelivered_ = true;
  SyncUpdateListing();
  OnEnable();
  if (!started_ && !startQueued_) {
    startQueued_ = true;
    Ctx().QueueStart(*this);
  }
}

void Component::Deactivate() {
  if (!enableDelivered_) return;
  enableDelivered_ = false;
  SyncUpdateListing();
  OnDisable();
}

void Component::RunStart() {
  // Cleared even when Start can't run now: a component disabled while queued is then queued again
  // by its next Activate.
  startQueued_ = false;
  if (started_ || !IsActiveAndEnabled()) return;
  started_ = true;
  Start();
}

}  // namespace engine
