/*
 * Fills and shows the update prompt, and builds it from the message box's card. BuildKBUpdatePanel
 * creates the widgets and registers the panel, BtnEvent attaches the click listeners, and Show
 * sets the callbacks, cancel button and text for one reply.
 */
#include "shell/store/kb_update_panel.h"

#include <utility>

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
#include "ui/ui_builders.h"

namespace pellmire {

void KBUpdatePanel::Show(const CheckUpdateData& data, BtnEventCallBack ok,
                         BtnEventCallBack cancel) {
  // The listeners read these members at click time, so a new Show replaces the actions without
  // adding listeners.
  okCallBack = std::move(ok);
  cancelCallBack = std::move(cancel);
  // Without a result all fields are empty, so the cancel button keeps its state and tipStr is
  // shown.
  const CheckUpdateResultData result = data.result.value_or(CheckUpdateResultData{});
  if (cancelBtn != nullptr) {
    if (result.force_update == "1") cancelBtn->GetNode().SetActive(false);
    if (result.force_update == "2") cancelBtn->GetNode().SetActive(true);
  }
  if (tipText != nullptr) tipText->text = result.tiptxt.empty() ? tipStr : result.tiptxt;
  // The qualified call reaches the base's Show without arguments, after the text and cancel button
  // are ready.
  BasePanelUI::Show();
}

void KBUpdatePanel::BtnEvent() {
  // Each call adds listeners to the buttons, so calling this twice on one panel would run the
  // callbacks twice per click.
  BasePanelUI::BtnEvent();
  if (okBtn != nullptr) {
    okBtn->onClick.AddListener([this] {
      if (okCallBack) okCallBack();
    });
  }
  if (cancelBtn != nullptr) {
    cancelBtn->onClick.AddListener([this] {
      if (cancelCallBack) cancelCallBack();
    });
  }
}

KBUpdatePanel& BuildKBUpdatePanel(engine::Node& parent) {
  // The frame supplies the root, the card and its holder; the panel component goes on the frame's
  // panel node.
  look::Frame frame = look::PanelFrame(parent, "KBUpdatePanel", kMessageBoxCard);
  KBUpdatePanel& panel = frame.panel->AddComponent<KBUpdatePanel>();
  panel.rootRect = frame.root;
  panel.uiRoot = frame.root;
  panel.popTarget = frame.cardHolder;
  // The prompt has the message box's shape: a text over a row of two buttons.
  using W = MessageBoxWidget;
  layout::BuiltPanel built = PlaceMessageBoxCard(frame.card->GetRect());
  const Localization& strings = Localization::Instance();
  panel.tipText = &built.TextAt(W::Content);
  panel.okBtn = &built.ButtonAt(W::Ok);
  built.TextAt(W::OkLabel).text = strings.GetString("kbUpdateBtn");
  panel.cancelBtn = &built.ButtonAt(W::Cancel);
  built.TextAt(W::CancelLabel).text = strings.GetString("btnCancel");
  // Registered last, when the panel's widget pointers are already filled in.
  PanelRegistry::Register(*frame.panel, "KBUpdatePanel", *frame.root, &panel);
  return panel;
}

}  // namespace pellmire
