#include "ui/fly_text_panel.h"

#include <string>

#include "engine/core/context.h"
#include "engine/core/node.h"
#include "engine/tween/tween_service.h"
#include "engine/widgets/text.h"

namespace pellmire {

void FlyTextPanel::ShowText(std::string_view content) {
  if (!textTemplate) return;
  engine::Node& parent = parentTsf != nullptr ? *parentTsf : GetNode();
  engine::Text& copy = textTemplate(parent);
  engine::Node& node = copy.GetNode();
  node.localPosition = {0, 0, 0};
  node.localScale = {1, 1, 1};
  node.SetActive(true);
  copy.text = std::string(content);
  node.localScale = {0, 0, 0};

  // Where it rises to: 300 units above the panel's own height, read now
  // rather than when the rise begins, so that the copy never needs the panel
  // again. The copy owns both tweens: destroyed early, it takes them along.
  const engine::Vec3 start = node.localPosition;
  const engine::Vec3 end{start.x, GetNode().localPosition.y + 300, start.z};
  engine::TweenService& tweens = engine::TweenService::Of(Ctx());
  engine::TweenOptions pop;
  pop.onComplete = [&tweens, &node, start, end] {
    engine::TweenOptions rise;
    rise.onComplete = [&node] { node.Destroy(); };
    tweens.MoveLocal(node, start, end, 1.0f, rise);
  };
  tweens.ScaleLocal(node, {0, 0, 0}, {1, 1, 1}, 0.3f, pop);
}

}  // namespace pellmire
