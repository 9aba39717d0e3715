#pragma once

namespace engine {
class Node;
class RectTransform;
class Scene;
}  // namespace engine

namespace pellmire {

namespace layout {
class BuiltPanel;
}

class FlyTextPanel;
class LoadingPanel;
class MessageBoxUI;
class MessageTipUI;
class ThanksUI;
class UIManager;

namespace layout {
class BuiltPanel;
}

// The templates of the interface service's panels, in the panels' look.

// The faces of a dialog's two buttons shaded in the look (their row places
// them).
void ShadeDialogButtons(layout::BuiltPanel& built, int cancel, int ok);

// The root canvas "UIRootCanvas" (portrait reference, its width-or-height
// match chosen by the screen's shape) carrying the UI service, with the
// message box, the tip template, the loading panel and the thank-you letter
// under it.
UIManager& BuildUIRoot(engine::Scene& scene);
// The one- and two-button message box, hidden.
MessageBoxUI& BuildMessageBox(engine::Node& canvasRoot);
// The message box's contents placed on a card of its size: the text over a
// row of Cancel and OK (MessageBoxWidget ids). Other prompts of that shape use it too.
layout::BuiltPanel PlaceMessageBoxCard(engine::RectTransform& card);
// One tip panel (the template the tip queue copies), hidden.
MessageTipUI& BuildMessageTip(engine::Node& parent);
// The rising-notice panel at the canvas's centre.
FlyTextPanel& BuildFlyTextPanel(engine::Node& canvasRoot);
// The busy panel, hidden.
LoadingPanel& BuildLoadingPanel(engine::Node& canvasRoot);
// The thank-you letter, hidden, its two further buttons too.
ThanksUI& BuildThanksUI(engine::Node& canvasRoot);

}  // namespace pellmire
