#pragma once

#include <string_view>

#include "ui/base_panel_ui.h"

namespace engine {
class RectTransform;
class Text;
}  // namespace engine

namespace pellmire {

// The one message box: a text with an OK button, and a Cancel button when it
// asks a question. A second request while it is open replaces its texts and
// callbacks.
class MessageBoxUI : public BasePanelUI {
 public:
  engine::Text* contentText = nullptr;
  engine::Button* okButton = nullptr;
  engine::Text* okText = nullptr;
  engine::Button* cancelButton = nullptr;
  engine::Text* cancelText = nullptr;
  // The card the texts sit on; tips keep clear of it while the box is open.
  engine::RectTransform* cardRect = nullptr;

  // Keeps callBack for OK (the cancel callback stays as it was), hides the
  // cancel button, sets the texts (an empty label keeps the one before) and
  // shows the box.
  void ShowMessageOneBtn(std::string_view content, BtnEventCallBack callBack,
                         std::string_view okLabel = {});
  void ShowMessageTwoBtn(std::string_view content, std::string_view okLabel,
                         std::string_view cancelLabel, BtnEventCallBack okCallBack,
                         BtnEventCallBack cancelCallBack);

  // OK: its callback, then hide; Cancel: its callback, then hide. A callback
  // that opens the box again with a new message keeps it open.
  void BtnEvent() override;
  void OnRelease() override;

 private:
  void Pressed(const BtnEventCallBack& callBack);

  BtnEventCallBack OKCallBack;
  BtnEventCallBack CancelCallBack;
  unsigned shows_ = 0;
};

}  // namespace pellmire
