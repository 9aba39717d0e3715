#include "ui/panel_view_sync.h"

#include <vector>

#include "engine/core/context.h"
#include "engine/core/frame_system.h"
#include "engine/core/node.h"
#include "engine/widgets/button.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/text.h"
#include "engine/widgets/ui_image.h"

namespace pellmire {

namespace {

// The panel views of one context, in the order they were made.
class PanelViews : public engine::Service {
 public:
  explicit PanelViews(engine::Context& /*ctx*/) {}
  std::vector<PanelViewSync*> views;
};

}  // namespace

void PanelViewSync::Awake() {
  WantUpdates();
  Ctx().GetService<PanelViews>().views.push_back(this);
}

void PanelViewSync::OnDestroy() {
  auto& views = Ctx().GetService<PanelViews>().views;
  std::erase(views, this);
}

void PanelViewSync::SyncNow() {
  for (const Step& step : steps_)
    step();
}

void PanelViewSync::SyncAll(engine::Context& ctx) {
  if (auto* views = ctx.FindService<PanelViews>()) {
    for (PanelViewSync* view : views->views)
      view->SyncNow();
  }
}

void PlaceOnScreen(engine::RectTransform& rect, const engine::Rect& screen) {
  rect.SetAnchor({0, 1});
  rect.pivot = {0, 1};
  rect.sizeDelta = {screen.width, screen.height};
  rect.SetAnchoredPosition({screen.x, -screen.y});
}

void PlaceInParent(engine::RectTransform& rect, float left, float top, float right, float bottom) {
  rect.SetAnchors({left, 1 - bottom}, {right, 1 - top});
  rect.pivot = {0.5f, 0.5f};
  rect.sizeDelta = {0, 0};
  rect.SetAnchoredPosition({0, 0});
}

void ApplyText(engine::Text& widget, const PanelText& shown) {
  if (widget.text != shown.text) widget.text = shown.text;
  widget.color = shown.color;
  SetActive(widget.GetNode(), shown.shown);
}

void ApplyButton(engine::Button& button, engine::UIImage* background, engine::Text* label,
                 const PanelButton& shown) {
  SetActive(button.GetNode(), shown.shown);
  if (background != nullptr) background->color = shown.color;
  if (label != nullptr && !shown.label.empty() && label->text != shown.label) {
    label->text = shown.label;
  }
}

void SetActive(engine::Node& node, bool active) {
  if (node.ActiveSelf() != active) node.SetActive(active);
}

}  // namespace pellmire
