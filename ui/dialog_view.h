#pragma once

#include <functional>
#include <memory>

#include "engine/graphics/rect.h"
#include "ui/layout/layout_node.h"

namespace engine {
class Node;
class RectTransform;
class Scene;
}  // namespace engine

namespace pellmire {

class BasePanelUI;
class PanelViewSync;
namespace layout {
class BuiltPanel;
}

// The dialogs the main panel opens sit over its canvas and under the
// interface service's (message box, tips) at 100.
inline constexpr int kDialogCanvasOrder = 10;

// A panel's canvas built from a layout table, its view sync and the root its
// widgets go under.
struct ViewCanvas {
  engine::Node* canvas;
  PanelViewSync* sync;
  engine::RectTransform* root;
};

ViewCanvas MakeViewCanvas(engine::Scene& scene, const char* name,
                          int sortingOrder = kDialogCanvasOrder);

// A dialog laid out for the screen: once a frame its widgets show while the
// panel does, `place(screen)` lays its table out again when the screen
// changes, and `show` carries the panel's values over.
void SyncPlacedDialog(PanelViewSync& sync, const BasePanelUI& panel, engine::Node& root,
                      std::function<void(engine::PixelSize)> place, std::function<void()> show);

// A dialog on a centred card of `cardHeight` canvas units: once a frame its
// widgets show while the panel does, the table is placed again when the
// screen changes, and `show` carries the panel's values over.
// `slots`, when given, places the table's other slots (a list of rows) from
// the card's rectangle and the canvas scale; slot 0 is the card.
using CardSlotRects =
    std::function<engine::Rect(const engine::Rect& card, float canvasScale, int slot, int copy)>;
void SyncCardDialog(const ViewCanvas& view, const BasePanelUI& panel,
                    std::shared_ptr<layout::BuiltPanel> built, layout::Table table,
                    float cardHeight, std::function<void()> show, CardSlotRects slots = {});

}  // namespace pellmire
