#pragma once

#include <functional>
#include <vector>

#include "engine/core/component.h"
#include "engine/widgets/widget_system.h"

namespace engine {
class Context;
class Node;
}  // namespace engine

namespace pellmire {

// Carries a panel's shown values into its widgets once a frame, late in the
// frame, before drawing. Each step has two parts:
// - its state, every frame: what the game reads back from the widgets
//   (which nodes are shown, so which buttons take a press);
// - its look, only for a reader: texts, colours, fills and places, which
//   only a layout or a draw reads. In a frame that is drawn (or whose input
//   layout is held) the look is carried over with the state, as before;
//   otherwise it is owed, and the next layout (a hit test, a draw, a
//   screenshot, a rectangle read) carries it over first, with the values
//   the panel's rules hold then.
// The steps place the widgets again only when the screen or the room of a
// part changed (layout::BuiltPanel::Place); a text that did not change is not
// laid out again (the text widget keeps its layout while its text and size
// stay).
class PanelViewSync : public engine::Component, public engine::LookSource {
 public:
  using Step = std::function<void()>;

  // `look` runs after `state`, and only while it is owed (see above).
  void Add(Step state, Step look = {});
  // Both parts of every step, now.
  void SyncNow();
  // The owed looks, now; nothing when none are owed.
  void CatchUpLook() override;
  bool LookOwed() const { return lookOwed_; }

  // Every panel view of the context, now (a screenshot of another size).
  static void SyncAll(engine::Context& ctx);

 protected:
  void Awake() override;
  void OnDestroy() override;
  void LateUpdate(float /*dt*/) override;

 private:
  void RunState();
  void RunLook();

  struct Steps {
    Step state;
    Step look;
  };
  std::vector<Steps> steps_;
  engine::WidgetSystem* widgets_ = nullptr;
  bool lookOwed_ = false;
};

// Switches a node on or off only when it is not so already.
void SetActive(engine::Node& node, bool active);

}  // namespace pellmire
