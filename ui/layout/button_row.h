#pragma once

#include <vector>

#include "engine/widgets/ui_behaviour.h"

namespace engine {
class RectTransform;
}

namespace pellmire::layout {

// A dialog's row of buttons: at every layout the shown ones stand side by
// side in the middle of the row, `spacing` units apart, each at its own
// width, so that a hidden button leaves no gap and a lone one is centred.
// Each keeps its own height and its own place up and down. The buttons are
// the row's children or its siblings, placed as BuiltPanel places every node
// (anchored at the parent's top-left corner, pivoted at their centres).
class ButtonRow : public engine::UIBehaviour {
 public:
  float spacing = 0;
  std::vector<engine::RectTransform*> buttons;  // left to right

 protected:
  void OnLayoutChildren() override;
};

}  // namespace pellmire::layout
