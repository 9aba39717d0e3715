#pragma once

#include "engine/core/math.h"
#include "engine/widgets/ui_behaviour.h"

namespace engine {

class Node;

// The sizes a layout group reads from a child, in canvas units.
struct LayoutSizes {
  Vec2 minSize{0, 0};
  Vec2 preferredSize{0, 0};
  Vec2 flexibleSize{0, 0};
};

// A node's sizes: what its widgets say (texts their text's size, groups
// their children's), overruled by a LayoutElement, and otherwise its
// rectangle's own size. `widthHint` is the width it will get, for texts
// that wrap (below 0: unknown).
LayoutSizes GetLayoutSizes(Node& node, float widthHint = -1);

// Sets a node's sizes for the layout group above it; values below 0 leave
// the others' say. ignoreLayout takes the node out of the group's
// arrangement altogether.
class LayoutElement : public UIBehaviour {
 public:
  bool ignoreLayout = false;
  float minWidth = -1;
  float minHeight = -1;
  float preferredWidth = -1;
  float preferredHeight = -1;
  float flexibleWidth = -1;
  float flexibleHeight = -1;

  int LayoutPriority() const override { return 1; }
  void GetLayoutSizes(float widthHint, Vec2& minSize, Vec2& preferredSize,
                      Vec2& flexibleSize) override;
};

// Sizes its own rectangle to its content (a scroll view's list grows with
// its rows).
class ContentSizeFitter : public UIBehaviour {
 public:
  enum class FitMode { Unconstrained, MinSize, PreferredSize };
  FitMode horizontalFit = FitMode::Unconstrained;
  FitMode verticalFit = FitMode::Unconstrained;

  void OnBeforeLayout() override;
};

}  // namespace engine
