/*
 * Keeps the root canvas fitted to the screen and runs the message box and the queue of drifting
 * tips. ShowFlyTip queues a tip, and ShowFlyTipRepeat then takes one from the queue per timer
 * tick, gives it a panel and a path, and schedules itself until a tick finds the queue empty.
 * Panels return to messageTipList when they hide and are used again from there. Box and tips meet
 * in TipPathFor, which steers tips around an open box, both when a tip starts and when the box
 * opens over tips already moving.
 */
#include "ui/ui_manager.h"

#include <algorithm>
#include <string>

#include "engine/core/context.h"
#include "engine/core/log.h"
#include "engine/core/node.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/canvas_fit_match.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/sprite.h"
#include "engine/widgets/widget_system.h"
#include "framework/uconst.h"
#include "ui/message_box_ui.h"
#include "ui/message_tip_ui.h"

namespace pellmire {

namespace {
constexpr double kTipInterval = 0.3;
}

void UIManager::Awake() {
  SetInstance(this);
}

void UIManager::Start() {
  ApplyReferenceResolution();
}

// Strictly narrower than tall counts as portrait, so a square screen, say 1000 x 1000, takes the
// landscape reference.
void UIManager::ApplyReferenceResolution() {
  if (canvasFit == nullptr) return;
  const engine::PixelSize screen = engine::WidgetSystem::Of(Ctx()).ScreenSize();
  if (screen.width < screen.height) {
    canvasFit->referenceResolution = {static_cast<float>(screenSmall),
                                      static_cast<float>(screenBig)};
  } else {
    canvasFit->referenceResolution = {static_cast<float>(screenBig),
                                      static_cast<float>(screenSmall)};
  }
}

void UIManager::OnScreenResize() {
  // The reference goes first, so that the match is fitted with the new orientation's resolution
  // already in place.
  ApplyReferenceResolution();
  if (rootCanvas == nullptr) return;
  if (auto* match = rootCanvas->GetComponent<engine::CanvasAspectMatch>()) match->Fit();
}

void UIManager::ShowOneBtnBox(std::string_view content, std::string_view btnText,
                              BtnEventCallBack callBack) {
  if (messageBoxUI == nullptr) return;
  messageBoxUI->ShowMessageOneBtn(content, std::move(callBack), btnText);
  // This must follow the show call: TipPathFor looks at whether the box is open, and before that
  // it would give the moving tips their free path.
  RerouteTipsAroundMessageBox();
}

void UIManager::ShowTwoBtnBox(std::string_view content, std::string_view okText,
                              std::string_view cancelText, BtnEventCallBack okCallBack,
                              BtnEventCallBack cancelCallBack) {
  if (messageBoxUI == nullptr) return;
  messageBoxUI->ShowMessageTwoBtn(content, okText, cancelText, std::move(okCallBack),
                                  std::move(cancelCallBack));
  RerouteTipsAroundMessageBox();
}

// Falls back to the free path whenever the box is closed or something needed for measuring is
// absent. Example with a canvas 1920 units high, a card 600 high at the centre and a tip 100 high:
// the room above runs from 300 + 12 + 50 = 362 to 960 - 12 - 50 = 898, the room below from -898 to
// -362. They are equal, so the tip drifts from 362 to 898.
UIManager::TipPath UIManager::TipPathFor(const MessageTipUI& tip) const {
  const TipPath free{tip.freeFrom, tip.freeTo};
  if (messageBoxUI == nullptr || !messageBoxUI->IsShow() || messageBoxUI->cardRect == nullptr ||
      tip.rootRect == nullptr || canvasFit == nullptr) {
    return free;
  }
  const engine::RectTransform* tipRect = tip.rootRect->GetComponent<engine::RectTransform>();
  if (tipRect == nullptr) return free;
  // In canvas units from the canvas's centre, y up, as the tips' positions are.
  const engine::PixelSize screen = engine::WidgetSystem::Of(Ctx()).ScreenSize();
  const float scale = canvasFit->ScaleFactorFor(screen);
  // Pixels divided by the scale give canvas units: a screen 960 pixels high at scale 0.5 is 1920
  // units, so half is 960. A scale of zero or less is replaced by 1 to keep the division valid.
  const float canvasHalf = static_cast<float>(screen.height) / (scale > 0 ? scale : 1) / 2;
  const engine::RectTransform& card = *messageBoxUI->cardRect;
  // Both are fixed-size rectangles centred on their anchors: their size is
  // known before the first layout.
  const float cardTop = card.GetNode().localPosition.y + card.sizeDelta.y / 2;
  const float cardBottom = card.GetNode().localPosition.y - card.sizeDelta.y / 2;
  const float tipHalf = tipRect->sizeDelta.y / 2;
  constexpr float kGap = 12;
  // Centres from the lowest to the highest a tip can take in each room.
  const float aboveLow = cardTop + kGap + tipHalf;
  const float aboveHigh = canvasHalf - kGap - tipHalf;
  const float belowLow = -canvasHalf + kGap + tipHalf;
  const float belowHigh = cardBottom - kGap - tipHalf;
  // A tie goes to the room above. In either room the path runs from low to high, so tips still
  // drift upward.
  const bool above = aboveHigh - aboveLow >= belowHigh - belowLow;
  const float low = above ? aboveLow : belowLow;
  const float high = above ? aboveHigh : belowHigh;
  if (high < low) return free;  // no room beside the box: a tip is better than none
  return {{tip.freeFrom.x, low, tip.freeFrom.z}, {tip.freeTo.x, high, tip.freeTo.z}};
}

void UIManager::RerouteTipsAroundMessageBox() {
  for (MessageTipUI* tip : tipPanels_) {
    if (!tip->IsShow()) continue;
    const TipPath path = TipPathFor(*tip);
    tip->Reroute(path.from, path.to);
  }
}

// The flag tells whether the timer chain is running. Only the first tip of a run starts it; a
// second chain would let tips start closer together than the interval.
void UIManager::ShowFlyTip(std::string_view tip, float durTime) {
  tipDataQueue.push_back({std::string(tip), durTime});
  if (!isShowFlyTip) ShowFlyTipRepeat();
}

// Three tips queued together start at 0, 0.3 and 0.6 s; the tick at 0.9 s finds nothing and clears
// the flag. That last empty tick also keeps the gap for a tip queued just after the third.
void UIManager::ShowFlyTipRepeat() {
  if (tipDataQueue.empty()) {
    isShowFlyTip = false;
    return;
  }
  isShowFlyTip = true;
  // The text is moved out before pop_front destroys the queue's entry.
  const FlyTipData entry = std::move(tipDataQueue.front());
  tipDataQueue.pop_front();
  if (MessageTipUI* panel = TakeTipPanel()) {
    const TipPath path = TipPathFor(*panel);
    panel->tweenPos.from = path.from;
    panel->tweenPos.to = path.to;
    panel->ShowTip(
        entry.tip,
        [this, panel] {
          // Kept once, however often the panel hides: two tips must never
          // share one panel.
          if (std::find(messageTipList.begin(), messageTipList.end(), panel) ==
              messageTipList.end()) {
            messageTipList.push_back(panel);
          }
        },
        entry.duration);
    panel->SetAsLast();
  }
  // Scheduled even when no panel could be had: that tip is dropped, but the ones behind it still
  // get their turn.
  Ctx().Invoke(this, kTipInterval, [this] { ShowFlyTipRepeat(); });
}

// Reuses the panel that has been free longest and makes a new one only when none is free. If each
// panel hid 2 s after its start, a long run would need seven, started from 0 to 1.8 s, and the tip
// at 2.1 s would reuse the first. A panel taken from the list is off it until its hide callback
// puts it back.
MessageTipUI* UIManager::TakeTipPanel() {
  if (!messageTipList.empty()) {
    MessageTipUI* panel = messageTipList.front();
    messageTipList.erase(messageTipList.begin());
    return panel;
  }
  if (!messageTipUI || rootCanvas == nullptr) {
    spdlog::error("tip not shown: the interface has no tip template or root canvas");
    return nullptr;
  }
  ++tipPanelCount_;
  MessageTipUI& panel = messageTipUI(*rootCanvas);
  // The panel stays in this list for good, so that an opening message box can find those in
  // flight, which messageTipList does not hold.
  tipPanels_.push_back(&panel);
  return &panel;
}

std::shared_ptr<const engine::Sprite> UIManager::GetGameIcon(std::string_view iconName) const {
  std::string path(UConst::LumoGameIconPath);
  path += iconName;
  return engine::SpriteLibrary::Of(Ctx()).Find(path);
}

engine::RectTransform* UIManager::GetArea() const {
  // The service is a component of the root canvas node, so its own node's rectangle is the
  // canvas's.
  return GetNode().GetComponent<engine::RectTransform>();
}

void UIManager::ShowToast(std::string_view toastMsg, bool /*isLong*/) {
  spdlog::info("toast: {}", toastMsg);
}

}  // namespace pellmire
