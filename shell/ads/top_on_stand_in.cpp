/*
 * Simulates an ad network: loads take a fixed time, shows use up the loaded ad, and the results go
 * out as delayed events to the subscribed listeners. A placement moves from the loading set to the
 * ready set and leaves that when shown. A rewarded show takes its outcome from the script, from
 * the sponsor player when there is no script, or else is granted. Post is the one way out for
 * placement events, so a caller's own state is settled before its listener hears of the result.
 */
#include "shell/ads/top_on_stand_in.h"

#include <spdlog/spdlog.h>

#include <algorithm>

namespace pellmire {

namespace {

template <class Listeners>
bool Subscribed(const Listeners& listeners, const void* owner) {
  return std::any_of(listeners.begin(), listeners.end(),
                     [owner](const auto& entry) { return entry.first == owner; });
}

}  // namespace

void TopOnStandIn::GetUserLocation(std::function<void(bool inEu)> listener) {
  Ctx().Invoke(this, 0, [this, listener = std::move(listener)] { listener(userInEu); });
}

void TopOnStandIn::InitSdk(std::string /*appId*/, std::string /*appKey*/,
                           std::function<void(bool ok, std::string_view message)> listener) {
  // Counted at once, while initialized_ turns true only when the delayed call runs, just before
  // the listener is told.
  ++initRequests;
  // The ids are the build's own and are never logged.
  Ctx().Invoke(this, 0, [this, listener = std::move(listener)] {
    initialized_ = true;
    if (listener) listener(true, "stand-in network ready");
  });
}

void TopOnStandIn::LoadRewardVideo(const std::string& placementId,
                                   const std::map<std::string, std::string>& /*options*/) {
  // A placement is in at most one of the two sets. A second request one second after the first is
  // ignored without events, and a single ad is ready at two seconds.
  if (readyVideos_.contains(placementId) || loadingVideos_.contains(placementId)) return;
  loadingVideos_.insert(placementId);
  Post(RewardVideoEvent::SourceAttempt, placementId);
  Ctx().Invoke(this, kLoadSeconds, [this, placementId] {
    loadingVideos_.erase(placementId);
    readyVideos_.insert(placementId);
    Post(RewardVideoEvent::SourceFilled, placementId);
    Post(RewardVideoEvent::Loaded, placementId);
  });
}

bool TopOnStandIn::HasRewardVideoReady(const std::string& placementId) {
  // With no ad loaded the script is left untouched, so asking too early does not use up an answer.
  if (!readyVideos_.contains(placementId)) return false;
  // A "notready" answer takes the loaded ad away, as an expired fill would.
  if (!script_.empty() && script_.front() == AdOutcome::NotReady) {
    PopOutcome();
    ++outcomeCounts[static_cast<std::size_t>(AdOutcome::NotReady)];
    readyVideos_.erase(placementId);
    return false;
  }
  return true;
}

// With the script Skip, Grant, the first call leaves Grant, and later calls keep it.
void TopOnStandIn::PopOutcome() {
  // The last entry answers every request after it, so that "skip" alone
  // means a player who never watches to the end.
  if (script_.size() > 1) script_.pop_front();
}

AdOutcome TopOnStandIn::NextOutcome() {
  if (script_.empty()) return AdOutcome::Grant;
  const AdOutcome outcome = script_.front();
  PopOutcome();
  return outcome;
}

void TopOnStandIn::ShowRewardVideo(const std::string& placementId) {
  // The ad is spent before the outcome is known, so a failed or skipped show also needs a new
  // load. A show without an ad fails here and takes nothing from the script.
  if (!readyVideos_.erase(placementId)) {
    Post(RewardVideoEvent::PlayFailed, placementId);
    return;
  }
  // A script wins over the window, so scripted runs do not wait for a player.
  if (script_.empty() && sponsorPlayer) {
    PlayInWindow(placementId);
    return;
  }
  AdOutcome outcome = NextOutcome();
  // A show asked for without a readiness question still meets its "notready".
  if (outcome == AdOutcome::NotReady) {
    ++outcomeCounts[static_cast<std::size_t>(outcome)];
    Post(RewardVideoEvent::PlayFailed, placementId);
    return;
  }
  Play(placementId, outcome);
}

// Counts the outcome when the show starts and posts its whole sequence of events up front.
void TopOnStandIn::Play(const std::string& placementId, AdOutcome outcome) {
  ++outcomeCounts[static_cast<std::size_t>(outcome)];
  spdlog::debug("stand-in ad network plays \"{}\"", AdOutcomeName(outcome));
  switch (outcome) {
    case AdOutcome::Grant:
    case AdOutcome::Double:
      Post(RewardVideoEvent::PlayStart, placementId);
      // The end, the reward and the close share one delay, so their order rests on the engine
      // running equal delays in the order they were booked.
      Post(RewardVideoEvent::PlayEnd, placementId, kPlaySeconds);
      Post(RewardVideoEvent::Reward, placementId, kPlaySeconds);
      // The second reward event checks that the listener grants only once.
      if (outcome == AdOutcome::Double) Post(RewardVideoEvent::Reward, placementId, kPlaySeconds);
      Post(RewardVideoEvent::Closed, placementId, kPlaySeconds);
      break;
    case AdOutcome::Skip:
      Post(RewardVideoEvent::PlayStart, placementId);
      Post(RewardVideoEvent::Closed, placementId, kPlaySeconds);
      break;
    case AdOutcome::Fail:
      Post(RewardVideoEvent::PlayFailed, placementId, kPlaySeconds);
      break;
    // No event follows the start, so a listener waiting for a reward or a close keeps waiting.
    case AdOutcome::Hang:
      Post(RewardVideoEvent::PlayStart, placementId);
      break;
    // ShowRewardVideo has already dealt with this outcome, so there is nothing to post.
    case AdOutcome::NotReady:
      break;
  }
}

// The result is known only when the player closes the screen, so the outcome is counted in the
// callback and its events need no play delay.
void TopOnStandIn::PlayInWindow(const std::string& placementId) {
  Post(RewardVideoEvent::PlayStart, placementId);
  sponsorPlayer([this, placementId](bool watchedToEnd) {
    const AdOutcome outcome = watchedToEnd ? AdOutcome::Grant : AdOutcome::Skip;
    ++outcomeCounts[static_cast<std::size_t>(outcome)];
    if (watchedToEnd) {
      Post(RewardVideoEvent::PlayEnd, placementId);
      Post(RewardVideoEvent::Reward, placementId);
    }
    Post(RewardVideoEvent::Closed, placementId);
  });
}

void TopOnStandIn::LoadInter(const std::string& placementId,
                             const std::map<std::string, std::string>& options) {
  // Kept even when the load is then ignored, so LastInterLoadOptions tells what the latest request
  // asked for.
  interOptions_ = options;
  if (readyInters_.contains(placementId) || loadingInters_.contains(placementId)) return;
  loadingInters_.insert(placementId);
  Post(InterEvent::SourceAttempt, placementId);
  Ctx().Invoke(this, kLoadSeconds, [this, placementId] {
    loadingInters_.erase(placementId);
    readyInters_.insert(placementId);
    Post(InterEvent::SourceFilled, placementId);
    Post(InterEvent::Loaded, placementId);
  });
}

void TopOnStandIn::ShowInter(const std::string& placementId) {
  if (!readyInters_.erase(placementId)) {
    Post(InterEvent::ShowFailed, placementId);
    return;
  }
  // Interstitials have no script: a ready one shows and closes a second later, and the next needs
  // a new load.
  Post(InterEvent::Show, placementId);
  Post(InterEvent::Close, placementId, kPlaySeconds);
}

void TopOnStandIn::AddRewardVideoListener(const void* owner, RewardVideoListener listener) {
  // Nothing checks for duplicates: an owner added twice hears each event twice, and
  // RemoveListeners drops both entries.
  videoListeners_.emplace_back(owner, std::move(listener));
}

void TopOnStandIn::AddInterListener(const void* owner, InterListener listener) {
  interListeners_.emplace_back(owner, std::move(listener));
}

void TopOnStandIn::RemoveListeners(const void* owner) {
  std::erase_if(videoListeners_, [owner](const auto& entry) { return entry.first == owner; });
  std::erase_if(interListeners_, [owner](const auto& entry) { return entry.first == owner; });
}

void TopOnStandIn::Post(RewardVideoEvent event, const std::string& placementId,
                        double delaySeconds) {
  // The event and the placement id are copied into the call, since the caller's string may be gone
  // when it runs. The listeners are looked up at delivery, so one added after the post still hears
  // the event.
  Ctx().Invoke(this, delaySeconds, [this, event, placementId] {
    // A listener may unsubscribe (or go) while the event goes round.
    const auto listeners = videoListeners_;
    for (const auto& [owner, listener] : listeners) {
      // The copy keeps the loop valid while the live list changes. Checking the live list again
      // skips an owner removed earlier in this round, whose callback may point to a destroyed
      // object.
      if (Subscribed(videoListeners_, owner)) listener(event, placementId);
    }
  });
}

void TopOnStandIn::Post(InterEvent event, const std::string& placementId, double delaySeconds) {
  Ctx().Invoke(this, delaySeconds, [this, event, placementId] {
    const auto listeners = interListeners_;
    for (const auto& [owner, listener] : listeners) {
      // The same check against the live list as for rewarded events; a listener added during the
      // round waits for the next event.
      if (Subscribed(interListeners_, owner)) listener(event, placementId);
    }
  });
}

}  // namespace pellmire
