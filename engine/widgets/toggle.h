#pragma once

#include "engine/widgets/selectable.h"
#include "engine/widgets/widget_event.h"

namespace engine {

// A switch: each click flips isOn, shows or hides its mark graphic's node
// and tells onValueChanged the new value.
class Toggle : public Selectable {
 public:
  Graphic* graphic = nullptr;  // the mark shown while on
  WidgetEvent<bool> onValueChanged;

  bool IsOn() const { return isOn_; }
  void SetIsOn(bool on);
  // Changes the value and the mark without telling the listeners.
  void SetIsOnWithoutNotify(bool on);

  unsigned HandledPointerEvents() const override {
    return Selectable::HandledPointerEvents() | kPointerClick;
  }
  void OnPointerClick(const PointerEventData& event) override;

 protected:
  void Start() override;

 private:
  void ShowMark();
  bool isOn_ = false;
};

}  // namespace engine
