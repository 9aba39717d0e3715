#pragma once

#include <nlohmann/json.hpp>

namespace pellmire {

struct AutoplayPanels;

// The autoplayer's power-ups: now and then, while the main panel shows the
// power-up button, it opens the panel and takes a video offer or starts the
// first power-up the panel lets it use, and closes the panel when it did
// neither. It reads only the power-up panel: which offer buttons show and
// which rows are masked as not usable.
class PowerUpStrategy {
 public:
  // How often it looks at the power-up panel while its button shows.
  static constexpr double kPowerUpLookSeconds = 10;

  int powerUpsUsed = 0;
  int powerUpOffersTaken = 0;

  explicit PowerUpStrategy(AutoplayPanels& panels) : panels_(panels) {}

  void Think(double now);
  void AddReport(nlohmann::json& report) const;

 private:
  AutoplayPanels& panels_;
  double nextLook_ = 0;
  bool offeredLastLook_ = false;
};

}  // namespace pellmire
