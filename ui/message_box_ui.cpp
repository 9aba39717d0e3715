/*
 * Fills the box's widgets and keeps what its two buttons must call. Each request stores its
 * callbacks and texts, counts itself in shows_ and opens the box. A press goes through Pressed,
 * which runs the stored callback and then compares the count to decide whether the box may close.
 */
#include "ui/message_box_ui.h"

#include <string>

#include "engine/core/node.h"
#include "engine/widgets/button.h"
#include "engine/widgets/text.h"

namespace pellmire {

namespace {

void SetLabel(engine::Text* label, std::string_view text) {
  if (label != nullptr && !text.empty()) label->text = std::string(text);
}

}  // namespace

void MessageBoxUI::ShowMessageOneBtn(std::string_view content, BtnEventCallBack callBack,
                                     std::string_view okLabel) {
  ++shows_;
  OKCallBack = std::move(callBack);
  if (contentText != nullptr) contentText->text = std::string(content);
  if (cancelButton != nullptr) cancelButton->GetNode().SetActive(false);
  SetLabel(okText, okLabel);
  Show();
}

void MessageBoxUI::ShowMessageTwoBtn(std::string_view content, std::string_view okLabel,
                                     std::string_view cancelLabel, BtnEventCallBack okCallBack,
                                     BtnEventCallBack cancelCallBack) {
  ++shows_;
  OKCallBack = std::move(okCallBack);
  CancelCallBack = std::move(cancelCallBack);
  // An earlier one-button message may have switched this off, so a question has to switch it on
  // again.
  if (cancelButton != nullptr) cancelButton->GetNode().SetActive(true);
  if (contentText != nullptr) contentText->text = std::string(content);
  SetLabel(okText, okLabel);
  SetLabel(cancelText, cancelLabel);
  Show();
}

void MessageBoxUI::BtnEvent() {
  BasePanelUI::BtnEvent();
  if (okButton != nullptr) okButton->onClick.AddListener([this] { Pressed(OKCallBack); });
  if (cancelButton != nullptr) {
    cancelButton->onClick.AddListener([this] { Pressed(CancelCallBack); });
  }
}

void MessageBoxUI::Pressed(const BtnEventCallBack& callBack) {
  // A copy: the callback may replace the box's callbacks with a new message.
  const BtnEventCallBack call = callBack;
  // With shows_ at 4, a callback that asks a new question makes it 5, and the box stays open with
  // the new texts. If the count is still 4, the box hides.
  const unsigned shown = shows_;
  if (call) call();
  // Hiding now would take away the message the callback just asked for.
  if (shows_ != shown) return;
  Hide();
}

void MessageBoxUI::OnRelease() {
  BasePanelUI::OnRelease();
  // Lets go of whatever the callbacks captured, so a released box no longer keeps it.
  OKCallBack = nullptr;
  CancelCallBack = nullptr;
}

}  // namespace pellmire
