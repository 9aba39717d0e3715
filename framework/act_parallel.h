#pragma once

#include <vector>

#include "framework/act.h"

namespace pellmire {

// Starts all its children at once and finishes when every one of them has
// reported completion (or was stopped).
class ActParallel : public ActList {
 public:
  // Refused (an error line) while playing. An empty list is logged and
  // finishes at once.
  void Play() override;
  // Stops every child that has not finished; reports no completion.
  void Stop() override;
  void Finish() override;
  void Release() override;
  // Counts each child once; the last one finishes the list.
  void OnChildActFinishCallBack(Act* act) override;

  std::size_t FinishedChildCount() const { return m_finishChildAct.size(); }

 private:
  bool HasFinished(const Act* act) const;

  std::vector<const Act*> m_finishChildAct;
};

}  // namespace pellmire
