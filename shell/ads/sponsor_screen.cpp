/*
 * Plays one sponsor message with a countdown and reports through a callback whether the player let
 * it run out. Play stores the callback and resets the counter, Tick calls itself once a step until
 * the counter reaches 0, and Close reads that counter to decide the answer. The close button ends
 * a video, and so does Play when it finds one still open.
 */
#include "shell/ads/sponsor_screen.h"

#include <string>
#include <utility>

#include "engine/core/context.h"
#include "engine/core/node.h"
#include "engine/widgets/button.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/text.h"
#include "engine/widgets/ui_image.h"
#include "ui/layout/built_panel.h"
#include "ui/layout/service_dialog_nodes.h"
#include "ui/localization.h"
#include "ui/panel_look.h"
#include "ui/panel_registry.h"

namespace pellmire {

void SponsorScreen::Play(std::function<void(bool watchedToEnd)> done) {
  // A screen still open from an earlier video ends it unwatched.
  if (done_) Close();
  // Stored only after the Close above, which empties done_ and would otherwise take the new
  // callback with it.
  done_ = std::move(done);
  secondsLeft_ = kCountdownSeconds;
  // A tick left from an earlier countdown would run beside the new one and take two off the
  // counter each second.
  Ctx().Calls().CancelAll(this);
  Show();
  ShowText();
  // The first tick comes one step later, so 5 is shown for its full time; five ticks then bring it
  // to 0.
  Ctx().Invoke(this, 1, [this] { Tick(); });
}

void SponsorScreen::BtnEvent() {
  BasePanelUI::BtnEvent();
  if (closeButton != nullptr) closeButton->onClick.AddListener([this] { Close(); });
}

void SponsorScreen::Tick() {
  --secondsLeft_;
  ShowText();
  // At 0 no further tick is asked for: the earned text stays up until the player closes the
  // screen.
  if (secondsLeft_ > 0) Ctx().Invoke(this, 1, [this] { Tick(); });
}

void SponsorScreen::ShowText() {
  const Localization& strings = Localization::Instance();
  if (titleText != nullptr) titleText->text = strings.GetString("sponsorTitle");
  if (messageText == nullptr) return;
  messageText->text = secondsLeft_ > 0 ? strings.GetFormatString("sponsorCountdown", secondsLeft_)
                                       : strings.GetString("sponsorEarned");
}

void SponsorScreen::Close() {
  Ctx().Calls().CancelAll(this);
  Hide();
  // Read before the callback runs, since a callback that calls Play sets the counter back to 5.
  // Closed at 2 the answer is false, at 0 it is true.
  const bool watched = secondsLeft_ <= 0;
  // done_ is emptied before the call, so one video answers once, and a Play from inside the
  // callback finds no open video to close.
  if (auto done = std::exchange(done_, nullptr)) done(watched);
}

SponsorScreen& BuildSponsorScreen(engine::Node& canvasRoot) {
  look::Frame frame = look::PanelFrame(canvasRoot, "SponsorScreen", kSponsorScreenCard,
                                       Localization::Instance().GetString("sponsorTitle"), true);
  SponsorScreen& screen = frame.panel->AddComponent<SponsorScreen>();
  screen.rootRect = frame.root;
  screen.popTarget = frame.cardHolder;
  screen.closeButton = frame.closeButton.button;
  screen.titleText = frame.title;
  layout::BuiltPanel built =
      layout::PlaceOnFixedCard(frame.card->GetRect(), SponsorScreenNodes(), kSponsorScreenCard);
  screen.messageText = &built.TextAt(SponsorScreenWidget::Message);
  PanelRegistry::Register(*frame.panel, "SponsorScreen", *frame.root, &screen);
  return screen;
}

}  // namespace pellmire
