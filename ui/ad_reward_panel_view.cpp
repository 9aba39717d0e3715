/*
 * Builds the widgets of the reward offers and of the reward dialog once, then keeps them in step
 * with an AdRewardPanel. Presses go from the widgets into the panel's own buttons. Values come
 * back through functions given to each canvas's sync, which copy texts, buttons and countdowns
 * onto the widgets. Both builders capture the panel or its offer buttons by address, so those
 * objects must live as long as the widgets can be pressed or synced.
 */
#include "ui/ad_reward_panel_view.h"

#include <array>
#include <memory>
#include <optional>
#include <utility>

#include "engine/core/context.h"
#include "engine/core/node.h"
#include "engine/core/scene.h"
#include "engine/widgets/button.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/ui_image.h"
#include "engine/widgets/widget_system.h"
#include "ui/ad_reward_btn.h"
#include "ui/ad_reward_panel.h"
#include "ui/dialog_view.h"
#include "ui/game_icons.h"
#include "ui/layout/ad_reward_panel_nodes.h"
#include "ui/layout/built_panel.h"
#include "ui/main_panel_layout.h"
#include "ui/panel_look.h"
#include "ui/panel_registry.h"
#include "ui/panel_view_sync.h"

namespace pellmire {

namespace {

using P = AdRewardBtnPart;
using D = AdRewardDialogWidget;

// Over the main panel's canvas (0) and under the panels it opens, which
// cover the offers while they are open.
constexpr int kOfferCanvasOrder = 1;

void BuildOffers(engine::Scene& scene, AdRewardPanel& panel) {
  const ViewCanvas canvas = MakeViewCanvas(scene, "AdRewardBtnCanvas", kOfferCanvasOrder);
  auto built = std::make_shared<layout::BuiltPanel>(*canvas.root, AdRewardBtnNodes());
  // The pointers are read once, here, so the panel's three buttons must be set before the view is
  // built. The order money, gold, skill point has to match kRewards below, since both arrays are
  // indexed by the same slot.
  const std::array<AdRewardBtn*, AdRewardBtnSlot::Count> buttons{panel.btnMoney, panel.btnGold,
                                                                 panel.btnSkillPoint};
  engine::Context& ctx = engine::Context::Current();
  // The slots' rewards, in AdRewardBtnSlot order.
  constexpr std::array<AdRewardType, AdRewardBtnSlot::Count> kRewards = {
      AdRewardType::Money, AdRewardType::Gold, AdRewardType::SkillPoint};
  const auto video = GameIcon(ctx, IconPath("offers", "Video"));
  for (int slot = 0; slot < AdRewardBtnSlot::Count; ++slot) {
    AdRewardBtn* offer = buttons[static_cast<std::size_t>(slot)];
    // A missing button gets no listener and no pictures here; the first sync function hides its
    // widget.
    if (offer == nullptr) continue;
    // A widget's id is the first id of its slot plus the part's offset, so one loop serves all the
    // offers.
    const int first = AdRewardBtnWidget::First(slot);
    built->ButtonAt(first + P::Button).onClick.AddListener([offer] { offer->adBtn.Click(); });
    // Pictures that never change: set once. One that failed to load leaves
    // its place empty rather than a plain square.
    for (const auto& [part, sprite] :
         {std::pair{P::Icon,
                    GameIcon(ctx, RewardIconPath(kRewards[static_cast<std::size_t>(slot)]))},
          std::pair{P::Video, video}}) {
      engine::UIImage& image = built->ImageAt(first + part);
      image.sprite = sprite;
      SetActive(image.GetNode(), sprite != nullptr);
    }
  }
  // Empty until the first look step, so the comparison there differs at once and the offers are
  // placed. It is shared because the closure has to remember the size between its calls.
  auto placed = std::make_shared<std::optional<engine::PixelSize>>();
  canvas.sync->Add(
      [built, buttons] {
        for (int slot = 0; slot < AdRewardBtnSlot::Count; ++slot) {
          const AdRewardBtn* offer = buttons[static_cast<std::size_t>(slot)];
          const int first = AdRewardBtnWidget::First(slot);
          if (offer == nullptr) {
            built->SetShown(first + P::Button, 0, false);
            continue;
          }
          built->ShowButtonState(first + P::Button, 0, offer->adBtn);
          // The countdown text is carried over only for a shown offer; a hidden one would be work
          // nobody sees.
          if (offer->adBtn.shown) built->ShowTextState(first + P::Time, 0, offer->cdText);
        }
      },
      [&ctx, built, placed, buttons] {
        const engine::PixelSize screen = engine::WidgetSystem::Of(ctx).ScreenSize();
        // Placing walks the whole layout table, so it is done again only when the screen size has
        // changed.
        if (*placed != screen) {
          *placed = screen;
          // The offers have a canvas of their own but take their rectangles and scale from the
          // main panel's layout, which keeps them lined up with it at any screen size.
          const MainPanelLayout main = MainPanelLayout::For(screen);
          built->Place(
              AdRewardBtnNodes(),
              [&main](int slot, int /*copy*/) { return AdRewardBtnRect(main, slot); }, screen,
              main.canvasScale);
        }
        for (int slot = 0; slot < AdRewardBtnSlot::Count; ++slot) {
          const AdRewardBtn* offer = buttons[static_cast<std::size_t>(slot)];
          if (offer == nullptr) continue;
          const int first = AdRewardBtnWidget::First(slot);
          built->ShowButtonLook(first + P::Button, -1, 0, offer->adBtn);
          // The countdown of an offer the state step left shown.
          if (built->NodeAt(first + P::Button).ActiveSelf()) {
            built->ShowTextLook(first + P::Time, 0, offer->cdText);
          }
        }
      });
  // The registry is handed a plain pointer to the built table. The two sync closures hold the
  // shared pointers that keep the table alive after this function returns. No panel is passed,
  // unlike for the dialog below.
  PanelRegistry::Register(*canvas.canvas, "AdRewardBtns", canvas.root->GetNode(), nullptr,
                          built.get());
}

void BuildDialog(engine::Scene& scene, AdRewardPanel& panel) {
  const ViewCanvas canvas = MakeViewCanvas(scene, "AdRewardCanvas");
  auto built = std::make_shared<layout::BuiltPanel>(*canvas.root, AdRewardDialogNodes());
  built->ButtonAt(D::Ok).onClick.AddListener([&panel] { panel.okBtn.Click(); });
  built->ButtonAt(D::Cancel).onClick.AddListener([&panel] { panel.cancelBtn.Click(); });
  for (const int button : {D::Cancel, D::Ok})
    look::ShadeDown(built->ImageAt(button));
  // The card is what BasePanelUI scales from 0.9 to 1 when the dialog appears; without a target
  // the panel would only fade in.
  panel.popTarget = &built->NodeAt(D::Card);
  // The closure below borrows the table by reference, so it must not run after the last owner of
  // built is gone.
  const layout::BuiltPanel& b = *built;
  SyncCardDialog(canvas, panel, built, AdRewardDialogNodes(), kAdRewardCardHeight, [&b, &panel] {
    b.ShowText(D::Content, 0, panel.contentText);
    b.ShowButton(D::Ok, D::OkLabel, 0, panel.okBtn);
    b.ShowButton(D::Cancel, D::CancelLabel, 0, panel.cancelBtn);
  });
  PanelRegistry::Register(*canvas.canvas, "AdReward", canvas.root->GetNode(), &panel, built.get());
}

}  // namespace

void BuildAdRewardView(engine::Scene& scene, AdRewardPanel& panel) {
  BuildOffers(scene, panel);
  BuildDialog(scene, panel);
}

}  // namespace pellmire
