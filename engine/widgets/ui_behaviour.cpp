/*
 * Connects a widget to its RectTransform, looked up or added once and then cached, and to the
 * context's WidgetSystem.
 */
#include "engine/widgets/ui_behaviour.h"

#include "engine/core/context.h"
#include "engine/core/node.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/widget_system.h"

namespace engine {

RectTransform& UIBehaviour::GetRect() const {
  if (rect_ == nullptr) {
    rect_ = GetNode().GetComponent<RectTransform>();
    if (rect_ == nullptr) rect_ = &GetNode().AddComponent<RectTransform>();
  }
  return *rect_;
}

WidgetSystem& UIBehaviour::Widgets() const {
  return WidgetSystem::Of(Ctx());
}

void UIBehaviour::Awake() {
  GetRect();
}

void UIBehaviour::OnDisable() {
  // Looked up rather than required: with no widget system present there is nothing to forget.
  if (WidgetSystem* system = Ctx().FindService<WidgetSystem>()) system->Forget(*this);
  OnWidgetDisable();
}

}  // namespace engine
