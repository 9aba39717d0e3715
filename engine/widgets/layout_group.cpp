/*
 * Measures a node's active children and writes anchors, size and position into their rectangles,
 * as a row, a column or a grid. The layout hook strips the padding and hands the remaining area to
 * Arrange, which gathers the children, computes their slots and calls Place for each.
 * GetLayoutSizes walks the same children without moving them and adds the padding back, so an
 * enclosing group can measure this one. Rows and columns share one implementation in terms of a
 * main axis, along the run, and a cross axis.
 */
#include "engine/widgets/layout_group.h"

#include <algorithm>
#include <cmath>

#include "engine/core/node.h"
#include "engine/widgets/rect_transform.h"

namespace engine {

namespace {

// Where the run of children sits in spare room, along x and along y (down).
float ShareX(TextAnchor anchor) {
  const HAlign align = HorizontalOf(anchor);
  return align == HAlign::Left ? 0.0f : align == HAlign::Center ? 0.5f : 1.0f;
}
float ShareY(TextAnchor anchor) {
  const VAlign align = VerticalOf(anchor);
  return align == VAlign::Top ? 0.0f : align == VAlign::Middle ? 0.5f : 1.0f;
}

float Axis(Vec2 v, bool vertical) {
  return vertical ? v.y : v.x;
}

}  // namespace

// Keeps the node's child order, which is the order of placement. A disabled LayoutElement does not
// exclude its child, even with ignoreLayout set. The rectangle pointers are borrowed from the
// children, so the list is for immediate use only.
std::vector<LayoutGroup::Child> LayoutGroup::Children(float widthHint) const {
  std::vector<Child> children;
  for (const auto& child : GetNode().Children()) {
    if (!child->ActiveSelf() || child->IsDestroyed()) continue;
    auto* rect = child->GetComponent<RectTransform>();
    if (rect == nullptr) continue;
    if (const auto* element = child->GetComponent<LayoutElement>()) {
      if (element->Enabled() && element->ignoreLayout) continue;
    }
    children.push_back({rect, engine::GetLayoutSizes(*child, widthHint)});
  }
  return children;
}

// The anchor (0, 1) is the parent's top-left corner and canvas y points up, hence the negated
// vertical terms. The position given is the pivot's: with padding 10 on the left and top, x and y
// 0, a 100 by 40 child and a centred pivot, it is (60, -30).
void LayoutGroup::Place(RectTransform& child, float x, float y, float w, float h) const {
  child.anchorMin = {0, 1};
  child.anchorMax = {0, 1};
  child.sizeDelta = {w, h};
  child.SetAnchoredPosition(
      {padding.left + x + child.pivot.x * w, -(padding.top + y) - (1 - child.pivot.y) * h});
}

// Padding larger than the rectangle leaves an area of zero, never a negative one.
void LayoutGroup::OnLayoutChildren() {
  const Vec2 size = GetRect().Size();
  Arrange({std::max(0.0f, size.x - padding.left - padding.right),
           std::max(0.0f, size.y - padding.top - padding.bottom)});
}

// Works in two passes: the first adds up the sizes and flexible weights, the second hands out the
// spare room and places each child. The total must be complete before any slot can be known.
void HorizontalOrVerticalLayoutGroup::Arrange(Vec2 inner) {
  const bool controlMain = vertical_ ? childControlHeight : childControlWidth;
  const bool controlCross = vertical_ ? childControlWidth : childControlHeight;
  const bool expandMain = vertical_ ? childForceExpandHeight : childForceExpandWidth;
  const bool expandCross = vertical_ ? childForceExpandWidth : childForceExpandHeight;
  // Only a column that controls widths can promise its children a width before measuring them,
  // which wrapped text needs to report its height.
  const float widthHint = vertical_ && controlCross ? inner.x : -1;
  std::vector<Child> children = Children(widthHint);
  // Besides saving work, this keeps the unsigned size() - 1 below from wrapping around.
  if (children.empty()) return;

  const float innerMain = Axis(inner, vertical_);
  const float innerCross = Axis(inner, !vertical_);
  std::vector<float> own(children.size());
  std::vector<float> flexible(children.size());
  float total = spacing * static_cast<float>(children.size() - 1);
  float flexibleTotal = 0;
  for (std::size_t i = 0; i < children.size(); ++i) {
    const Child& child = children[i];
    const Vec2 current = child.rect->SizeIn(child.rect->ParentSize());
    own[i] = controlMain ? Axis(child.sizes.preferredSize, vertical_) : Axis(current, vertical_);
    float flex = controlMain ? Axis(child.sizes.flexibleSize, vertical_) : 0;
    // Forced expansion raises each weight to at least 1, so larger flexible weights still take
    // larger shares.
    if (expandMain) flex = std::max(flex, 1.0f);
    flexible[i] = flex;
    total += own[i];
    flexibleTotal += flex;
  }
  const float spare = innerMain - total;
  float pen = 0;
  // Alignment moves the run only when no child absorbs the spare room. When the children overflow,
  // the run starts at 0 and spills past the far end; nothing is shrunk along the main axis.
  if (spare > 0 && flexibleTotal <= 0) {
    pen = spare * (vertical_ ? ShareY(childAlignment) : ShareX(childAlignment));
  }
  for (std::size_t i = 0; i < children.size(); ++i) {
    Child& child = children[i];
    // Has to be read before Place, which overwrites this child's anchors and size delta.
    const Vec2 current = child.rect->SizeIn(child.rect->ParentSize());
    float slot = own[i];
    // Example: 300 units, children of 100 and 50, spacing 10 leave 140 spare. Weights 1 and 3 give
    // slots of 135 and 155, which with the spacing fill the 300.
    if (spare > 0 && flexibleTotal > 0) slot += spare * flexible[i] / flexibleTotal;
    const float mainSize = controlMain ? slot : own[i];
    float crossSize = Axis(current, !vertical_);
    if (controlCross) {
      const bool grows = expandCross || Axis(child.sizes.flexibleSize, !vertical_) > 0;
      // A growing child takes the full cross size, even if it prefers less; the others keep their
      // preferred size, capped so that they stay inside the padded area.
      crossSize =
          grows ? innerCross : std::min(Axis(child.sizes.preferredSize, !vertical_), innerCross);
    }
    const float mainShare = vertical_ ? ShareY(childAlignment) : ShareX(childAlignment);
    const float crossShare = vertical_ ? ShareX(childAlignment) : ShareY(childAlignment);
    // Slot and child differ only when the group expands children whose size it does not control;
    // the child then sits in its wider slot by the alignment.
    const float mainPos = pen + (slot - mainSize) * mainShare;
    const float crossPos = (innerCross - crossSize) * crossShare;
    if (vertical_) {
      Place(*child.rect, crossPos, mainPos, crossSize, mainSize);
    } else {
      Place(*child.rect, mainPos, crossPos, mainSize, crossSize);
    }
    pen += slot + spacing;
  }
}

// Sums along the main axis and takes the largest child across it. Sizes the group does not control
// count at their current value for both minimum and preferred. The flexible output is left
// untouched, so the caller's -1 stands and the group claims no flexible share itself.
void HorizontalOrVerticalLayoutGroup::GetLayoutSizes(float widthHint, Vec2& minSize,
                                                     Vec2& preferredSize, Vec2& /*flexible*/) {
  // The hint covers the whole group, so its padding comes off before the children see it. An
  // unknown width must stay negative rather than be clamped to 0, which would read as a real
  // width.
  const float innerHint =
      widthHint >= 0 ? std::max(0.0f, widthHint - padding.left - padding.right) : -1.0f;
  const std::vector<Child> children = Children(vertical_ ? innerHint : -1.0f);
  float mainPreferred = 0;
  float mainMin = 0;
  float crossPreferred = 0;
  float crossMin = 0;
  const bool controlMain = vertical_ ? childControlHeight : childControlWidth;
  const bool controlCross = vertical_ ? childControlWidth : childControlHeight;
  for (const Child& child : children) {
    const Vec2 current = child.rect->SizeIn(child.rect->ParentSize());
    const Vec2 preferred = child.sizes.preferredSize;
    mainPreferred += Axis(controlMain ? preferred : current, vertical_);
    mainMin += Axis(controlMain ? child.sizes.minSize : current, vertical_);
    crossPreferred = std::max(crossPreferred, Axis(controlCross ? preferred : current, !vertical_));
    crossMin = std::max(crossMin, Axis(controlCross ? child.sizes.minSize : current, !vertical_));
  }
  if (!children.empty()) {
    mainPreferred += spacing * static_cast<float>(children.size() - 1);
    mainMin += spacing * static_cast<float>(children.size() - 1);
  }
  const float padX = padding.left + padding.right;
  const float padY = padding.top + padding.bottom;
  if (vertical_) {
    preferredSize = {crossPreferred + padX, mainPreferred + padY};
    minSize = {crossMin + padX, mainMin + padY};
  } else {
    preferredSize = {mainPreferred + padX, crossPreferred + padY};
    minSize = {mainMin + padX, crossMin + padY};
  }
}

// Both results are at least 1, even for no children or a constraintCount of 0 or less, so callers
// can divide by them.
void GridLayoutGroup::GridShape(int count, float innerWidth, int& columns, int& rows) const {
  count = std::max(count, 0);
  switch (constraint) {
    case Constraint::FixedColumnCount:
      columns = std::max(1, constraintCount);
      // Integer division rounded up: 7 children in 3 columns give (7 + 2) / 3 = 3 rows.
      rows = std::max(1, (count + columns - 1) / columns);
      return;
    case Constraint::FixedRowCount:
      rows = std::max(1, constraintCount);
      columns = std::max(1, (count + rows - 1) / rows);
      return;
    case Constraint::Flexible:
      break;
  }
  if (innerWidth < 0) {
    // With no width known, aims for a roughly square block: 10 children give 4 columns and then 3
    // rows.
    columns = std::max(1, static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count)))));
  } else {
    const float step = cellSize.x + spacing.x;
    // The last column needs no spacing after it, so one spacing is added to the width first: 320
    // units with cells of 100 and spacing 10 give 330 / 110 = 3. The small addend keeps a rounding
    // error from dropping a column that fits exactly. A step of zero or less falls back to one
    // column.
    columns = step > 0 ? static_cast<int>(std::floor((innerWidth + spacing.x + 0.001f) / step)) : 1;
    columns = std::max(1, columns);
  }
  rows = std::max(1, (count + columns - 1) / columns);
}

