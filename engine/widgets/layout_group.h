#pragma once

#include <vector>

#include "engine/widgets/layout_element.h"
#include "engine/widgets/text.h"
#include "engine/widgets/ui_behaviour.h"

namespace engine {

class RectTransform;

struct RectOffset {
  float left = 0;
  float right = 0;
  float top = 0;
  float bottom = 0;
};

// Arranges the active children of its node (those with no LayoutElement
// asking to be left out). Children are placed from the top-left corner of
// the padded rectangle; anchors collapse to the top-left and the pivot is
// kept. A group gives its children's total as its own preferred size, so
// groups nest and a ContentSizeFitter can grow with them.
class LayoutGroup : public UIBehaviour {
 public:
  RectOffset padding;
  TextAnchor childAlignment = TextAnchor::UpperLeft;

  void OnLayoutChildren() override;
  int LayoutPriority() const override { return 0; }

 protected:
  struct Child {
    RectTransform* rect;
    LayoutSizes sizes;
  };
  std::vector<Child> Children(float widthHint) const;
  // Places a child at (x, y) from the padded area's top-left, y down.
  void Place(RectTransform& child, float x, float y, float w, float h) const;
  // Lays the children out in the padded area of `inner` units.
  virtual void Arrange(Vec2 inner) = 0;
};

// A row (horizontal) or a column (vertical) of children with spacing
// between them. Controlling a size, the group sets the children's size on
// that axis (their preferred size, grown by their flexible share of what is
// left; forced to expand, every child shares). Otherwise children keep their
// own size and the alignment places the run and each child in its slot.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
 public:
  float spacing = 0;
  bool childControlWidth = true;
  bool childControlHeight = true;
  bool childForceExpandWidth = false;
  bool childForceExpandHeight = false;

  void GetLayoutSizes(float widthHint, Vec2& minSize, Vec2& preferredSize,
                      Vec2& flexibleSize) override;

 protected:
  explicit HorizontalOrVerticalLayoutGroup(bool vertical) : vertical_(vertical) {}
  void Arrange(Vec2 inner) override;

 private:
  bool vertical_;
};

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
 public:
  HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(false) {}
};

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
 public:
  VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(true) {}
};

// Cells of one size, row by row from the top-left: as many columns as fit
// the width (Flexible), or a fixed number of columns or rows.
class GridLayoutGroup : public LayoutGroup {
 public:
  enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };
  Vec2 cellSize{100, 100};
  Vec2 spacing{0, 0};
  Constraint constraint = Constraint::Flexible;
  int constraintCount = 2;

  // Columns and rows for n children in an inner width.
  void GridShape(int count, float innerWidth, int& columns, int& rows) const;
  void GetLayoutSizes(float widthHint, Vec2& minSize, Vec2& preferredSize,
                      Vec2& flexibleSize) override;

 protected:
  void Arrange(Vec2 inner) override;
};

}  // namespace engine
