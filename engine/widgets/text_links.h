#pragma once

#include <functional>
#include <vector>

#include "engine/widgets/ui_behaviour.h"

namespace engine {

class Text;

// Click regions over stretches of a text's characters: a press released
// over a region's characters runs its action. Sits on the text's node (which
// then takes presses: the text becomes a raycast target).
class TextLinks : public UIBehaviour {
 public:
  struct Link {
    int firstCodePoint = 0;  // of the text without its tags
    int codePointCount = 0;
    std::function<void()> onClick;
  };

  void Add(Link link);
  void Clear() { links_.clear(); }
  const std::vector<Link>& Links() const { return links_; }
  // The link drawn under a screen point; null for none.
  const Link* LinkAt(Vec2 screen);

  unsigned HandledPointerEvents() const override { return kPointerClick; }
  void OnPointerClick(const PointerEventData& event) override;

 protected:
  void Awake() override;

 private:
  Text* text_ = nullptr;
  std::vector<Link> links_;
};

}  // namespace engine
