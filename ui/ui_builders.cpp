/*
 * Makes the widgets of the shared dialogs and notices and wires them to the components that drive
 * them. The dialog builders follow one path: make a frame, add the component to its panel node,
 * place the layout table on the card, store pointers to the widgets in the component, then
 * register the panel. BuildUIRoot calls most of them on one canvas and hands the results to the
 * UIManager; the rising-notice panel is left for another caller to build.
 */
#include "ui/ui_builders.h"

#include <string>

#include "engine/core/node.h"
#include "engine/core/scene.h"
#include "engine/widgets/button.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/canvas_fit_match.h"
#include "engine/widgets/layout_element.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/text.h"
#include "engine/widgets/ui_image.h"
#include "engine/widgets/widget_builders.h"
#include "game/field/palette.h"
#include "game/field/reference_screen.h"
#include "ui/fly_text_panel.h"
#include "ui/layout/built_panel.h"
#include "ui/layout/service_dialog_nodes.h"
#include "ui/loading_panel.h"
#include "ui/localization.h"
#include "ui/message_box_ui.h"
#include "ui/message_tip_ui.h"
#include "ui/panel_look.h"
#include "ui/panel_registry.h"
#include "ui/thanks_ui.h"
#include "ui/ui_manager.h"

namespace pellmire {

namespace {

// The canvas sits over the play field and every other interface canvas.
constexpr int kRootCanvasOrder = 100;

// An empty lookup result falls back to the built-in word, so a button never ends up blank: an
// empty "btnCancel" gives "Cancel".
std::string Label(std::string_view key, std::string_view fallback) {
  std::string text = Localization::Instance().GetString(key);
  return text.empty() ? std::string(fallback) : text;
}

}  // namespace

void ShadeDialogButtons(layout::BuiltPanel& built, int cancel, int ok) {
  for (const int button : {cancel, ok})
    look::ShadeDown(built.ImageAt(button));
}

UIManager& BuildUIRoot(engine::Scene& scene) {
  engine::Canvas& canvas = engine::MakeCanvas(scene, "UIRootCanvas", kRootCanvasOrder,
                                              {kReferenceShortSide, kReferenceLongSide});
  engine::Node& node = canvas.GetNode();
  node.AddComponent<engine::CanvasAspectMatch>();
  UIManager& ui = node.AddComponent<UIManager>();
  // The scaler is looked up here, not added, so it has to be on the canvas node by now.
  ui.canvasFit = node.GetComponent<engine::CanvasScaler>();
  ui.rootCanvas = &node;
  ui.messageBoxUI = &BuildMessageBox(node);
  // Unlike the other panels, the tip is stored as a function and none is made here: each call
  // builds one more panel under the parent it is given, so several tips can be on screen together.
  ui.messageTipUI = [](engine::Node& parent) -> MessageTipUI& { return BuildMessageTip(parent); };
  ui.loadingPanel = &BuildLoadingPanel(node);
  ui.thanksUI = &BuildThanksUI(node);
  return ui;
}

layout::BuiltPanel PlaceMessageBoxCard(engine::RectTransform& card) {
  using W = MessageBoxWidget;
  layout::BuiltPanel built = layout::PlaceOnFixedCard(card, MessageBoxNodes(), kMessageBoxCard);
  ShadeDialogButtons(built, W::Cancel, W::Ok);
  return built;
}

MessageBoxUI& BuildMessageBox(engine::Node& canvasRoot) {
  look::Frame frame = look::PanelFrame(canvasRoot, "MessageBoxUI", kMessageBoxCard);
  MessageBoxUI& box = frame.panel->AddComponent<MessageBoxUI>();
  box.rootRect = frame.root;
  box.popTarget = frame.cardHolder;
  box.cardRect = &frame.card->GetRect();

  using W = MessageBoxWidget;
  // The built panel is a local that ends with this function, while the box keeps raw pointers to
  // the widgets found through it. Those widgets therefore have to live as long as the box does.
  layout::BuiltPanel built = PlaceMessageBoxCard(*box.cardRect);

  box.contentText = &built.TextAt(W::Content);
  box.okButton = &built.ButtonAt(W::Ok);
  box.okText = &built.TextAt(W::OkLabel);
  // Both labels are looked up once, while the box is built; a later change of language does not
  // reach them from here.
  box.okText->text = Label("btnOK", "OK");
  box.cancelButton = &built.ButtonAt(W::Cancel);
  box.cancelText = &built.TextAt(W::CancelLabel);
  box.cancelText->text = Label("btnCancel", "Cancel");
  PanelRegistry::Register(*frame.panel, "MessageBox", *frame.root, &box);
  return box;
}

MessageTipUI& BuildMessageTip(engine::Node& parent) {
  engine::RectTransform& panelRect = engine::MakeStretched(parent, "MessageTipUI");
  engine::Node& panel = panelRect.GetNode();
  // The component sits on the stretched panel and not on the pill, so switching the pill off at
  // the end leaves the component's own node active.
  MessageTipUI& tip = panel.AddComponent<MessageTipUI>();
  using W = MessageTipWidget;
  static constexpr auto kNodes = MessageTipNodes();
  layout::BuiltPanel built(panelRect, kNodes);
  // The tip is laid out against the portrait reference rectangle, whatever the shape of the real
  // screen, and the pill is then moved to the centre.
  built.PlaceIn(kNodes, {}, {0, 0, kReferenceShortSide, kReferenceLongSide}, 1);
  engine::RectTransform& pill = built.RectAt(W::Root);
  // The drift moves the pill by its position from the screen's centre (the
  // paths and the room beside an open message box are reckoned so), so it
  // hangs from the centre rather than from the corner the builder uses.
  pill.SetAnchor({0.5f, 0.5f});
  pill.SetAnchoredPosition({0, 0});
  tip.bgImage = &built.ImageAt(W::Root);
  tip.rootRect = &pill.GetNode();
  tip.content = &built.TextAt(W::Content);
  // Tips start 0.3 s apart and drift up the screen, so a run of them stacks
  // into a readable column: 900 units in 2 s keeps two tips 135 units apart,
  // clear of each other.
  tip.tweenPos.target = tip.rootRect;
  // The free path is kept apart from the tween's own ends because a tip may be sent along another
  // path while the message box is open; these values let it return to the usual one. It runs from
  // 300 units below the centre to 600 above it.
  tip.freeFrom = {0, -300, 0};
  tip.freeTo = {0, 600, 0};
  tip.tweenPos.from = tip.freeFrom;
  tip.tweenPos.to = tip.freeTo;
  // Constant speed keeps the gap between two tips the same all the way up; with any other easing
  // they would close in on each other or spread apart.
  tip.tweenPos.ease = engine::Ease::Linear;
  tip.rootRect->SetActive(false);
  PanelRegistry::Register(panel, "Tip", *tip.rootRect, &tip);
  return tip;
}

FlyTextPanel& BuildFlyTextPanel(engine::Node& canvasRoot) {
  engine::RectTransform& rect = engine::MakeRect(canvasRoot, "FlyTextPanel", kRisingTextPanel);
  FlyTextPanel& panel = rect.GetNode().AddComponent<FlyTextPanel>();
  panel.parentTsf = &rect.GetNode();
  panel.textTemplate = [](engine::Node& parent) -> engine::Text& {
    // Each notice is a fresh widget of the table's one row, sized by its box;
    // the panel moves it itself, so it keeps its centre anchor.
    static constexpr auto kNodes = RisingTextNodes();
    const layout::LayoutNode& row = kNodes[RisingTextWidget::Text];
    engine::Text& text = *layout::MakeWidget(parent, row).text;
    const engine::Rect box = layout::BoxIn({0, 0, kRisingTextPanel.x, kRisingTextPanel.y}, row.box);
    text.GetRect().sizeDelta = {box.width, box.height};
    return text;
  };
  // The notices' panel has no dialog object to register, hence the null, and no inner root, so the
  // same node is passed twice.
  PanelRegistry::Register(rect.GetNode(), "RisingText", rect.GetNode(), nullptr);
  return panel;
}

LoadingPanel& BuildLoadingPanel(engine::Node& canvasRoot) {
  look::Frame frame = look::PanelFrame(canvasRoot, "LoadingPanel", kLoadingPanelCard);
  LoadingPanel& panel = frame.panel->AddComponent<LoadingPanel>();
  panel.rootRect = frame.root;
  using W = LoadingPanelWidget;
  layout::BuiltPanel built =
      layout::PlaceOnFixedCard(frame.card->GetRect(), LoadingPanelNodes(), kLoadingPanelCard);
  // The spinner is a component of its own, added to the node that the layout table places; the
  // panel keeps no pointer to it.
  auto& spinner = built.NodeAt(W::Spinner).AddComponent<BusySpinner>();
  spinner.color = ColorOf(ColorToken::Gold);
  panel.loadingTip = &built.TextAt(W::Tip);
  PanelRegistry::Register(*frame.panel, "Loading", *frame.root, &panel);
  return panel;
}

ThanksUI& BuildThanksUI(engine::Node& canvasRoot) {
  look::Frame frame = look::PanelFrame(canvasRoot, "ThanksUI", kThanksCard);
  ThanksUI& letter = frame.panel->AddComponent<ThanksUI>();
  letter.rootRect = frame.root;
  letter.popTarget = frame.cardHolder;
  using W = ThanksWidget;
  layout::BuiltPanel built =
      layout::PlaceOnFixedCard(frame.card->GetRect(), ThanksNodes(), kThanksCard);
  for (const int button : {W::GetReward, W::ChatGroup, W::StorePage})
    look::ShadeDown(built.ImageAt(button));
  // The letter and its button get no words here: ThanksUI::UpdateText writes both, in the language
  // current at each showing.
  letter.letterText = &built.TextAt(W::Letter);
  letter.getRewardBtn = &built.ButtonAt(W::GetReward);
  letter.btnText = &built.TextAt(W::GetRewardLabel);
  letter.chatGroupBtn = &built.ButtonAt(W::ChatGroup);
  letter.storePageBtn = &built.ButtonAt(W::StorePage);
  // The two further buttons start hidden, and ThanksUI::Show switches them off again each time
  // through the pointers stored above.
  built.SetShown(W::ChatGroup, 0, false);
  built.SetShown(W::StorePage, 0, false);
  PanelRegistry::Register(*frame.panel, "ThanksUI", *frame.root, &letter);
  return letter;
}

}  // namespace pellmire
