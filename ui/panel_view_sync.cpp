#include "ui/panel_view_sync.h"

#include <vector>

#include "engine/core/context.h"
#include "engine/core/frame_system.h"
#include "engine/core/node.h"

namespace pellmire {

namespace {

// The panel views of one context, in the order they were made.
class PanelViews : public engine::Service {
 public:
  explicit PanelViews(engine::Context& /*ctx*/) {}
  std::vector<PanelViewSync*> views;
};

}  // namespace

void PanelViewSync::Awake() {
  WantUpdates();
  Ctx().GetService<PanelViews>().views.push_back(this);
}

void PanelViewSync::OnDestroy() {
  auto& views = Ctx().GetService<PanelViews>().views;
  std::erase(views, this);
}

void PanelViewSync::SyncNow() {
  for (const Step& step : steps_)
    step();
}

void PanelViewSync::SyncAll(engine::Context& ctx) {
  if (auto* views = ctx.FindService<PanelViews>()) {
    for (PanelViewSync* view : views->views)
      view->SyncNow();
  }
}

void SetActive(engine::Node& node, bool active) {
  if (node.ActiveSelf() != active) node.SetActive(active);
}

}  // namespace pellmire
