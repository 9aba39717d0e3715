#include "app/auto_player.h"

#include "engine/core/context.h"
#include "engine/core/log.h"
#include "engine/core/node.h"
#include "engine/widgets/button.h"
#include "ui/main_panel.h"
#include "ui/message_box_ui.h"
#include "ui/thanks_ui.h"
#include "ui/ui_manager.h"

namespace pellmire {

void AutoPlayer::Start() {
  prestige.Begin(Ctx().Time().Now());
  Ctx().Invoke(this, kThinkSeconds, [this] { Think(); });
}

bool AutoPlayer::AnswerInterruptions() {
  if (!UIManager::HasInstance()) return false;
  // A question in the message box (the rating prompt) is answered "later",
  // or the cancel's only button when it has one, as a busy player would.
  if (UIManager::Instance().messageBoxUI != nullptr &&
      UIManager::Instance().messageBoxUI->IsShow()) {
    MessageBoxUI& box = *UIManager::Instance().messageBoxUI;
    engine::Button* answer = box.cancelButton != nullptr && box.cancelButton->GetNode().ActiveSelf()
                                 ? box.cancelButton
                                 : box.okButton;
    if (answer != nullptr) answer->Press();
    ++boxesAnswered;
    spdlog::debug("autoplay: answered a message box with its {} button",
                  answer == box.okButton ? "OK" : "cancel");
    return true;
  }
  // The thank-you letter is closed by its button, which grants its reward.
  ThanksUI* letter = UIManager::Instance().thanksUI;
  if (letter != nullptr && letter->IsShow() && letter->getRewardBtn != nullptr) {
    letter->getRewardBtn->Press();
    ++lettersClosed;
    spdlog::debug("autoplay: closed the thank-you letter by its button (it grants the reward)");
    return true;
  }
  return false;
}

void AutoPlayer::Think() {
  Ctx().Invoke(this, kThinkSeconds, [this] { Think(); });
  if (!panels_.Find(Ctx()) || !panels_.main->IsShow()) return;  // the field is not laid out yet
  if (AnswerInterruptions()) return;
  const double now = Ctx().Time().Now();
  // A fight's result covers the screen: it is closed before anything else.
  if (bosses.ResultShown()) {
    bosses.Fight(now);
    return;
  }
  // A claim comes before an offer, so that its video is the one preloaded;
  // but never over an open reward dialog.
  if (!offers.DialogOpen() && prestige.Think(now)) return;
  if (offers.Think(now)) return;
  // During a fight the player still buys balls and upgrades, which fight too.
  bosses.Fight(now);
  buying.TapWhileEarly();
  powerUps.Think(now);
  bosses.SpendSkillPoints();
  buying.Buy();
}

nlohmann::json AutoPlayer::Report() const {
  nlohmann::json report = {{"messageBoxesAnswered", boxesAnswered},
                           {"lettersClosed", lettersClosed}};
  buying.AddReport(report);
  powerUps.AddReport(report);
  offers.AddReport(report);
  prestige.AddReport(report);
  bosses.AddReport(report);
  return report;
}

}  // namespace pellmire
