/*
 * Builds the widgets of the settings panel and keeps them in step with the SettingPanel, which
 * holds the labels, colours and listeners. A table pairs each place of the button grid with the
 * panel's button, its label and a picture, so wiring and refreshing are loops over the same rows.
 * Presses are passed on to the panel's buttons or language buttons; the panel's state comes back
 * in the callback given to SyncPlacedDialog. A shared SettingView carries the widgets and pictures
 * between the callbacks.
 */
#include "ui/setting_panel_view.h"

#include <array>
#include <memory>
#include <string_view>

#include "engine/core/context.h"
#include "engine/core/node.h"
#include "engine/widgets/button.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/sprite.h"
#include "engine/widgets/ui_image.h"
#include "ui/dialog_view.h"
#include "ui/game_icons.h"
#include "ui/language_btn.h"
#include "ui/layout/built_panel.h"
#include "ui/layout/setting_panel_ids.h"
#include "ui/layout/setting_panel_nodes.h"
#include "ui/panel_look.h"
#include "ui/panel_registry.h"
#include "ui/panel_view_sync.h"
#include "ui/setting_panel.h"
#include "ui/setting_panel_layout.h"

namespace pellmire {

namespace {

using W = SettingPanelWidget;
using L = SettingPanelLayout;

// Pointers to members rather than to buttons let the table be a compile-time constant; the panel
// is supplied at use, as in panel.*c.button.
struct Control {
  PanelButton SettingPanel::*button;
  PanelText SettingPanel::*label;
  // Its picture: "group/name" under the game's pictures.
  std::string_view icon;
};

// The grid's order (SettingPanelLayout::Control). The sound switch's picture
// follows its state (kSoundOffIcon when off); the links out of the game share one.
constexpr std::array<Control, L::kControlCount> kControls = {{
    {&SettingPanel::soundBtn, &SettingPanel::soundText, "system/Sound"},
    {&SettingPanel::musicBtn, &SettingPanel::musicText, "system/Music"},
    {&SettingPanel::trailBtn, &SettingPanel::trailText, "system/Trail"},
    {&SettingPanel::rateBtn, &SettingPanel::rateText, "system/Star"},
    {&SettingPanel::bBtn, &SettingPanel::bText, "system/Link"},
    {&SettingPanel::qBtn, &SettingPanel::qText, "system/Link"},
    {&SettingPanel::supportAdBtn, &SettingPanel::supportAdText, "offers/Video"},
    {&SettingPanel::supportAFDBtn, &SettingPanel::supportAFDText, "system/Heart"},
    {&SettingPanel::moreGameBtn, &SettingPanel::moreText, "system/Link"},
    {&SettingPanel::ysBtn, &SettingPanel::ysText, "system/Lock"},
    {&SettingPanel::yhBtn, &SettingPanel::yhText, "system/Info"},
    {&SettingPanel::giftBtn, &SettingPanel::giftText, "system/Gift"},
    {&SettingPanel::wipeAllDataBtn, &SettingPanel::wipeAllText, "system/Trash"},
}};
// Must stay the sound switch's row in kControls and equal to L::kSound, because the picture swap
// below goes by this index.
constexpr int kSoundControl = 0;
constexpr std::string_view kSoundOffIcon = "system/Mute";

// Splits at the first slash: "system/Sound" gives the group "system" and the name "Sound". A path
// with no slash would be passed whole as both, since npos + 1 wraps to 0.
std::shared_ptr<const engine::Sprite> ControlIcon(engine::Context& ctx, std::string_view path) {
  const std::size_t slash = path.find('/');
  return GameIcon(ctx, IconPath(path.substr(0, slash), path.substr(slash + 1)));
}

struct SettingView {
  // The counts say how often each slot is repeated: once for the first two, then 3 language
  // buttons and 13 controls. Their order must match the slots of SettingPanelNodes.
  explicit SettingView(engine::RectTransform& root)
      : built(root, SettingPanelNodes(), {1, 1, L::kLanguages, L::kControlCount}) {}

