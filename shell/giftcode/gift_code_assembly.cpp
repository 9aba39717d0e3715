/*
 * Builds the gift-code panel and its redemption service, and makes the callback that turns a reply
 * into credit. BuildGiftCodeUI creates the GiftCodeManager instance that the callback later adds
 * its counts to, so it must run before any reply arrives. The panel it returns is the one to pass
 * to GiftCodeRedemption.
 */
#include "shell/giftcode/gift_code_assembly.h"

#include "engine/core/node.h"
#include "engine/widgets/button.h"
#include "engine/widgets/input_field.h"
#include "engine/widgets/text.h"
#include "engine/widgets/ui_image.h"
#include "game/state/data_manager.h"
#include "shell/giftcode/gift_code_credit.h"
#include "shell/giftcode/gift_code_ui.h"
#include "ui/layout/built_panel.h"
#include "ui/layout/gift_code_nodes.h"
#include "ui/localization.h"
#include "ui/panel_look.h"
#include "ui/panel_registry.h"
#include "ui/ui_manager.h"

namespace pellmire {

namespace {

// Room for a pasted code with blanks around it; a longer paste is cut here,
// and a code past 15 characters is refused on submit anyway.
constexpr int kInputCharacterLimit = 32;

}  // namespace

GiftCodeUI& BuildGiftCodeUI(UIManager& ui) {
  // The interface service must have its root canvas by now; it is used without a check.
  engine::Node& canvasRoot = *ui.rootCanvas;
  look::Frame frame = look::PanelFrame(canvasRoot, "GiftCodeUI", kGiftCodeCard);
  GiftCodeUI& panel = frame.panel->AddComponent<GiftCodeUI>();
  panel.rootRect = frame.root;
  panel.popTarget = frame.cardHolder;
  using W = GiftCodeWidget;
  layout::BuiltPanel built =
      layout::PlaceOnFixedCard(frame.card->GetRect(), GiftCodeNodes(), kGiftCodeCard);
  look::ShadeDown(built.ImageAt(W::Ok));

  // The layout table gives only the images and texts; the input field is added to the box's node
  // here and pointed at them.
  engine::InputField& input = built.NodeAt(W::Input).AddComponent<engine::InputField>();
  input.targetGraphic = &built.ImageAt(W::Input);
  input.textComponent = &built.TextAt(W::InputText);
  input.placeholder = &built.TextAt(W::InputHint);
  input.characterLimit = kInputCharacterLimit;
  panel.inputField = &input;
  // The tip and the field's placeholder are one and the same text, so a tip written by the panel
  // replaces the hint.
  panel.tipText = &built.TextAt(W::InputHint);
  panel.backBtn = &built.ButtonAt(W::Back);
  panel.okBtn = &built.ButtonAt(W::Ok);
  panel.okText = &built.TextAt(W::OkLabel);
  ui.giftCodeUI = &panel;

  // The service gets a node of its own, apart from the panel's frame, so it does not depend on the
  // panel being shown.
  engine::Node& service = canvasRoot.GetScene().CreateNode("GiftCodeManager");
  GiftCodeManager::SetInstance(&service.AddComponent<GiftCodeManager>());
  PanelRegistry::Register(*frame.panel, "GiftCodeUI", *frame.root, &panel);
  return panel;
}

GiftCodeCallBack GiftCodeRedemption(GiftCodeUI& panel) {
  // The callback keeps a reference to the panel, which must outlive it.
  return [&panel](const GCResponseData& reply) {
    const GiftCodeCredit credit = CreditGiftCodeReply(
        reply,
        [](const std::string& text, float seconds) {
          UIManager::Instance().ShowFlyTip(text, seconds);
        },
        [](const char* key, std::int64_t amount) {
          return Localization::Instance().GetFormatString(key, amount);
        });
    // The counts grow by what the credit step reports, not by the reply's own figures.
    GiftCodeCounts& counts = GiftCodeManager::Instance().counts;
    counts.goldCredited += credit.gold;
    counts.skillPointsCredited += credit.skillPoints;
    // Runs after the credit whatever its amounts, so a reply that credits 0 closes the panel too.
    panel.Hide();
  };
}

}  // namespace pellmire
