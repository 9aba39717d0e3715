/*
 * Draws the guide's arrow and text bubble and keeps them at the control the current step names.
 * BuildGuideView makes the widgets once and adds a sync step to the canvas; each run asks the
 * GuideManager for the target, hides the root when there is none, and lays the pointer out again
 * only when the screen or the target changed. The placement comes from GuideLayout, and the arrow
 * is painted from ArrowShape.
 */
#include "ui/guide_view.h"

#include <memory>
#include <optional>

#include "engine/core/context.h"
#include "engine/core/node.h"
#include "engine/graphics/renderer.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/sprite.h"
#include "engine/widgets/ui_image.h"
#include "engine/widgets/widget_system.h"
#include "ui/dialog_view.h"
#include "ui/guide_layout.h"
#include "ui/guide_manager.h"
#include "ui/layout/built_panel.h"
#include "ui/layout/guide_ids.h"
#include "ui/layout/guide_nodes.h"
#include "ui/panel_registry.h"
#include "ui/panel_view_sync.h"

namespace pellmire {

namespace {

using W = GuideWidget;

// Over the main panel (0) and the reward offers (1), under the dialogs.
constexpr int kGuideCanvasOrder = 5;

// An arrow filling its box: a shaft and a head, the head's tip at the box's
// bottom edge (or its top, pointing up), outlined in dark ink so that it
// reads over bright bricks.
std::shared_ptr<const engine::Sprite> ArrowSprite(bool up) {
  engine::Sprite arrow;
  arrow.name = up ? "UI/Guide/ArrowUp" : "UI/Guide/ArrowDown";
  arrow.nativeSize = {80, 100};
  // Captures the direction by value, since the paint function outlives this call.
  arrow.paint = [up](engine::Renderer& r, const engine::Rect& box, engine::Color tint) {
    const ArrowShape shape = ArrowShape::In(box, up);
    const float cx = box.x + box.width / 2;
    const float tipY = up ? box.y : box.Bottom();
    const float baseY = up ? box.y + shape.headHeight : box.Bottom() - shape.headHeight;
    const float edge = shape.edge;
    // The ink takes the tint's alpha, so outline and fill fade together.
    const engine::Color ink = ColorOf(ColorToken::DarkInk, tint.a);
    r.FillRect(shape.shaft, ink);
    r.FillTriangle({box.x - edge, baseY}, {box.Right() + edge, baseY},
                   {cx, tipY + (up ? -edge : edge)}, ink);
    const engine::Rect& withEdge = shape.shaft;
    // Painted over the ink, leaving a rim. Only the shaft's free end has ink beyond it, so the
    // height loses one edge, and the top moves down only when pointing down. For an 80 by 100 box
    // at the origin, pointing down, the ink spans y -4.8 to 52 and the fill 0 to 52, where the
    // head begins.
    r.FillRect(
        {withEdge.x + edge, withEdge.y + (up ? 0 : edge), shape.shaftWidth, withEdge.height - edge},
        tint);
    r.FillTriangle({box.x, baseY}, {box.Right(), baseY}, {cx, tipY}, tint);
  };
  return std::make_shared<const engine::Sprite>(std::move(arrow));
}

struct GuideView {
  explicit GuideView(engine::RectTransform& root) : built(root, GuideNodes()) {}

  layout::BuiltPanel built;
  std::shared_ptr<const engine::Sprite> down = ArrowSprite(false);
  std::shared_ptr<const engine::Sprite> up = ArrowSprite(true);
  // What the pointer was last placed for.
  std::optional<engine::PixelSize> screen;
  engine::Rect target;
};

}  // namespace

void BuildGuideView(engine::Scene& scene, GuideManager& guide) {
  const ViewCanvas canvas = MakeViewCanvas(scene, "GuideCanvas", kGuideCanvasOrder);
  engine::RectTransform& root = *canvas.root;
  auto view = std::make_shared<GuideView>(root);
  view->built.ImageAt(W::Arrow).sprite = view->down;
  engine::Context& ctx = engine::Context::Current();
  // The guide is held by reference and must outlive this step. The view is shared, so the captured
  // copy keeps it alive, along with the address of its built panel registered below.
  canvas.sync->Add([&ctx, &guide, &root, view] {
    const engine::Rect target =
        guide.guideRootShown ? guide.GetGuidePosTsf(guide.curShowGuide) : engine::Rect{};
    // A step whose control has no rectangle hides the pointer without ending the step; it returns
    // when the rectangle does.
    const bool shown = guide.guideRootShown && !target.Empty();
    SetActive(root.GetNode(), shown);
    if (!shown) return;
    layout::BuiltPanel& b = view->built;
    const engine::PixelSize screen = engine::WidgetSystem::Of(ctx).ScreenSize();
    // The screen starts out unset, so the first shown frame always places the pointer. The
    // keepClear rectangles are read only inside this branch.
    if (view->screen != screen || !(view->target == target)) {
      view->screen = screen;
      view->target = target;
      const std::vector<engine::Rect> clear =
          guide.keepClear ? guide.keepClear() : std::vector<engine::Rect>{};
      const GuideLayout l = GuideLayout::For(screen, target, clear);
      b.Place(
          GuideNodes(), [&l](int slot, int /*copy*/) { return l.Slot(slot); }, screen,
          l.canvasScale);
      b.ImageAt(W::Arrow).sprite = l.pointsUp ? view->up : view->down;
    }
    // Outside the branch, so new text appears even when the target has not moved.
    b.ShowText(W::Text, 0, guide.guideText);
  });
  PanelRegistry::Register(*canvas.canvas, "Guide", root.GetNode(), nullptr, &view->built);
}

}  // namespace pellmire