void GridLayoutGroup::Arrange(Vec2 inner) {
  std::vector<Child> children = Children(cellSize.x);
  if (children.empty()) return;
  int columns = 1;
  int rows = 1;
  GridShape(static_cast<int>(children.size()), inner.x, columns, rows);
  const float blockWidth =
      static_cast<float>(columns) * cellSize.x + static_cast<float>(columns - 1) * spacing.x;
  const float blockHeight =
      static_cast<float>(rows) * cellSize.y + static_cast<float>(rows - 1) * spacing.y;
  // The block is aligned as a whole, so a partly filled last row still starts at its left edge. A
  // block larger than the area gives a negative start when centred or aligned to the far side, and
  // so overhangs the near edge.
  const float startX = (inner.x - blockWidth) * ShareX(childAlignment);
  const float startY = (inner.y - blockHeight) * ShareY(childAlignment);
  for (std::size_t i = 0; i < children.size(); ++i) {
    // Filling goes row by row under each constraint, including a fixed row count.
    const int column = static_cast<int>(i) % columns;
    const int row = static_cast<int>(i) / columns;
    Place(*children[i].rect, startX + static_cast<float>(column) * (cellSize.x + spacing.x),
          startY + static_cast<float>(row) * (cellSize.y + spacing.y), cellSize.x, cellSize.y);
  }
}

// Only the number of children matters here, not their sizes. An empty grid still reports at least
// one cell plus padding, since GridShape returns no zero.
void GridLayoutGroup::GetLayoutSizes(float widthHint, Vec2& minSize, Vec2& preferredSize,
                                     Vec2& /*flexible*/) {
  const int count = static_cast<int>(Children(cellSize.x).size());
  int columns = 1;
  int rows = 1;
  const float innerHint =
      widthHint >= 0 ? std::max(0.0f, widthHint - padding.left - padding.right) : -1.0f;
  GridShape(count, innerHint, columns, rows);
  preferredSize = {padding.left + padding.right + static_cast<float>(columns) * cellSize.x +
                       static_cast<float>(std::max(0, columns - 1)) * spacing.x,
                   padding.top + padding.bottom + static_cast<float>(rows) * cellSize.y +
                       static_cast<float>(std::max(0, rows - 1)) * spacing.y};
  // The minimum width is a single column, while the minimum height is that of the shape chosen
  // above.
  minSize = {padding.left + padding.right + cellSize.x, preferredSize.y};
}

}  // namespace engine
