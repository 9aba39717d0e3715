/*
 * Takes one reward offer at a time through its dialog, at most one press per call. With the dialog
 * closed, Think clears the try state and opens the first offer showing; with it open, it presses
 * Watch, waits, tries again and finally cancels. The result is true while the dialog is open or
 * was just asked for.
 */
#include "app/autoplay/offer_strategy.h"

#include "app/autoplay/autoplay_panels.h"
#include "engine/core/log.h"
#include "ui/ad_reward_btn.h"
#include "ui/ad_reward_panel.h"

namespace pellmire {

bool OfferStrategy::DialogOpen() const {
  return panels_.offers != nullptr && panels_.offers->IsShow();
}

bool OfferStrategy::Think(double now) {
  AdRewardPanel* offers = panels_.offers;
  if (offers == nullptr) return false;
  if (offers->IsShow()) {
    // Watch, and once more when nothing came of it (no ad was ready yet: the
    // press started a load); then the player gives up.
    if (askedAt_ && now - *askedAt_ < kOfferPatienceSeconds) return true;
    if (tries_ < kOfferTries) {
      offers->okBtn.Click();
      askedAt_ = now;
      spdlog::debug("autoplay: pressed the reward dialog's Watch (try {} of {})", tries_ + 1,
                    kOfferTries);
      // Only the first press counts as an acceptance, so repeated tries for one offer do not
      // inflate the report.
      if (tries_++ == 0) ++offersAccepted;
    } else {
      offers->cancelBtn.Click();
      ++offersGivenUp;
      spdlog::debug("autoplay: no reward came of {} videos asked for: No thanks", kOfferTries);
    }
    return true;
  }
  // However the dialog closed, the next offer starts with a full set of tries and no wait.
  askedAt_.reset();
  tries_ = 0;
  // The order is the preference: money, then gold, then a skill point.
  for (AdRewardBtn* offer : {offers->btnMoney, offers->btnGold, offers->btnSkillPoint}) {
    if (offer != nullptr && offer->IsShowing() && offer->adBtn.shown) {
      offer->adBtn.Click();
      ++offersOpened;
      spdlog::debug("autoplay: opened a reward offer ({}): a video is worth its reward",
                    offer == offers->btnMoney  ? "money"
                    : offer == offers->btnGold ? "gold"
                                               : "skill point");
      return true;
    }
  }
  return false;
}

void OfferStrategy::AddReport(nlohmann::json& report) const {
  report["offersOpened"] = offersOpened;
  report["offersAccepted"] = offersAccepted;
  report["offersGivenUp"] = offersGivenUp;
}

}  // namespace pellmire
