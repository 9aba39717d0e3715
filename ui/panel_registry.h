#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/frame_system.h"

namespace engine {
class Context;
class Node;
}  // namespace engine

namespace pellmire {

class BasePanelUI;
namespace layout {
class BuiltPanel;
}

// One panel or dialog the game can put on the screen.
struct RegisteredPanel {
  std::string name;
  engine::Node* root = nullptr;  // what shows: every text and picture of the panel is under it
  BasePanelUI* panel = nullptr;  // shows and hides it; null for the rising text
  const layout::BuiltPanel* built = nullptr;  // its widgets, when made from a layout table
};

// Every panel and dialog of the game, registered by the builder that makes
// it, so that whatever walks the panels (the check that every text fits, on
// every screen and in every language) finds a new one without being told.
class PanelRegistry : public engine::Service {
 public:
  explicit PanelRegistry(engine::Context& /*ctx*/) {}
  static PanelRegistry& Of(engine::Context& ctx);

  // Registers `root` as the panel `name` while `owner` lives: `owner` is a
  // node that stays active (the panel's logic node or its canvas), so that
  // its end takes the entry away with it.
  static void Register(engine::Node& owner, std::string name, engine::Node& root,
                       BasePanelUI* panel, const layout::BuiltPanel* built = nullptr);

  const std::vector<RegisteredPanel>& Panels() const { return panels_; }

 private:
  friend class PanelRegistration;
  std::vector<RegisteredPanel> panels_;
};

// The component that keeps a panel's entry while its owner node lives.
class PanelRegistration : public engine::Component {
 public:
  RegisteredPanel entry;

 protected:
  void OnDestroy() override;
};

}  // namespace pellmire
