#include "ui/ui_manager.h"

#include <algorithm>
#include <string>

#include "engine/core/context.h"
#include "engine/core/log.h"
#include "engine/core/node.h"
#include "engine/widgets/canvas.h"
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

void UIManager::ShowOneBtnBox(std::string_view content, std::string_view btnText,
                              BtnEventCallBack callBack) {
  if (messageBoxUI != nullptr)
    messageBoxUI->ShowMessageOneBtn(content, std::move(callBack), btnText);
}

void UIManager::ShowTwoBtnBox(std::string_view content, std::string_view okText,
                              std::string_view cancelText, BtnEventCallBack okCallBack,
                              BtnEventCallBack cancelCallBack) {
  if (messageBoxUI == nullptr) return;
  messageBoxUI->ShowMessageTwoBtn(content, okText, cancelText, std::move(okCallBack),
                                  std::move(cancelCallBack));
}

void UIManager::ShowFlyTip(std::string_view tip, float durTime) {
  tipDataQueue.push_back({std::string(tip), durTime});
  if (!isShowFlyTip) ShowFlyTipRepeat();
}

void UIManager::ShowFlyTipRepeat() {
  if (tipDataQueue.empty()) {
    isShowFlyTip = false;
    return;
  }
  isShowFlyTip = true;
  const FlyTipData entry = std::move(tipDataQueue.front());
  tipDataQueue.pop_front();
  if (MessageTipUI* panel = TakeTipPanel()) {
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
  Ctx().Invoke(this, kTipInterval, [this] { ShowFlyTipRepeat(); });
}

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
  return &messageTipUI(*rootCanvas);
}

std::shared_ptr<const engine::Sprite> UIManager::GetGameIcon(std::string_view iconName) const {
  std::string path(UConst::LumoGameIconPath);
  path += iconName;
  return engine::SpriteLibrary::Of(Ctx()).Find(path);
}

engine::RectTransform* UIManager::GetArea() const {
  return GetNode().GetComponent<engine::RectTransform>();
}

void UIManager::ShowToast(std::string_view toastMsg, bool /*isLong*/) {
  spdlog::info("toast: {}", toastMsg);
}

}  // namespace pellmire