  layout::BuiltPanel built;
  // The language buttons' names, copied only when they change.
  std::array<PanelText, L::kLanguages> languageNames;
  // The sound switch's two pictures, found once.
  std::shared_ptr<const engine::Sprite> soundOn, soundOff;
};

}  // namespace

void BuildSettingPanelView(engine::Scene& scene, SettingPanel& panel) {
  const ViewCanvas dialog = MakeViewCanvas(scene, "SettingCanvas");
  engine::RectTransform& root = *dialog.root;
  // Shared by the placing and the filling callbacks, which outlast this function.
  auto view = std::make_shared<SettingView>(root);
  const layout::BuiltPanel& b = view->built;
  b.ButtonAt(W::Close).onClick.AddListener([&panel] { panel.btnClose.Click(); });
  b.ButtonAt(W::Backdrop).onClick.AddListener([&panel] { panel.bgClose.Click(); });
  for (int i = 0; i < L::kLanguages; ++i) {
    b.ButtonAt(W::Language, i).onClick.AddListener([&panel, i] {
      // Checked at the press, not here, so languageBtns may be filled after the view is built; a
      // button with no entry does nothing.
      if (i < static_cast<int>(panel.languageBtns.size()))
        panel.languageBtns[static_cast<std::size_t>(i)]->OnLanguageBtnClick();
    });
    look::ShadeDown(b.ImageAt(W::Language, i));
  }
  engine::Context& ctx = engine::Context::Current();
  for (int i = 0; i < L::kControlCount; ++i) {
    // A copy, which the listener captures by value; it holds only member pointers and a view of a
    // literal, so it stays valid.
    const Control c = kControls[static_cast<std::size_t>(i)];
    b.ButtonAt(W::Control, i).onClick.AddListener([&panel, c] { (panel.*c.button).Click(); });
    look::ShadeDown(b.ImageAt(W::Control, i));
    // A picture that failed to load leaves its place empty, never a plain square.
    engine::UIImage& icon = b.ImageAt(W::ControlIcon, i);
    icon.sprite = ControlIcon(ctx, c.icon);
    SetActive(icon.GetNode(), icon.sprite != nullptr);
  }
  // Taken from the widget, so this must follow the loop that sets the pictures.
  view->soundOn = b.ImageAt(W::ControlIcon, kSoundControl).sprite;
  view->soundOff = ControlIcon(ctx, kSoundOffIcon);
  panel.popTarget = &b.NodeAt(W::Card);

  // Computes the layout afresh for the given screen, as both the number of columns and the scale
  // depend on it.
  const auto place = [view](engine::PixelSize screen) {
    const L l = L::For(screen);
    view->built.Place(
        SettingPanelNodes(), [&l](int slot, int copy) { return l.Slot(slot, copy); }, screen,
        l.canvasScale);
  };
  SyncPlacedDialog(*dialog.sync, panel, root.GetNode(), place, [&panel, view] {
    const layout::BuiltPanel& b = view->built;
    b.ShowText(W::Title, 0, panel.titleText);
    b.ShowText(W::GameName, 0, panel.gameNameText);
    for (int i = 0; i < L::kLanguages; ++i) {
      // Surplus widgets are hidden: with two language buttons the third place stays empty. The
      // check also guards the index into languageBtns below.
      const bool shown = i < static_cast<int>(panel.languageBtns.size());
      b.SetShown(W::Language, i, shown);
      if (!shown) continue;
      const LanguageBtn& language = *panel.languageBtns[static_cast<std::size_t>(i)];
      PanelText& name = view->languageNames[static_cast<std::size_t>(i)];
      if (name.text != language.languageText) name.text = language.languageText;
      b.ShowText(W::LanguageLabel, i, name);
      b.SetShown(W::LanguageMark, i, language.selectImageShown);
    }
    for (int i = 0; i < L::kControlCount; ++i) {
      const Control c = kControls[static_cast<std::size_t>(i)];
      // No label id is passed (-1), because the label is a PanelText of its own and is shown on
      // the next line.
      b.ShowButton(W::Control, -1, i, panel.*c.button);
      b.ShowText(W::ControlLabel, i, panel.*c.label);
    }
    engine::UIImage& sound = b.ImageAt(W::ControlIcon, kSoundControl);
    const auto& soundIcon = panel.soundShownOn ? view->soundOn : view->soundOff;
    // A missing picture leaves the present one in place, and the comparison avoids setting the
    // same sprite again.
    if (soundIcon != nullptr && sound.sprite != soundIcon) sound.sprite = soundIcon;
  });
  // The registry gets a plain pointer into the view, which lives as long as the callbacks that
  // share it.
  PanelRegistry::Register(*dialog.canvas, "Settings", root.GetNode(), &panel, &view->built);
}

}  // namespace pellmire
