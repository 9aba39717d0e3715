/*
 * Runs the consent dialog and builds its widgets. BuildPrivacyUI creates the nodes, hands their
 * pointers to a PrivacyUI and registers it; BtnEvent then ties the linked words and the two
 * buttons to their actions. ShowPrivacyUI fills in the text and stores the answers for this
 * showing, which the button listeners look up at the moment of a press. One set of listeners
 * therefore serves every showing.
 */
#include "ui/privacy_ui.h"

#include "engine/core/node.h"
#include "engine/widgets/button.h"
#include "engine/widgets/text.h"
#include "engine/widgets/text_links.h"
#include "engine/widgets/ui_image.h"
#include "ui/layout/built_panel.h"
#include "ui/layout/privacy_nodes.h"
#include "ui/localization.h"
#include "ui/panel_look.h"
#include "ui/panel_registry.h"
#include "ui/privacy_hyper_text.h"
#include "ui/ui_builders.h"

namespace pellmire {

std::string ReplaceGameName(std::string text, std::string_view name) {
  constexpr std::string_view kPlaceholder = "GameName";
  // The search goes on behind the inserted name, so a name that itself holds "GameName" cannot
  // loop forever. For "GameName!" and "Ox" the text becomes "Ox!" and the search resumes at index
  // 2.
  for (std::size_t at = text.find(kPlaceholder); at != std::string::npos;
       at = text.find(kPlaceholder, at + name.size())) {
    text.replace(at, kPlaceholder.size(), name);
  }
  return text;
}

void PrivacyUI::ShowPrivacyUI(std::string_view ok, std::string_view cancel,
                              BtnEventCallBack okCallBack, BtnEventCallBack cancelCallBack) {
  // Without the hook the name is empty, and the placeholder is simply cut out of the text.
  const std::string name = hooks.gameName ? hooks.gameName() : std::string();
  // The replacement works on a copy: privacyText keeps its placeholder, so a later showing can put
  // in a different name.
  if (hyperText != nullptr) hyperText->SetText(ReplaceGameName(privacyText, name));
  OKCallBack = std::move(okCallBack);
  CancelCallBack = std::move(cancelCallBack);
  // An empty string leaves the label as it was, from the layout or from an earlier call.
  if (okText != nullptr && !ok.empty()) okText->text = std::string(ok);
  if (cancelText != nullptr && !cancel.empty()) cancelText->text = std::string(cancel);
  Show();
}

void PrivacyUI::BtnEvent() {
  BasePanelUI::BtnEvent();
  if (hyperText != nullptr) {
    // The hook is looked up at the press, so it may be filled after the listeners are added.
    const auto openPrivacy = [this](const std::string&) {
      if (hooks.openPrivacy) hooks.openPrivacy();
    };
    const auto openAgreement = [this](const std::string&) {
      if (hooks.openUserAgreement) hooks.openUserAgreement();
    };
    hyperText->OnClick(std::string(kPrivacyLink), hyperColor, openPrivacy);
    hyperText->OnClick(std::string(kAgreementLink), hyperColor, openAgreement);
    // The same two words as the shown language writes them.
    const std::string privacyWord = Localization::Instance().GetString("privacyLinkWord");
    const std::string agreementWord = Localization::Instance().GetString("agreementLinkWord");
    // Registered only when it differs from the fixed word, so the same word does not get two
    // entries.
    if (privacyWord != kPrivacyLink) hyperText->OnClick(privacyWord, hyperColor, openPrivacy);
    if (agreementWord != kAgreementLink) {
      hyperText->OnClick(agreementWord, hyperColor, openAgreement);
    }
  }
  if (okButton != nullptr) {
    okButton->onClick.AddListener([this] {
      // Runs a copy, since the answer may call ShowPrivacyUI and so replace OKCallBack while it is
      // still running.
      const BtnEventCallBack call = OKCallBack;
      if (call) call();
      Hide();
    });
  }
  if (cancelButton != nullptr) {
    cancelButton->onClick.AddListener([this] {
      const BtnEventCallBack call = CancelCallBack;
      if (call) call();
    });
  }
}

PrivacyUI& BuildPrivacyUI(engine::Node& canvasRoot) {
  Localization& strings = Localization::Instance();
  look::Frame frame =
      look::PanelFrame(canvasRoot, "PrivacyUI", kPrivacyCard, strings.GetString("privacyTitle"));
  PrivacyUI& dialog = frame.panel->AddComponent<PrivacyUI>();
  dialog.rootRect = frame.root;
  dialog.popTarget = frame.cardHolder;
  using W = PrivacyWidget;
  // This object is local: the dialog keeps pointers to the single widgets, not to the built panel.
  layout::BuiltPanel built =
      layout::PlaceOnFixedCard(frame.card->GetRect(), PrivacyNodes(), kPrivacyCard);
  // Refuse on the left, agree on the right.
  ShadeDialogButtons(built, W::Cancel, W::Ok);

  engine::Text& content = built.TextAt(W::Content);
  PrivacyHyperText& hyper = content.GetNode().AddComponent<PrivacyHyperText>();
  hyper.text = &content;
  // The link regions sit on the same node as the text they belong to.
  hyper.links = &content.GetNode().AddComponent<engine::TextLinks>();
  dialog.hyperText = &hyper;
  dialog.privacyText = strings.GetString("privacyContent");
  dialog.okButton = &built.ButtonAt(W::Ok);
  dialog.okText = &built.TextAt(W::OkLabel);
  dialog.cancelButton = &built.ButtonAt(W::Cancel);
  dialog.cancelText = &built.TextAt(W::CancelLabel);
  PanelRegistry::Register(*frame.panel, "PrivacyUI", *frame.root, &dialog);
  return dialog;
}

}  // namespace pellmire
