#pragma once

#include "engine/widgets/selectable.h"
#include "engine/widgets/widget_event.h"

namespace engine {

// A press-and-release on the same button clicks it: its onClick listeners
// run. A press that turns into a drag (of a scroll view under it) or is
// released elsewhere clicks nothing.
class Button : public Selectable {
 public:
  WidgetEvent<> onClick;

  unsigned HandledPointerEvents() const override {
    return Selectable::HandledPointerEvents() | kPointerClick;
  }
  void OnPointerClick(const PointerEventData& event) override;
  // Clicks as a press would (when interactable).
  void Press();
};

}  // namespace engine
