#pragma once

#include <memory>

#include "engine/core/component.h"
#include "framework/scene_events.h"

namespace pellmire {

// Press, hold and release of a control. The control's pointer events call
// OnPointerDown / OnPointerUp / OnPointerExit; while the press lasts the hold
// notification is raised once per frame, late in the frame.
//
// Users may give the notification lists fresh values before hooking their
// listeners (the main panel's ball rows do).
class ButtonPress : public engine::Component {
 public:
  VoidEvent m_voidEvent;  // once per frame while held
  VoidEvent m_ExitEvent;  // on release and when the pointer leaves
  VoidEvent OnDownEvent;  // on press
  bool isDown = false;    // from the press until the end of that frame
  bool isPress = false;   // from the press until release or exit

  bool IsDown() const { return isDown; }
  bool IsPress() const { return isPress; }

  // isDown and isPress become true, isDown is cleared at the end of this
  // frame, then OnDownEvent is raised.
  void OnPointerDown();
  // Release and exit raise the same notification, so a press that leaves the
  // control and is then released raises it twice.
  void OnPointerUp();
  void OnPointerExit();

 protected:
  void Awake() override { WantUpdates(); }
  void LateUpdate(float dt) override;
  // A control that goes away while held lets go: otherwise a brick broken
  // under the finger would come back at the next level still "held" and
  // repeat its hold notification every frame with no finger on it. It lets
  // go quietly: its listeners may be going away with it (a scene unloading).
  void OnDisable() override;

 private:
  void Release();
  // The end-of-frame clear of isDown checks this, so a control gone before
  // the frame ends is never touched.
  std::shared_ptr<int> lifeToken_ = std::make_shared<int>(0);
};

}  // namespace pellmire
