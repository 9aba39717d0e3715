#pragma once

#include "framework/act.h"

namespace pellmire {

// Runs its children one after another: each child is started when the one
// before it reports completion, and the list finishes after the last.
class ActSerial : public ActList {
 public:
  // Ignored while playing. Starts the first child; an empty list finishes at once.
  void Play() override;
  // Stops the running child and every one after it; reports no completion.
  void Stop() override;
  void Finish() override;
  // Releases every child and empties the list.
  void Release() override;
  // Any child's report moves on to the next child.
  void OnChildActFinishCallBack(Act* act) override;

  int CurIndex() const { return m_curIndex; }

 private:
  void PlayNext();

  int m_curIndex = 0;
};

}  // namespace pellmire
