#pragma once

#include <functional>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/graphics/rect.h"
#include "ui/panel_controls.h"

namespace engine {
class Button;
class Context;
class UIImage;
class Node;
class RectTransform;
class Text;
}  // namespace engine

namespace pellmire {

// Carries a panel's shown values into its widgets once a frame, late in the
// frame, before drawing: texts, colours, fills, visibility and the places
// the panel's layout gives. A text that did not change is not laid out again
// (the text widget keeps its layout while its text and size stay).
class PanelViewSync : public engine::Component {
 public:
  using Step = std::function<void()>;

  void Add(Step step) { steps_.push_back(std::move(step)); }
  void SyncNow();

  // Every panel view of the context, now (a screenshot of another size).
  static void SyncAll(engine::Context& ctx);

 protected:
  void Awake() override;
  void OnDestroy() override;
  void LateUpdate(float /*dt*/) override { SyncNow(); }

 private:
  std::vector<Step> steps_;
};

// A rectangle given in screen pixels (origin top-left, y down) on a canvas of
// one unit a pixel, placed by its top-left corner.
void PlaceOnScreen(engine::RectTransform& rect, const engine::Rect& screen);
// A rectangle placed inside its parent by fractions (0..1) of the parent,
// measured from the parent's top-left.
void PlaceInParent(engine::RectTransform& rect, float left, float top, float right, float bottom);

void ApplyText(engine::Text& widget, const PanelText& shown);
void ApplyButton(engine::Button& button, engine::UIImage* background, engine::Text* label,
                 const PanelButton& shown);
void SetActive(engine::Node& node, bool active);

}  // namespace pellmire
