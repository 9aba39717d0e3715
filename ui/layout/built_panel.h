#pragma once

#include <functional>
#include <vector>

#include "engine/graphics/rect.h"
#include "ui/layout/layout_node.h"
#include "ui/panel_controls.h"

namespace engine {
class Button;
class Canvas;
class Scene;
class WidgetSystem;
class Node;
class RectTransform;
class Text;
class UIImage;
}  // namespace engine

namespace pellmire {

class HoldButton;

namespace layout {

// The rectangle a box gives inside its parent's (canvas units, y down).
engine::Rect BoxIn(const engine::Rect& parent, const Box& box);

// A canvas for a panel built from its table: BuiltPanel::Place sets its
// scale to the screen's.
engine::Canvas& MakeLayoutCanvas(engine::Scene& scene, const char* name, int sortingOrder);

// The widgets of one panel made from its table, and their places.
//
// Built once: every node of the table under `root` (the panel's canvas root,
// stretched over the screen), the nodes of a slot once for each of the
// slot's copies. Placed when the screen, or the room the panel's rules give
// its parts, changes: `Place` computes every node's rectangle from its slot
// or its box and sets sizes, colours and alignments from a table of the same
// widgets (the portrait or the landscape variant). Between two placings only
// the values change, each text laid out again by its widget when it changes.
class BuiltPanel {
 public:
  // Screen rectangle (pixels, top-left origin) of a slot's copy; an empty
  // rectangle for a copy that has no room.
  using SlotRects = std::function<engine::Rect(int slot, int copy)>;

  struct Widgets {
    engine::RectTransform* rect = nullptr;
    engine::UIImage* image = nullptr;
    engine::Text* text = nullptr;
    engine::Button* button = nullptr;  // a Button or a HoldButton
  };

  // `copiesOfSlot[s]` copies of every node of slot s (1 when s is past the
  // end of the list).
  BuiltPanel(engine::RectTransform& root, Table nodes, std::vector<int> copiesOfSlot = {});

  // The canvas takes `canvasScale` screen pixels a unit.
  void Place(Table variant, const SlotRects& slots, engine::PixelSize screen, float canvasScale);
  // The same inside a root of `whole` (canvas units), leaving the canvas's
  // scale as it is: a panel on a canvas scaled by others, such as the
  // message box's card of one fixed size on the interface's canvas.
  void PlaceIn(Table variant, const SlotRects& slots, const engine::Rect& whole, float canvasScale);

  const Widgets& At(int id, int copy = 0) const;
  engine::RectTransform& RectAt(int id, int copy = 0) const { return *At(id, copy).rect; }
  engine::Text& TextAt(int id, int copy = 0) const { return *At(id, copy).text; }
  engine::UIImage& ImageAt(int id, int copy = 0) const { return *At(id, copy).image; }
  engine::Button& ButtonAt(int id, int copy = 0) const { return *At(id, copy).button; }
  HoldButton& HoldAt(int id, int copy = 0) const;
  engine::Node& NodeAt(int id, int copy = 0) const;
  int Copies(int id) const {
    return static_cast<int>(widgets_[static_cast<std::size_t>(id)].size());
  }
  // The node's rectangle of the last placing, in canvas units from the
  // screen's top-left corner.
  const engine::Rect& Bounds(int id, int copy = 0) const;

  // Values of the panel's rules. A text or a picture whose table colour is
  // None takes the rules' colour; one with a colour of its own keeps it.
  // Each is its state (shown or not) and then its look (text, colour); a
  // view whose look may be owed (PanelViewSync) sets the two apart.
  void ShowText(int id, int copy, const PanelText& shown) const;
  void ShowTextState(int id, int copy, const PanelText& shown) const;
  void ShowTextLook(int id, int copy, const PanelText& shown) const;
  // A button and its label (labelId -1: none); an empty label keeps the last.
  void ShowButton(int id, int labelId, int copy, const PanelButton& shown) const;
  void ShowButtonState(int id, int copy, const PanelButton& shown) const;
  void ShowButtonLook(int id, int labelId, int copy, const PanelButton& shown) const;
  void ShowBar(int id, int copy, const PanelBar& bar) const;
  void SetShown(int id, int copy, bool shown) const;
  // A text drawn at most `size` units until the next placing (never below
  // its least size): texts that must share one size, such as a row of
  // button labels.
  void LimitTextSize(int id, int copy, float size) const;

  // How many times the panel was placed: once for each new screen or new
  // room of its parts, never once a frame.
  int Placings() const { return placings_; }

  // The width (canvas units) a text needs on one line at the node's full
  // size on a canvas of `canvasScale`.
  float NaturalWidth(engine::WidgetSystem& widgets, int id, std::string_view text,
                     float canvasScale) const;

 private:
  engine::RectTransform* root_ = nullptr;
  int placings_ = 0;
  std::vector<LayoutNode> nodes_;
  std::vector<std::vector<Widgets>> widgets_;      // [id][copy]
  std::vector<std::vector<engine::Rect>> bounds_;  // [id][copy], canvas units
};

// A table on a card that keeps one size on every screen (a dialog's card):
// built and placed once, in the card's own units.
BuiltPanel PlaceOnFixedCard(engine::RectTransform& card, Table nodes, engine::Vec2 cardSize);

// One node of a table made under `parent` with the table's look (kind,
// colours, text size, shadow), left unplaced: for a widget made again and
// again from one row, such as each rising notice.
BuiltPanel::Widgets MakeWidget(engine::Node& parent, const LayoutNode& node);

}  // namespace layout
}  // namespace pellmire
