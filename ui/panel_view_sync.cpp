/*
 * Runs the steps that copy the panels' values into their widgets. The state parts run in every
 * late update; the look parts run right after them when looks are read each frame, and otherwise
 * stay owed in lookOwed_ until CatchUpLook is called. A list kept per context lets SyncAll reach
 * all its views.
 */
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
  widgets_ = &engine::WidgetSystem::Of(Ctx());
  widgets_->AddLookSource(*this);
}

void PanelViewSync::OnDestroy() {
  // The list holds bare pointers, so a view has to leave it before it is gone.
  auto& views = Ctx().GetService<PanelViews>().views;
  std::erase(views, this);
  widgets_->RemoveLookSource(*this);
}

void PanelViewSync::Add(Step state, Step look) {
  steps_.push_back({std::move(state), std::move(look)});
}

void PanelViewSync::RunState() {
  // Called without a check, so Add needs a real state; only the look may be empty.
  for (const Steps& step : steps_)
    step.state();
}

void PanelViewSync::RunLook() {
  // Cleared first: a look that reads a rectangle lays out, and comes here.
  lookOwed_ = false;
  for (const Steps& step : steps_) {
    if (step.look) step.look();
  }
}

void PanelViewSync::LateUpdate(float /*dt*/) {
  // State goes first, so the looks work with the nodes already switched on or off for this frame.
  RunState();
  if (widgets_->LooksReadEveryFrame()) {
    RunLook();
  } else {
    lookOwed_ = true;
  }
}

void PanelViewSync::CatchUpLook() {
  if (lookOwed_) RunLook();
}

void PanelViewSync::SyncNow() {
  RunState();
  RunLook();
}

void PanelViewSync::SyncAll(engine::Context& ctx) {
  // A context in which no view was made may have no list, and then there is nothing to do.
  if (auto* views = ctx.FindService<PanelViews>()) {
    for (PanelViewSync* view : views->views)
      view->SyncNow();
  }
}

void SetActive(engine::Node& node, bool active) {
  if (node.ActiveSelf() != active) node.SetActive(active);
}

}  // namespace pellmire
