/*
 * Runs children side by side and counts who is done. Play empties m_finishChildAct and schedules
 * each child; their reports come back through the callback ActList installed. The list finishes
 * once that record is as long as m_childAct. Its pointers are only compared, never followed.
 */
#include "framework/act_parallel.h"

#include <algorithm>

#include "engine/core/log.h"

namespace pellmire {

bool ActParallel::HasFinished(const Act* act) const {
  return std::find(m_finishChildAct.begin(), m_finishChildAct.end(), act) != m_finishChildAct.end();
}

void ActParallel::Play() {
  if (m_playing) {
    spdlog::error("a parallel animation list is already playing");
    return;
  }
  if (m_childAct.empty()) spdlog::error("a parallel animation list plays with no steps");
  Act::Play();
  // Every play counts its children afresh, so a list played again reports
  // its completion again.
  m_finishChildAct.clear();
  for (const ActPtr& child : m_childAct) {
    if (child != nullptr) child->BeginPlay();
  }
  m_playing = true;
  // Comes after m_playing is set, because Finish clears it; the other way round an empty list
  // would stay playing.
  if (m_childAct.empty()) Finish();
}

void ActParallel::OnChildActFinishCallBack(Act* act) {
  if (act == nullptr || HasFinished(act)) return;
  m_finishChildAct.push_back(act);
  if (m_finishChildAct.size() >= m_childAct.size()) Finish();
}

void ActParallel::Finish() {
  m_playing = false;
  Act::Finish();
}

void ActParallel::Stop() {
  Act::Stop();
  for (const ActPtr& child : m_childAct) {
    if (child == nullptr || HasFinished(child.get())) continue;
    child->Stop();
    // Recorded as finished so that a late report is ignored: with one of three children done, Stop
    // brings the record to three without calling Finish.
    m_finishChildAct.push_back(child.get());
  }
  m_playing = false;
}

void ActParallel::Release() {
  Act::Release();
  // The local vector keeps the children alive through the loop while the list already reads as
  // empty.
  const std::vector<ActPtr> children = std::move(m_childAct);
  m_childAct.clear();
  for (const ActPtr& child : children) {
    if (child != nullptr) child->Release();
  }
  m_finishChildAct.clear();
  m_playing = false;
}

}  // namespace pellmire
