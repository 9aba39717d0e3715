#include "framework/act_serial.h"

#include <algorithm>

namespace pellmire {

void ActSerial::Play() {
  if (m_playing) return;
  m_curIndex = 0;
  // The list counts as playing before its first step starts, so that a list
  // with nothing to run finishes (and is free to play again) at once.
  Act::Play();
  m_playing = true;
  PlayNext();
}

void ActSerial::PlayNext() {
  const int count = static_cast<int>(m_childAct.size());
  if (m_curIndex < count && m_childAct[m_curIndex] != nullptr) m_childAct[m_curIndex]->BeginPlay();
  if (m_curIndex == count) Finish();
}

void ActSerial::OnChildActFinishCallBack(Act* /*act*/) {
  ++m_curIndex;
  PlayNext();
}

void ActSerial::Finish() {
  // Not playing any more before the callback runs, so the callback may play
  // the list again.
  m_playing = false;
  Act::Finish();
}

void ActSerial::Stop() {
  Act::Stop();
  for (std::size_t i = static_cast<std::size_t>(std::max(m_curIndex, 0)); i < m_childAct.size();
       ++i) {
    if (m_childAct[i] != nullptr) m_childAct[i]->Stop();
  }
  m_curIndex = static_cast<int>(m_childAct.size());
  m_playing = false;
}

void ActSerial::Release() {
  Act::Release();
  m_playing = false;
  const std::vector<ActPtr> children = std::move(m_childAct);
  m_childAct.clear();
  for (const ActPtr& child : children) {
    if (child != nullptr) child->Release();
  }
}

}  // namespace pellmire
