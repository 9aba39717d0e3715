/*
 * Carries a step through delayed start, finish and release, and ties child steps to the list that
 * owns them. BeginPlay puts Play on the context's scheduler, and m_timer holds the handle for as
 * long as that start is pending. Play clears m_finish and m_release, which otherwise let Finish
 * and Release act only once. ActList hears from a child through the child's single finish
 * callback, set on adding and cleared on removal or destruction.
 */
#include "framework/act.h"

#include <algorithm>

#include "engine/core/log.h"

namespace pellmire {

Act::Act() : ctx_(&engine::Context::Current()) {}

Act::~Act() {
  // The scheduled lambda holds a bare this, so a pending start must not outlive the step.
  CancelTimer();
}

void Act::CancelTimer() {
  if (m_timer == engine::kNoInvoke) return;
  ctx_->Calls().Cancel(m_timer);
  m_timer = engine::kNoInvoke;
}

void Act::BeginPlay() {
  CancelTimer();
  m_timer = ctx_->Invoke(this, m_delayTime, [this] {
    // Cleared before Play, so a Play override that calls BeginPlay or Stop does not try to cancel
    // the call now running.
    m_timer = engine::kNoInvoke;
    Play();
  });
}

void Act::Play() {
  m_finish = false;
  m_release = false;
}

void Act::Stop() {
  CancelTimer();
}

void Act::Finish() {
  if (m_finish) return;
  // Set before the callback, so a nested Finish returns at once, while a callback that calls Play
  // can clear it again.
  m_finish = true;
  // A copy: the callback may release or drop this step.
  if (const OnFinishCallBack callBack = m_finishCallBack) callBack(this);
}

void Act::Release() {
  if (m_release) return;
  m_finishCallBack = nullptr;
  CancelTimer();
  m_release = true;
  m_delayTime = 0;
}

ActList::~ActList() {
  // Children that outlive the list must not report to it.
  for (const ActPtr& child : m_childAct) {
    if (child) child->SetFinishCallBack(nullptr);
  }
}

bool ActList::AddChildAct(const ActPtr& act) {
  if (act == nullptr) {
    spdlog::error("an animation list was given a missing step");
    return false;
  }
  if (m_playing) {
    spdlog::error("an animation list cannot take steps while it plays");
    return false;
  }
  if (std::find(m_childAct.begin(), m_childAct.end(), act) != m_childAct.end()) return false;
  // Replaces whatever callback the step had, so a step reports to one list at a time.
  act->SetFinishCallBack([this](Act* finished) { OnChildActFinishCallBack(finished); });
  m_childAct.push_back(act);
  return true;
}

void ActList::AddChildAct(const std::vector<ActPtr>& acts) {
  for (const ActPtr& act : acts)
    AddChildAct(act);
}

bool ActList::RemoveChildAct(const ActPtr& act) {
  if (act == nullptr) {
    spdlog::error("an animation list was asked to remove a missing step");
    return false;
  }
  if (m_playing) {
    spdlog::error("an animation list cannot lose steps while it plays");
    return false;
  }
  const auto found = std::find(m_childAct.begin(), m_childAct.end(), act);
  if (found == m_childAct.end()) return false;
  act->SetFinishCallBack(nullptr);
  m_childAct.erase(found);
  return true;
}

void ActList::RemoveChildAct(const std::vector<ActPtr>& acts) {
  for (const ActPtr& act : acts)
    RemoveChildAct(act);
}

}  // namespace pellmire
