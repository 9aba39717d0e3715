/*
 * Turns a layout table into live widgets and keeps them placed and filled. The constructor makes
 * each row's widgets through MakeWidget, once per copy, and stores them by id and copy. PlaceIn
 * then walks the rows in the same order and stores each rectangle in canvas units, for the rows
 * further down to measure their boxes against. The Show methods change values afterwards and leave
 * the stored rectangles alone. A parent's row must come before its children's, and a row's id must
 * equal its position, since both serve as the same index.
 */
#include "ui/layout/built_panel.h"

#include <algorithm>
#include <cassert>
#include <string>

#include "engine/core/node.h"
#include "engine/core/scene.h"
#include "engine/widgets/button.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/text.h"
#include "engine/widgets/ui_image.h"
#include "engine/widgets/widget_builders.h"
#include "engine/widgets/widget_system.h"
#include "ui/hold_button.h"
#include "ui/layout/button_row.h"
#include "ui/panel_look.h"
#include "ui/panel_view_sync.h"

namespace pellmire::layout {

using engine::Rect;

// The fractions pick points along the parent's sides and the offsets shift them in units. In a
// parent {0, 0, 900, 520}, a box with left and right 1, top and bottom 0, and left, top, right and
// bottom offsets -112, 16, -16 and 112 gives {788, 16, 96, 96}. Edges that cross give a size of
// zero, not a negative one.
engine::Rect BoxIn(const Rect& parent, const Box& box) {
  const float left = parent.x + parent.width * box.left + box.leftOffset;
  const float right = parent.x + parent.width * box.right + box.rightOffset;
  const float top = parent.y + parent.height * box.top + box.topOffset;
  const float bottom = parent.y + parent.height * box.bottom + box.bottomOffset;
  return {left, top, std::max(0.0f, right - left), std::max(0.0f, bottom - top)};
}

namespace {

// A rectangle given from its parent's top-left corner (canvas units, y down),
// pivoted at its centre, so that a pop-in or a pressed button scales about
// the middle.
void PlaceCentred(engine::RectTransform& rect, const Rect& r) {
  // Anchored positions count y upwards, hence the minus sign below: {10, 20, 100, 40} puts the
  // centre at (60, -40).
  rect.SetAnchor({0, 1});
  rect.pivot = {0.5f, 0.5f};
  rect.sizeDelta = {r.width, r.height};
  rect.SetAnchoredPosition({r.x + r.width / 2, -(r.y + r.height / 2)});
}

// The largest square that fits, kept in the middle: {0, 0, 300, 100} gives {100, 0, 100, 100}.
Rect CentredSquare(const Rect& r) {
  const float side = std::min(r.width, r.height);
  return {r.x + (r.width - side) / 2, r.y + (r.height - side) / 2, side, side};
}

// None leaves the picture's present value alone, so a colour set by ShowButtonLook or ShowBar on
// such a row survives the next placing.
void ApplyPictureLook(engine::UIImage& image, const LayoutNode& look) {
  if (look.color != ColorToken::None) image.color = ColorOf(look.color);
  if (look.gradientBottom != ColorToken::None) image.gradientBottom = ColorOf(look.gradientBottom);
  if (look.edge != ColorToken::None) {
    image.outlineColor = ColorOf(look.edge);
    image.outlineWidth = look.edgeWidth;
  }
  // A round corner depends on the placed size, which is not known here, so PlaceIn sets that
  // radius.
  if (look.radius != kRound) image.cornerRadius = look.radius;
}

// Runs when the text is made and again at each placing, which is how a size lowered by
// LimitTextSize returns to the table's.
void ApplyTextLook(engine::Text& text, const LayoutNode& look) {
  text.fontSize = look.fontSize;
  text.resizeTextForBestFit = true;
  text.resizeTextMaxSize = look.fontSize;
  text.resizeTextMinSize = look.minFontSize;
  // Words wrap; a figure stays on the lines it has and shrinks instead, so
  // that "3025>>3050" is never cut into "3025>>305" and "0".
  text.horizontalOverflow = look.kind == NodeKind::Label ? engine::Text::HorizontalWrap::Wrap
                                                         : engine::Text::HorizontalWrap::Overflow;
  text.verticalOverflow = engine::Text::VerticalWrap::Overflow;
  text.alignment = look.align;
  text.lineSpacing = look.lineSpacing;
  text.shadow = look.textShadow;
  if (look.textShadow) {
    text.shadowColor = ColorOf(look.shadowColor);
    text.shadowOffset = look.shadowOffset;
  }
  text.outlineWidth = look.textOutline;
  if (look.textOutline > 0) text.outlineColor = ColorOf(look.shadowColor);
  if (look.color != ColorToken::None) text.color = ColorOf(look.color);
}

// The search starts at the node itself and gives null when neither it nor an ancestor has a
// scaler.
engine::CanvasScaler* ScalerAbove(engine::Node& node) {
  for (engine::Node* n = &node; n != nullptr; n = n->Parent()) {
    if (auto* scaler = n->GetComponent<engine::CanvasScaler>()) return scaler;
  }
  return nullptr;
}

}  // namespace

// The slot function passed here is empty and calling it would throw, so the table must have no
// slot rows.
BuiltPanel PlaceOnFixedCard(engine::RectTransform& card, Table nodes, engine::Vec2 cardSize) {
  BuiltPanel built(card, nodes);
  built.PlaceIn(nodes, {}, {0, 0, cardSize.x, cardSize.y}, 1);
  return built;
}

// Sizes given here only stand until a placing sets the real ones. Pointers a kind has no use for
// stay null: a Label has no image or button, and a Group has only its rect. TextAt, ImageAt and
// ButtonAt dereference them unchecked, so ask them only for parts the row's kind has.
BuiltPanel::Widgets MakeWidget(engine::Node& parent, const LayoutNode& node) {
  BuiltPanel::Widgets made;
  const std::string name(node.name);
  switch (node.kind) {
    case NodeKind::Group:
      made.rect = &engine::MakeRect(parent, name);
      break;
    case NodeKind::ButtonRow:
      // The row places its buttons from those shown at each layout, so that
      // a dialog showing one of them shows it in the middle.
      made.rect = &engine::MakeRect(parent, name);
      made.rect->GetNode().AddComponent<ButtonRow>().spacing = node.spacing;
      break;
    case NodeKind::Label:
    case NodeKind::Number:
      made.text = &engine::MakeText(parent, name, "", node.fontSize, ColorOf(ColorToken::Text),
                                    {100, 40}, node.align);
      made.rect = &made.text->GetRect();
      ApplyTextLook(*made.text, node);
      break;
    case NodeKind::CloseButton: {
      const engine::ButtonParts parts = look::CloseButton(parent);
      parts.background->GetNode().SetName(name);
      made.image = parts.background;
      made.button = parts.button;
      made.rect = &made.image->GetRect();
      break;
    }
    default: {
      made.image = &engine::MakeImage(parent, name, ColorOf(ColorToken::White), {100, 100});
      made.rect = &made.image->GetRect();
      ApplyPictureLook(*made.image, node);
      // Plain pictures and bars let presses through to what lies under them; the other kinds made
      // here take them.
      made.image->raycastTarget = node.kind != NodeKind::Image && node.kind != NodeKind::Bar;
      engine::Node& self = made.image->GetNode();
      if (node.kind == NodeKind::Bar) {
        made.image->type = engine::UIImage::Type::Filled;
        made.image->fillMethod = engine::UIImage::FillMethod::Horizontal;
      } else if (node.kind == NodeKind::HoldButton) {
        made.button = &self.AddComponent<HoldButton>();
      } else if (node.kind == NodeKind::Button || node.kind == NodeKind::Backdrop) {
        made.button = &self.AddComponent<engine::Button>();
      }
      if (made.button != nullptr) made.button->targetGraphic = made.image;
      if (node.kind == NodeKind::Backdrop) {
        // The dim takes the press without looking pressed.
        made.button->colors.pressedColor = ColorOf(ColorToken::White);
        made.button->pressedScale = 1;
      }
      break;
    }
  }
  return made;
}

engine::Canvas& MakeLayoutCanvas(engine::Scene& scene, const char* name, int sortingOrder) {
  engine::Canvas& canvas = engine::MakeCanvas(scene, name, sortingOrder);
  auto* scaler = canvas.GetNode().GetComponent<engine::CanvasScaler>();
  // BuiltPanel works out its rectangles from the scale it is given, so the scaler must apply a
  // plain constant factor.
  scaler->uiScaleMode = engine::CanvasScaler::ScaleMode::ConstantPixelSize;
  scaler->scaleFactor = 1;
  return canvas;
}

// Rows are made in table order because the copy count and the parent node are read from widgets
// already stored. A child standing above its parent would find no copies of it.
BuiltPanel::BuiltPanel(engine::RectTransform& root, Table nodes, std::vector<int> copiesOfSlot)
    : nodes_(nodes.begin(), nodes.end()) {
  widgets_.resize(nodes_.size());
  bounds_.resize(nodes_.size());
  root_ = &root;
  for (const LayoutNode& node : nodes_) {
    const auto id = static_cast<std::size_t>(node.id);
    int copies = 1;
    if (node.slot != kNoSlot) {
      const auto slot = static_cast<std::size_t>(node.slot);
      // With copiesOfSlot {6}, a row of slot 0 is made six times and a row of slot 1 once.
      copies = slot < copiesOfSlot.size() ? copiesOfSlot[slot] : 1;
      // A slot's copies are whole subtrees: their parent is one node.
      assert(node.parent == kRoot || Copies(node.parent) == 1);
    } else if (node.parent != kRoot) {
      copies = Copies(node.parent);
    }
    for (int copy = 0; copy < copies; ++copy) {
      // A single parent holds all the copies; otherwise copy n goes under the parent's copy n.
      engine::Node& parent = node.parent == kRoot
                                 ? root.GetNode()
                                 : NodeAt(node.parent, Copies(node.parent) == 1 ? 0 : copy);
      widgets_[id].push_back(MakeWidget(parent, node));
      bounds_[id].push_back({});
      if (node.row != kNoRow) {
        // The row must stand earlier in the table and be of kind ButtonRow, as the component found
        // here is used unchecked. Buttons join in table order, which becomes their order from left
        // to right.
        engine::Node& row = NodeAt(node.row, Copies(node.row) == 1 ? 0 : copy);
        row.GetComponent<ButtonRow>()->buttons.push_back(widgets_[id].back().rect);
      }
    }
  }
}

void BuiltPanel::Place(Table variant, const SlotRects& slots, engine::PixelSize screen,
                       float canvasScale) {
  // The scale is a divisor below, so zero or less counts as 1.
  const float s = canvasScale > 0 ? canvasScale : 1;
  if (engine::CanvasScaler* scaler = ScalerAbove(root_->GetNode())) {
    scaler->uiScaleMode = engine::CanvasScaler::ScaleMode::ConstantPixelSize;
    scaler->scaleFactor = s;
  }
  // A screen of 1080 x 1920 pixels at scale 2 is a whole of 540 x 960 units.
  PlaceIn(variant, slots,
          {0, 0, static_cast<float>(screen.width) / s, static_cast<float>(screen.height) / s}, s);
}

void BuiltPanel::PlaceIn(Table variant, const SlotRects& slots, const Rect& whole, float s) {
  assert(variant.size() == nodes_.size());
  ++placings_;
  // Parents, slots and copies come from the table the widgets were made from, boxes and looks from
  // the variant's row at the same position. Both tables must therefore list the same widgets in
  // the same order.
  for (std::size_t i = 0; i < nodes_.size(); ++i) {
    const LayoutNode& node = nodes_[i];
    const LayoutNode& look = variant[i];
    for (int copy = 0; copy < Copies(node.id); ++copy) {
      const int parentCopy = node.parent != kRoot && Copies(node.parent) == 1 ? 0 : copy;
      const Rect parent = node.parent == kRoot ? whole : Bounds(node.parent, parentCopy);
      Rect r;
      if (node.slot != kNoSlot) {
        const Rect screenRect = slots(node.slot, copy);
        // Slots answer in screen pixels: at scale 2, {200, 100, 400, 300} becomes {100, 50, 200,
        // 150}.
        r = {screenRect.x / s, screenRect.y / s, screenRect.width / s, screenRect.height / s};
      } else {
        r = BoxIn(parent, look.box);
      }
      // Squared before it is stored, so that children are laid out inside the square.
      if (look.square) r = CentredSquare(r);
      bounds_[i][static_cast<std::size_t>(copy)] = r;
      // Relative to the parent's top-left corner (the root's is the screen's).
      const float originX = node.parent == kRoot ? 0 : parent.x;
      const float originY = node.parent == kRoot ? 0 : parent.y;
      PlaceCentred(RectAt(node.id, copy), {r.x - originX, r.y - originY, r.width, r.height});
      const Widgets& made = At(node.id, copy);
      if (made.text != nullptr) ApplyTextLook(*made.text, look);
      // A close button keeps the look that look::CloseButton gave it.
      if (made.image != nullptr && node.kind != NodeKind::CloseButton) {
        ApplyPictureLook(*made.image, look);
        // Half the shorter side: a 120 x 80 picture gets a radius of 40.
        if (look.radius == kRound) made.image->cornerRadius = std::min(r.width, r.height) / 2;
      }
    }
  }
}

// Both lookups are checked: an id or copy out of range throws std::out_of_range.
const BuiltPanel::Widgets& BuiltPanel::At(int id, int copy) const {
  return widgets_.at(static_cast<std::size_t>(id)).at(static_cast<std::size_t>(copy));
}

// The cast is unchecked, so the row must be of kind HoldButton.
HoldButton& BuiltPanel::HoldAt(int id, int copy) const {
  return *static_cast<HoldButton*>(At(id, copy).button);
}

engine::Node& BuiltPanel::NodeAt(int id, int copy) const {
  return At(id, copy).rect->GetNode();
}

const engine::Rect& BuiltPanel::Bounds(int id, int copy) const {
  return bounds_.at(static_cast<std::size_t>(id)).at(static_cast<std::size_t>(copy));
}

void BuiltPanel::ShowText(int id, int copy, const PanelText& shown) const {
  ShowTextLook(id, copy, shown);
  ShowTextState(id, copy, shown);
}

void BuiltPanel::ShowTextState(int id, int copy, const PanelText& shown) const {
  SetActive(TextAt(id, copy).GetNode(), shown.shown);
}

void BuiltPanel::ShowTextLook(int id, int copy, const PanelText& shown) const {
  engine::Text& text = TextAt(id, copy);
  if (text.text != shown.text) text.text = shown.text;
  // The colour tested is that of the table the panel was built with, not of the variant placed
  // last.
  if (nodes_[static_cast<std::size_t>(id)].color == ColorToken::None) text.color = shown.color;
}

void BuiltPanel::ShowButton(int id, int labelId, int copy, const PanelButton& shown) const {
  ShowButtonState(id, copy, shown);
  ShowButtonLook(id, labelId, copy, shown);
}

void BuiltPanel::ShowButtonState(int id, int copy, const PanelButton& shown) const {
  SetActive(NodeAt(id, copy), shown.shown);
}

void BuiltPanel::ShowButtonLook(int id, int labelId, int copy, const PanelButton& shown) const {
  const LayoutNode& node = nodes_[static_cast<std::size_t>(id)];
  engine::UIImage& face = ImageAt(id, copy);
  if (node.color == ColorToken::None && face.color != shown.color) {
    face.color = shown.color;
    // A face shaded down keeps its shade in the rules' colour, not in the
    // colour it was made with.
    if (node.gradientBottom == ColorToken::None && face.gradientBottom) look::ShadeDown(face);
  }
  if (labelId < 0 || shown.label.empty()) return;
  // The label is looked up with the button's own copy number, so it needs a copy for each of the
  // button's.
  engine::Text& label = TextAt(labelId, copy);
  if (label.text != shown.label) label.text = shown.label;
}

void BuiltPanel::ShowBar(int id, int copy, const PanelBar& bar) const {
  engine::UIImage& image = ImageAt(id, copy);
  if (nodes_[static_cast<std::size_t>(id)].color == ColorToken::None) image.color = bar.color;
  image.fillAmount = bar.fillAmount;
}

void BuiltPanel::SetShown(int id, int copy, bool shown) const {
  SetActive(NodeAt(id, copy), shown);
}

// With a least size of 24 and a full size of 48, asking for 60 gives 48 and asking for 10 gives
// 24. The clamp needs the least size not to exceed the full one.
void BuiltPanel::LimitTextSize(int id, int copy, float size) const {
  const LayoutNode& node = nodes_[static_cast<std::size_t>(id)];
  engine::Text& text = TextAt(id, copy);
  text.fontSize = std::clamp(size, node.minFontSize, node.fontSize);
  text.resizeTextMaxSize = text.fontSize;
}

// The text is laid out in pixels at the canvas's scale and the width turned back into units: 300
// pixels at scale 2 are 150 units. A scale of zero or less gives 0.
float BuiltPanel::NaturalWidth(engine::WidgetSystem& widgets, int id, std::string_view text,
                               float canvasScale) const {
  engine::TextLayoutSettings settings;
  settings.text = text;
  settings.fontSize = nodes_[static_cast<std::size_t>(id)].fontSize;
  settings.pixelsPerUnit = canvasScale;
  settings.wrap = false;
  const engine::TextLayout laid = widgets.Texts().Layout(widgets.Fonts(), settings);
  return canvasScale > 0 ? laid.width / canvasScale : 0;
}

}  // namespace pellmire::layout
