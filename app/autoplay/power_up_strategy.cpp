#include "app/autoplay/power_up_strategy.h"

#include <cstddef>

#include "app/autoplay/autoplay_panels.h"
#include "engine/core/log.h"
#include "ui/main_panel.h"
#include "ui/power_up_item.h"
#include "ui/power_up_panel.h"

namespace pellmire {

void PowerUpStrategy::Think(double now) {
  MainPanel& main = *panels_.main;
  PowerUpPanel& panel = *panels_.powerUps;
  if (now < nextLook_ || !main.powerUpsBtn.shown) return;
  nextLook_ = now + kPowerUpLookSeconds;
  main.powerUpsBtn.Click();
  // One video a look, since its reward comes after it has played; and a
  // look without one after it, so that an offer that never pays (no ad to
  // be had) does not keep the charges from being used.
  const bool offerBefore = offeredLastLook_;
  offeredLastLook_ = false;
  for (const PanelButton* offer : {&panel.adAddDurBtn, &panel.demonCoreDamageX2Btn}) {
    if (offer->shown && !offerBefore) {
      offer->Click();
      ++powerUpOffersTaken;
      spdlog::debug(
          "autoplay: took the power-up panel's video offer {} (no video taken the look "
          "before)",
          offer == &panel.adAddDurBtn ? "AddDurOffer" : "DemonCoreOffer");
      offeredLastLook_ = true;
      panel.btnClose.Click();
      return;
    }
  }
  for (std::size_t i = 0; i < panel.upItemList.size(); ++i) {
    PowerUpItem* row = panel.upItemList[i];
    if (!row->canUseMask) {
      row->btn.Click();  // the panel closes itself
      ++powerUpsUsed;
      spdlog::debug("autoplay: started power-up row {}, the first one the panel lets it use", i);
      return;
    }
  }
  panel.btnClose.Click();
}

void PowerUpStrategy::AddReport(nlohmann::json& report) const {
  report["powerUpsUsed"] = powerUpsUsed;
  report["powerUpOffersTaken"] = powerUpOffersTaken;
}

}  // namespace pellmire
