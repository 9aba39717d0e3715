#pragma once

#include <nlohmann/json.hpp>

#include "app/autoplay/autoplay_panels.h"
#include "app/autoplay/boss_strategy.h"
#include "app/autoplay/buying_strategy.h"
#include "app/autoplay/offer_strategy.h"
#include "app/autoplay/power_up_strategy.h"
#include "app/autoplay/prestige_strategy.h"
#include "engine/core/component.h"

namespace pellmire {

// A simple player for long unattended runs (--autoplay). Five times a second
// it does what a person would, in turn: answers a question in the message
// box "later", closes the thank-you letter by its button, closes a fight's
// result, then lets its strategies act, each in its own file under
// app/autoplay/ with its own tunables and its part of the report: prestige
// (claims and prestige levels), offers (reward videos), bosses (fights and
// skill points), buying (taps, balls and upgrades) and power-ups. It presses
// the same buttons a finger would, through their click path; the store's
// rules decide what a press does. What each strategy reads to decide, from
// the panels and (where a panel shows a number only as text) the store, is
// written in its header.
class AutoPlayer : public engine::Component {
  // First, so that it is made before the strategies that hold it.
  AutoplayPanels panels_;

 public:
  static constexpr double kThinkSeconds = 0.2;

  int boxesAnswered = 0;
  int lettersClosed = 0;  // thank-you letters closed by their button

  BuyingStrategy buying{panels_};
  OfferStrategy offers{panels_};
  PowerUpStrategy powerUps{panels_};
  PrestigeStrategy prestige{panels_};
  BossStrategy bosses{panels_};

  nlohmann::json Report() const;

 protected:
  void Start() override;

 private:
  void Think();
  // The message box and the thank-you letter stop the game until answered.
  bool AnswerInterruptions();
};

}  // namespace pellmire
