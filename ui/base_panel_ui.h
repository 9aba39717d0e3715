#pragma once

#include <functional>

#include "engine/core/component.h"

namespace engine {
class Button;
class Node;
}  // namespace engine

namespace pellmire {

// The base of every panel and dialog. The panel's logic lives on its own
// node; what the player sees is `rootRect`, a node below it that showing and
// hiding switch on and off, so a hidden panel keeps running (and its delayed
// calls keep firing). Controls under the root are enabled only while the
// panel shows, which is when they listen to the event bus.
class BasePanelUI : public engine::Component {
 public:
  // The callback of every interface hook: no arguments, no result.
  using BtnEventCallBack = std::function<void()>;

  engine::Node* rootRect = nullptr;
  engine::Button* closeBtn = nullptr;  // may be absent
  // The part that pops in when the panel shows (its card); none: no motion.
  engine::Node* popTarget = nullptr;

  // Runs when the panel object first runs (its first active frame).
  virtual void Init();
  // Hooks the controls; the base hooks closeBtn to Hide. Subclasses call it
  // first.
  virtual void BtnEvent();
  // Show(), then keeps the callback (replacing an earlier one) for every
  // later hide. Not virtual: a panel's own Show is Show(), and a panel may
  // give Show a callback of its own meaning (the letter's reward).
  void Show(BtnEventCallBack onHideCallBack);
  virtual void Show();
  // Hides the root, then calls the kept hide callback (it stays kept).
  virtual void Hide();
  // Hides the root and releases the panel (the base destroys its object).
  virtual void OnClose();
  virtual void OnRelease();

  // Moves the panel's own area behind or in front of its siblings.
  void SetAsFirst();
  void SetAsLast();
  bool IsShow() const;

 protected:
  void Start() override;
  // The panel object's own area, fetched on first use and kept.
  engine::Node& OwnArea();

 private:
  void PlayShowMotion();

  BtnEventCallBack panelHideEvent;
  engine::Node* ownArea_ = nullptr;
};

}  // namespace pellmire
