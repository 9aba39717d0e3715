/*
 * Merges what a node's widgets report about their sizes into one set of minimum, preferred and
 * flexible sizes, and resizes a rectangle to match such a result. The merge starts from the
 * rectangle's own size and lets each enabled provider overwrite it axis by axis, lowest priority
 * first. The fitter settles width before height, because the height query passes the new width
 * down as its hint.
 */
#include "engine/widgets/layout_element.h"

#include <algorithm>
#include <vector>

#include "engine/core/node.h"
#include "engine/widgets/rect_transform.h"

namespace engine {

namespace {

// A negative component means no opinion and keeps the earlier value; zero is a real answer and
// overwrites it. The axes are independent, so {-1, 40} changes only y.
void Take(Vec2 value, Vec2& into) {
  if (value.x >= 0) into.x = value.x;
  if (value.y >= 0) into.y = value.y;
}

}  // namespace

LayoutSizes GetLayoutSizes(Node& node, float widthHint) {
  LayoutSizes sizes;
  if (const RectTransform* rect = node.GetComponent<RectTransform>()) {
    sizes.preferredSize = rect->SizeIn(rect->ParentSize());
  }
  std::vector<UIBehaviour*> providers;
  for (const auto& component : node.Components()) {
    auto* widget = dynamic_cast<UIBehaviour*>(component.get());
    if (widget != nullptr && widget->Enabled() && widget->LayoutPriority() >= 0) {
      providers.push_back(widget);
    }
  }
  // Later providers overwrite earlier ones, so ascending order lets the highest priority win.
  // Stability makes ties go to the component that comes later on the node.
  std::stable_sort(providers.begin(), providers.end(),
                   [](const UIBehaviour* a, const UIBehaviour* b) {
                     return a->LayoutPriority() < b->LayoutPriority();
                   });
  for (UIBehaviour* widget : providers) {
    Vec2 minSize{-1, -1};
    Vec2 preferred{-1, -1};
    Vec2 flexible{-1, -1};
    widget->GetLayoutSizes(widthHint, minSize, preferred, flexible);
    Take(minSize, sizes.minSize);
    Take(preferred, sizes.preferredSize);
    Take(flexible, sizes.flexibleSize);
  }
  return sizes;
}

void LayoutElement::GetLayoutSizes(float /*widthHint*/, Vec2& minSize, Vec2& preferredSize,
                                   Vec2& flexibleSize) {
  minSize = {minWidth, minHeight};
  preferredSize = {preferredWidth, preferredHeight};
  flexibleSize = {flexibleWidth, flexibleHeight};
}

void ContentSizeFitter::OnBeforeLayout() {
  RectTransform& rect = GetRect();
  const Vec2 parent = rect.ParentSize();
  const auto pick = [](FitMode mode, float minSize, float preferred) {
    return mode == FitMode::MinSize ? minSize : preferred;
  };
  if (horizontalFit != FitMode::Unconstrained) {
    const LayoutSizes sizes = engine::GetLayoutSizes(GetNode(), -1);
    const float width = pick(horizontalFit, sizes.minSize.x, sizes.preferredSize.x);
    // The size delta is the excess over the anchor span: with anchors 0 to 1, a parent 300 wide
    // and a wanted width of 200, it becomes -100.
    rect.sizeDelta.x = width - (rect.anchorMax.x - rect.anchorMin.x) * parent.x;
  }
  if (verticalFit != FitMode::Unconstrained) {
    const LayoutSizes sizes = engine::GetLayoutSizes(GetNode(), rect.SizeIn(parent).x);
    const float height = pick(verticalFit, sizes.minSize.y, sizes.preferredSize.y);
    rect.sizeDelta.y = height - (rect.anchorMax.y - rect.anchorMin.y) * parent.y;
  }
}

}  // namespace engine
