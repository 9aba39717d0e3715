#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/graphics/rect.h"

namespace engine {
class Text;
class TextLinks;
}  // namespace engine

namespace pellmire {

// The consent text with its click regions: each registered word is drawn in
// its colour where it first stands in the text, and a press on it runs its
// action with the word. A word the text does not hold gets no region.
class PrivacyHyperText : public engine::Component {
 public:
  struct Entry {
    std::string ClickStr;
    engine::Color Color;
    std::function<void(const std::string&)> Callback;
  };

  engine::Text* text = nullptr;
  engine::TextLinks* links = nullptr;
  std::vector<Entry> entries;

  // Registers a word in the text's own colour, or in `color`; an empty word
  // or a missing action is ignored.
  void OnClick(const std::string& clickStr, std::function<void(const std::string&)> onClick);
  void OnClick(const std::string& clickStr, engine::Color color,
               std::function<void(const std::string&)> onClick);
  // Shows `plain` with a region for each entry found in it.
  void SetText(const std::string& plain);
  // Removes the regions and forgets every entry.
  void RemoveListeners();

 private:
  void Rebuild();
  std::string plain_;
};

}  // namespace pellmire
