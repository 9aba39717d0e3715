#pragma once

#include <functional>

#include "engine/core/component.h"
#include "ui/panel_controls.h"

namespace engine {
class Node;
}

namespace pellmire {

// The show/hide protocol every panel of this build follows: showing and
// hiding switch only the root area, never the object that carries the
// panel's rules, so a hidden panel keeps its delayed calls; the controls
// under the root are enabled while the panel is shown. The first frame the
// panel runs it calls Init(), which hooks the buttons (BtnEvent).
class PanelBase : public engine::Component {
 public:
  using BtnEventCallBack = std::function<void()>;

  engine::Node* rootRect = nullptr;
  PanelButton closeBtn;
  bool hasCloseBtn = false;

  virtual void Init() { BtnEvent(); }
  virtual void BtnEvent();
  virtual void Show();
  void Show(BtnEventCallBack onHideCallBack);
  virtual void Hide();
  bool IsShow() const;
  bool IsInitialized() const { return initialized_; }

 protected:
  void Start() override { EnsureInit(); }
  // A panel shown before its first frame hooks its buttons then.
  void EnsureInit();

 private:
  BtnEventCallBack panelHideEvent_;
  bool initialized_ = false;
};

}  // namespace pellmire
