#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/context.h"
#include "engine/core/scheduler.h"

namespace pellmire {

// One step of an interface animation sequence: started after a delay,
// stopped, finished (reported once per Play) and released. Steps run on the
// game clock of the context they were made in; the delayed start is a call of
// that context's scheduler.
class Act {
 public:
  using OnFinishCallBack = std::function<void(Act* act)>;

  Act();
  Act(const Act&) = delete;
  Act& operator=(const Act&) = delete;
  virtual ~Act();

  // Schedules Play() m_delayTime seconds from now (at the next pass of due
  // calls when the delay is 0). A second call replaces a start still pending.
  void BeginPlay();

  virtual void Play();
  // Cancels a delayed start that is still pending.
  virtual void Stop();
  // Reports completion once per Play: sets m_finish, then calls the finish
  // callback with this step.
  virtual void Finish();
  // Once only: drops the finish callback and a pending start, resets the delay.
  virtual void Release();

  void SetFinishCallBack(OnFinishCallBack callBack) { m_finishCallBack = std::move(callBack); }
  void SetDely(float delyTime) { m_delayTime = delyTime; }

  float DelayTime() const { return m_delayTime; }
  bool IsFinished() const { return m_finish; }
  bool IsReleased() const { return m_release; }
  bool IsStartPending() const { return m_timer != engine::kNoInvoke; }

 protected:
  engine::Context& Ctx() const { return *ctx_; }

  OnFinishCallBack m_finishCallBack;
  engine::InvokeHandle m_timer = engine::kNoInvoke;
  float m_delayTime = 0;
  bool m_finish = false;
  bool m_release = false;

 private:
  void CancelTimer();

  engine::Context* ctx_;
};

// A step made of child steps. Children report their completion to the list,
// which decides when the list itself has finished.
class ActList : public Act {
 public:
  using ActPtr = std::shared_ptr<Act>;

  ~ActList() override;

  // Refused (an error line) for a null step or while the list plays; a step
  // that is already a child is left where it is. Returns whether it was added.
  bool AddChildAct(const ActPtr& act);
  void AddChildAct(const std::vector<ActPtr>& acts);
  // Refused for a null step or while the list plays. A removed step no longer
  // reports to this list.
  bool RemoveChildAct(const ActPtr& act);
  void RemoveChildAct(const std::vector<ActPtr>& acts);

  virtual void OnChildActFinishCallBack(Act* /*act*/) {}

  const std::vector<ActPtr>& ChildActs() const { return m_childAct; }
  bool IsPlaying() const { return m_playing; }

 protected:
  std::vector<ActPtr> m_childAct;
  bool m_playing = false;
};

}  // namespace pellmire
