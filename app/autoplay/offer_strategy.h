#pragma once

#include <nlohmann/json.hpp>

#include <optional>

namespace pellmire {

struct AutoplayPanels;

// The autoplayer's reward offers: it presses a shown offer button (money,
// gold, a skill point), then the dialog's Watch, and waits for the video.
// It reads only the reward panel: which offer buttons show, and whether the
// dialog is still open.
class OfferStrategy {
 public:
  // A reward dialog still open this long after its video was asked for got
  // no reward (skipped, failed, no ad ready yet): the player asks again, and
  // after the second try cancels it.
  static constexpr double kOfferPatienceSeconds = 3;
  static constexpr int kOfferTries = 2;

  int offersOpened = 0;    // offer buttons pressed
  int offersAccepted = 0;  // reward dialogs whose Watch was pressed
  int offersGivenUp = 0;   // dialogs cancelled when no reward came

  explicit OfferStrategy(AutoplayPanels& panels) : panels_(panels) {}

  // True while an offer has the player's hands.
  bool Think(double now);
  // The reward dialog is open: nothing else may be pressed over it.
  bool DialogOpen() const;
  void AddReport(nlohmann::json& report) const;

 private:
  AutoplayPanels& panels_;
  // When the open reward dialog's Watch was pressed.
  std::optional<double> askedAt_;
  int tries_ = 0;
};

}  // namespace pellmire
