/*
 * Builds ready-wired node trees for common widgets. MakeRect creates a child node with a
 * RectTransform, and the builders after it start from it, directly or through one another, then
 * add components and connect them. The components live on their nodes; the returned references and
 * part structs only point at them, so they must not be used once a node is gone.
 */
#include "engine/widgets/widget_builders.h"

#include <utility>

#include "engine/core/node.h"
#include "engine/core/scene.h"
#include "engine/widgets/button.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/input_field.h"
#include "engine/widgets/layout_element.h"
#include "engine/widgets/layout_group.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/scroll_rect.h"
#include "engine/widgets/toggle.h"
#include "engine/widgets/ui_image.h"

namespace engine {

Canvas& MakeCanvas(Scene& scene, std::string name, int sortingOrder, Vec2 referenceResolution) {
  Node& node = scene.CreateNode(std::move(name));
  node.AddComponent<RectTransform>();
  CanvasScaler& scaler = node.AddComponent<CanvasScaler>();
  scaler.referenceResolution = referenceResolution;
  Canvas& canvas = node.AddComponent<Canvas>();
  canvas.sortingOrder = sortingOrder;
  return canvas;
}

RectTransform& MakeRect(Node& parent, std::string name, Vec2 size) {
  Node& node = parent.CreateChild(std::move(name));
  RectTransform& rect = node.AddComponent<RectTransform>();
  rect.sizeDelta = size;
  return rect;
}

RectTransform& MakeStretched(Node& parent, std::string name) {
  RectTransform& rect = MakeRect(parent, std::move(name));
  rect.Stretch();
  return rect;
}

UIImage& MakeImage(Node& parent, std::string name, Color color, Vec2 size, float cornerRadius) {
  RectTransform& rect = MakeRect(parent, std::move(name), size);
  UIImage& image = rect.GetNode().AddComponent<UIImage>();
  image.color = color;
  image.cornerRadius = cornerRadius;
  return image;
}

Text& MakeText(Node& parent, std::string name, std::string text, float fontSize, Color color,
               Vec2 size, TextAnchor alignment) {
  RectTransform& rect = MakeRect(parent, std::move(name), size);
  Text& label = rect.GetNode().AddComponent<Text>();
  label.text = std::move(text);
  label.fontSize = fontSize;
  label.color = color;
  label.alignment = alignment;
  return label;
}

ButtonParts MakeButton(Node& parent, std::string name, std::string label, Vec2 size, Color color,
                       Color labelColor, float fontSize, float cornerRadius) {
  ButtonParts parts;
  parts.background = &MakeImage(parent, std::move(name), color, size, cornerRadius);
  Node& node = parts.background->GetNode();
  // The button sits on the background's own node, so a press that hits the picture finds it there.
  parts.button = &node.AddComponent<Button>();
  parts.button->targetGraphic = parts.background;
  parts.label = &MakeText(node, "Text", std::move(label), fontSize, labelColor, size);
  parts.label->GetRect().Stretch(12, 6, 12, 6);
  parts.label->resizeTextForBestFit = true;
  // The label may shrink to half its size: a fontSize of 32 gives a range of 16 to 32.
  parts.label->resizeTextMaxSize = fontSize;
  parts.label->resizeTextMinSize = fontSize * 0.5f;
  return parts;
}

ToggleParts MakeToggle(Node& parent, std::string name, std::string label, Vec2 size, float fontSize,
                       Color boxColor, Color markColor, Color labelColor) {
  ToggleParts parts;
  RectTransform& root = MakeRect(parent, std::move(name), size);
  Node& node = root.GetNode();
  // The whole row takes the press, not only the box.
  UIImage& hitArea = node.AddComponent<UIImage>();
  // Alpha 0 leaves nothing to see: UIImage paints a flat fill only for an alpha above 0.
  hitArea.color = {0, 0, 0, 0};
  parts.toggle = &node.AddComponent<Toggle>();
  // Box and mark are squares derived from the row's height. A size of 300 by 40 gives a box of 40
  // with radius 8, a mark of 24, and a label 244 wide that starts at 56.
  const float side = size.y;
  parts.box = &MakeImage(node, "Box", boxColor, {side, side}, side * 0.2f);
  parts.box->GetRect().SetAnchor({0, 0.5f});
  parts.box->GetRect().pivot = {0, 0.5f};
  // Left out of hit tests, so the row's clear image is what a press lands on.
  parts.box->raycastTarget = false;
  parts.mark =
      &MakeImage(parts.box->GetNode(), "Mark", markColor, {side * 0.6f, side * 0.6f}, side * 0.12f);
  parts.mark->raycastTarget = false;
  parts.label = &MakeText(node, "Label", std::move(label), fontSize, labelColor,
                          {size.x - side - 16, size.y}, TextAnchor::MiddleLeft);
  parts.label->GetRect().SetAnchor({0, 0.5f});
  parts.label->GetRect().pivot = {0, 0.5f};
  parts.label->GetRect().SetAnchoredPosition({side + 16, 0});
  parts.toggle->targetGraphic = parts.box;
  // The mark has a node of its own, which Toggle can switch off without hiding the row.
  parts.toggle->graphic = parts.mark;
  return parts;
}

InputParts MakeInputField(Node& parent, std::string name, std::string placeholder, Vec2 size,
                          float fontSize, Color background, Color textColor) {
  InputParts parts;
  parts.background = &MakeImage(parent, std::move(name), background, size, 12);
  Node& node = parts.background->GetNode();
  parts.field = &node.AddComponent<InputField>();
  parts.field->targetGraphic = parts.background;
  // A scale of 1 leaves the field at its full size while pressed.
  parts.field->pressedScale = 1;
  parts.text = &MakeText(node, "Text", "", fontSize, textColor, size, TextAnchor::MiddleLeft);
  parts.text->GetRect().Stretch(20, 8, 20, 8);
  parts.text->horizontalOverflow = Text::HorizontalWrap::Overflow;
  // Same insets and alignment as the text, so typed characters appear where the placeholder stood;
  // its alpha is 0.45 of the text's.
  parts.placeholder = &MakeText(node, "Placeholder", std::move(placeholder), fontSize,
                                {textColor.r, textColor.g, textColor.b, textColor.a * 0.45f}, size,
                                TextAnchor::MiddleLeft);
  parts.placeholder->GetRect().Stretch(20, 8, 20, 8);
  parts.field->textComponent = parts.text;
  parts.field->placeholder = parts.placeholder;
  parts.field->caretColor = textColor;
  return parts;
}

ScrollParts MakeVerticalScrollList(Node& parent, std::string name, Vec2 size, float spacing) {
  ScrollParts parts;
  RectTransform& root = MakeRect(parent, std::move(name), size);
  Node& node = root.GetNode();
  // An invisible backdrop, so a drag between rows still moves the list.
  UIImage& backdrop = node.AddComponent<UIImage>();
  backdrop.color = {0, 0, 0, 0};
  parts.scroll = &node.AddComponent<ScrollRect>();
  // The viewport lies inside the root and the content inside the viewport, so the mask clips the
  // rows while the content moves under it.
  parts.viewport = &MakeStretched(node, "Viewport");
  parts.viewport->GetNode().AddComponent<RectMask2D>();
  parts.content = &MakeRect(parts.viewport->GetNode(), "Content");
  // Both anchors lie on the edge at y = 1 and span its width. The pivot is on the same edge, so a
  // growing list extends away from that edge.
  parts.content->anchorMin = {0, 1};
  parts.content->anchorMax = {1, 1};
  parts.content->pivot = {0.5f, 1};
  // With anchors spanning the width, a zero width delta means exactly the viewport's width; the
  // height comes from the fitter below.
  parts.content->sizeDelta = {0, 0};
  parts.list = &parts.content->GetNode().AddComponent<VerticalLayoutGroup>();
  parts.list->spacing = spacing;
  parts.list->childControlHeight = true;
  parts.list->childControlWidth = true;
  parts.list->childForceExpandWidth = true;
  // The group works out the height its rows need and the fitter gives that height to the content,
  // so the content follows the rows.
  ContentSizeFitter& fitter = parts.content->GetNode().AddComponent<ContentSizeFitter>();
  fitter.verticalFit = ContentSizeFitter::FitMode::PreferredSize;
  parts.scroll->content = parts.content;
  parts.scroll->viewport = parts.viewport;
  return parts;
}

}  // namespace engine
