#pragma once

#include <functional>
#include <string_view>

#include "engine/core/component.h"

namespace engine {
class Node;
class Text;
}  // namespace engine

namespace pellmire {

// The rising notice ("Not enough money!"): each text is a fresh copy of the
// template that pops up from nothing in 0.3 s, rises 300 units above the
// panel in 1 s and goes. Texts are not queued: several in a row rise
// together.
class FlyTextPanel : public engine::Component {
 public:
  // The template: makes one text under the parent it is given.
  std::function<engine::Text&(engine::Node& parent)> textTemplate;
  engine::Node* parentTsf = nullptr;  // the panel's own node when unset

  void ShowText(std::string_view content);
};

}  // namespace pellmire
