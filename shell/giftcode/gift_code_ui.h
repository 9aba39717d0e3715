#pragma once

#include <string>
#include <string_view>

#include "shell/giftcode/gift_code_manager.h"
#include "ui/base_panel_ui.h"

namespace engine {
class Button;
class InputField;
class Text;
}  // namespace engine

namespace pellmire {

// The gift-code entry panel: the player types a code and submits it; the
// panel stays open while it is redeemed, and the redemption callback closes
// it when the code is accepted.
class GiftCodeUI : public BasePanelUI {
 public:
  engine::Button* backBtn = nullptr;
  engine::Button* okBtn = nullptr;
  engine::InputField* inputField = nullptr;
  GiftCodeCallBack gcCallBack;
  engine::Text* okText = nullptr;
  engine::Text* tipText = nullptr;

  // Empties the field, shows the panel in the current language and keeps
  // the callback for the codes submitted from it.
  void Show(GiftCodeCallBack cb);
  using BasePanelUI::Show;
  // The tip of a code of the wrong length.
  std::string CodeErrorTip() const;
  void BtnEvent() override;

 private:
  void Submit();
};

// The code as it is sent: white space taken off both ends.
std::string TrimGiftCode(std::string_view text);
// A code of 10 to 15 characters is sent; any other length is refused here.
bool IsGiftCodeLength(std::string_view code);

}  // namespace pellmire
