#pragma once

#include <array>
#include <cstddef>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "framework/singleton.h"
#include "shell/ads/ad_outcome.h"
#include "shell/ads/top_on_events.h"

namespace pellmire {

// Our own stand-in for the ad-mediation SDK behind the TopOn route: it speaks
// the calls the game makes at start and per placement, and plays each
// rewarded show as its script says (headless), as the sponsor screen ends
// (in a window), or granted after a second. Every event reaches the game
// through the engine's delayed calls, so on the main thread, never inside
// the call that caused it.
class TopOnStandIn : public Singleton<TopOnStandIn> {
 public:
  using RewardVideoListener = std::function<void(RewardVideoEvent, const std::string& placementId)>;
  using InterListener = std::function<void(InterEvent, const std::string& placementId)>;
  // The window's sponsor screen: plays one video and says whether it was
  // watched to its end.
  using SponsorPlayer = std::function<void(std::function<void(bool watchedToEnd)> done)>;
  enum class GdprLevel { Personalized, NonPersonalized, Unknown };

  static constexpr double kLoadSeconds = 2;
  static constexpr double kPlaySeconds = 1;

  // --- What the game sets at start, in this order.
  void SetChannel(std::string channel) { channel_ = std::move(channel); }
  void SetSubChannel(std::string subChannel) { subChannel_ = std::move(subChannel); }
  void SetCustomMap(std::map<std::string, std::string> custom) { customMap_ = std::move(custom); }
  void SetDebugLog(bool on) { debugLog_ = on; }
  GdprLevel GetGdprLevel() const { return gdprLevel; }
  bool IsEuTraffic() const { return euTraffic; }
  // Answers on a later frame whether the player is in the EU.
  void GetUserLocation(std::function<void(bool inEu)> listener);
  void ShowGdprAuth() { ++gdprDialogsShown; }
  void SetDownloadListener(std::function<void(std::string_view)> listener) {
    downloadListener_ = std::move(listener);
  }
  // Succeeds on a later frame; empty ids are accepted.
  void InitSdk(std::string appId, std::string appKey,
               std::function<void(bool ok, std::string_view message)> listener);

  // --- Placements. A load is ready kLoadSeconds later; a show uses the ad up.
  void LoadRewardVideo(const std::string& placementId,
                       const std::map<std::string, std::string>& options);
  bool HasRewardVideoReady(const std::string& placementId);
  void ShowRewardVideo(const std::string& placementId);
  void LoadInter(const std::string& placementId, const std::map<std::string, std::string>& options);
  bool HasInterReady(const std::string& placementId) const {
    return readyInters_.contains(placementId);
  }
  void ShowInter(const std::string& placementId);

  void AddRewardVideoListener(const void* owner, RewardVideoListener listener);
  void AddInterListener(const void* owner, InterListener listener);
  // Unsubscribes owner from every event.
  void RemoveListeners(const void* owner);

  // --- The stand-in's own controls.
  // The answers to rewarded shows, in order; none (or used up): granted.
  void SetScript(std::vector<AdOutcome> outcomes) {
    script_.assign(outcomes.begin(), outcomes.end());
  }
  SponsorPlayer sponsorPlayer;  // filled in a window; unused while a script runs
  GdprLevel gdprLevel = GdprLevel::Unknown;
  bool euTraffic = false;
  bool userInEu = false;  // the location answer

  // What happened, for tests and the report.
  int gdprDialogsShown = 0;
  int initRequests = 0;  // starts asked for; the game asks once a launch
  std::array<int, kAdOutcomeCount> outcomeCounts{};
  bool Initialized() const { return initialized_; }
  const std::string& Channel() const { return channel_; }
  const std::string& SubChannel() const { return subChannel_; }
  const std::map<std::string, std::string>& CustomMap() const { return customMap_; }
  bool DebugLog() const { return debugLog_; }
  const std::map<std::string, std::string>& LastInterLoadOptions() const { return interOptions_; }

 private:
  AdOutcome NextOutcome();
  void PopOutcome();
  void Play(const std::string& placementId, AdOutcome outcome);
  void PlayInWindow(const std::string& placementId);
  void Post(RewardVideoEvent event, const std::string& placementId, double delaySeconds = 0);
  void Post(InterEvent event, const std::string& placementId, double delaySeconds = 0);

  std::string channel_;
  std::string subChannel_;
  std::map<std::string, std::string> customMap_;
  bool debugLog_ = false;
  bool initialized_ = false;
  std::function<void(std::string_view)> downloadListener_;

  std::deque<AdOutcome> script_;
  std::set<std::string> loadingVideos_;
  std::set<std::string> readyVideos_;
  std::set<std::string> loadingInters_;
  std::set<std::string> readyInters_;
  std::map<std::string, std::string> interOptions_;
  std::vector<std::pair<const void*, RewardVideoListener>> videoListeners_;
  std::vector<std::pair<const void*, InterListener>> interListeners_;
};

}  // namespace pellmire
