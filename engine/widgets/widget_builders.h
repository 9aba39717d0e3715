#pragma once

#include <string>

#include "engine/core/math.h"
#include "engine/graphics/screen.h"
#include "engine/widgets/text.h"

namespace engine {

class Button;
class Canvas;
class UIImage;
class InputField;
class Node;
class RectTransform;
class Scene;
class ScrollRect;
class Toggle;
class VerticalLayoutGroup;

// Builders for the common widget trees (the game's templates are builder
// functions). Every node they make has a RectTransform, anchored at the
// parent's centre unless said otherwise.

// A top-level canvas with a scaler for a reference resolution (the engine's
// default screen unless the game gives its own).
Canvas& MakeCanvas(Scene& scene, std::string name, int sortingOrder = 0,
                   Vec2 referenceResolution = {static_cast<float>(kDefaultScreenSize.width),
                                               static_cast<float>(kDefaultScreenSize.height)});
RectTransform& MakeRect(Node& parent, std::string name, Vec2 size = {100, 100});
// A rectangle filling its parent.
RectTransform& MakeStretched(Node& parent, std::string name);
UIImage& MakeImage(Node& parent, std::string name, Color color, Vec2 size, float cornerRadius = 0);
Text& MakeText(Node& parent, std::string name, std::string text, float fontSize, Color color,
               Vec2 size, TextAnchor alignment = TextAnchor::MiddleCenter);

struct ButtonParts {
  Button* button = nullptr;
  UIImage* background = nullptr;
  Text* label = nullptr;
};
// A rounded button with a centred label that fills it (best fit down to
// half its size, so long labels in any language stay inside).
ButtonParts MakeButton(Node& parent, std::string name, std::string label, Vec2 size, Color color,
                       Color labelColor, float fontSize, float cornerRadius = 16);

struct ToggleParts {
  Toggle* toggle = nullptr;
  UIImage* box = nullptr;
  UIImage* mark = nullptr;
  Text* label = nullptr;
};
ToggleParts MakeToggle(Node& parent, std::string name, std::string label, Vec2 size, float fontSize,
                       Color boxColor, Color markColor, Color labelColor);

struct InputParts {
  InputField* field = nullptr;
  UIImage* background = nullptr;
  Text* text = nullptr;
  Text* placeholder = nullptr;
};
InputParts MakeInputField(Node& parent, std::string name, std::string placeholder, Vec2 size,
                          float fontSize, Color background, Color textColor);

struct ScrollParts {
  ScrollRect* scroll = nullptr;
  RectTransform* viewport = nullptr;
  RectTransform* content = nullptr;
  VerticalLayoutGroup* list = nullptr;
};
// A vertical list that scrolls: viewport (clipping) and a content that
// grows with its rows, which go under `content`.
ScrollParts MakeVerticalScrollList(Node& parent, std::string name, Vec2 size, float spacing);

}  // namespace engine
