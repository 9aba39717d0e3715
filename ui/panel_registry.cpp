/*
 * Keeps the list of panels in step with their owner nodes: registering adds a component to the
 * owner, and that component takes the entry out when it is destroyed.
 */
#include "ui/panel_registry.h"

#include "engine/core/context.h"
#include "engine/core/node.h"

namespace pellmire {

PanelRegistry& PanelRegistry::Of(engine::Context& ctx) {
  return ctx.GetService<PanelRegistry>();
}

void PanelRegistry::Register(engine::Node& owner, std::string name, engine::Node& root,
                             BasePanelUI* panel, const layout::BuiltPanel* built) {
  PanelRegistration& registration = owner.AddComponent<PanelRegistration>();
  registration.entry = {std::move(name), &root, panel, built};
  Of(registration.Ctx()).panels_.push_back(registration.entry);
}

void PanelRegistration::OnDestroy() {
  // Matched by root, not by name, so panels that share a name do not remove each other.
  std::erase_if(PanelRegistry::Of(Ctx()).panels_,
                [this](const RegisteredPanel& p) { return p.root == entry.root; });
}

}  // namespace pellmire
