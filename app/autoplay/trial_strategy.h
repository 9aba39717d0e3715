#pragma once

#include <nlohmann/json.hpp>

namespace pellmire {

struct AutoplayPanels;

// A trial: counts the looks at the main panel while its settings button
// shows, and presses nothing. It reads only whether that button shows.
class TrialStrategy {
 public:
  static constexpr double kLookSeconds = 60;

  int trialLooks = 0;

  explicit TrialStrategy(AutoplayPanels& panels) : panels_(panels) {}

  void Think(double now);
  void AddReport(nlohmann::json& report) const;

 private:
  AutoplayPanels& panels_;
  double nextLook_ = 0;
};

}  // namespace pellmire
