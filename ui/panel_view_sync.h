#pragma once

#include <functional>
#include <vector>

#include "engine/core/component.h"

namespace engine {
class Context;
class Node;
}  // namespace engine

namespace pellmire {

// Carries a panel's shown values into its widgets once a frame, late in the
// frame, before drawing: texts, colours, fills and visibility. The steps
// place the widgets again only when the screen or the room of a part changed
// (layout::BuiltPanel::Place); a text that did not change is not laid out
// again (the text widget keeps its layout while its text and size stay).
class PanelViewSync : public engine::Component {
 public:
  using Step = std::function<void()>;

  void Add(Step step) { steps_.push_back(std::move(step)); }
  void SyncNow();

  // Every panel view of the context, now (a screenshot of another size).
  static void SyncAll(engine::Context& ctx);

 protected:
  void Awake() override;
  void OnDestroy() override;
  void LateUpdate(float /*dt*/) override { SyncNow(); }

 private:
  std::vector<Step> steps_;
};

// Switches a node on or off only when it is not so already.
void SetActive(engine::Node& node, bool active);

}  // namespace pellmire
