/*
 * Maps clicks on a text to actions by asking the Text on the same node where each link's
 * characters are drawn.
 */
#include "engine/widgets/text_links.h"

#include "engine/core/node.h"
#include "engine/widgets/text.h"

namespace engine {

void TextLinks::Awake() {
  UIBehaviour::Awake();
  text_ = GetNode().GetComponent<Text>();
  if (text_ != nullptr) text_->raycastTarget = true;
}

void TextLinks::Add(Link link) {
  // An empty stretch or a link without an action is ignored.
  if (link.codePointCount <= 0 || link.firstCodePoint < 0 || !link.onClick) return;
  links_.push_back(std::move(link));
}

const TextLinks::Link* TextLinks::LinkAt(Vec2 screen) {
  if (text_ == nullptr) return nullptr;
  // Where links overlap, the one added first wins. The returned pointer is good only until links_
  // changes.
  for (const Link& link : links_) {
    for (const Rect& rect : text_->ScreenRectsOf(link.firstCodePoint, link.codePointCount)) {
      if (rect.Contains(screen)) return &link;
    }
  }
  return nullptr;
}

void TextLinks::OnPointerClick(const PointerEventData& event) {
  const Link* link = LinkAt(event.position);
  if (link == nullptr) return;
  // The action may change the links; it runs from a copy.
  const std::function<void()> action = link->onClick;
  action();
}

}  // namespace engine
