#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/graphics/rect.h"
#include "ui/base_panel_ui.h"

namespace engine {
class Text;
}

namespace pellmire {

class PrivacyHyperText;

// The consent dialog: the consent text, whose two linked words open the
// privacy policy and the user agreement, over agree and refuse. Agree runs
// its answer and closes the dialog; refuse runs its answer and leaves the
// dialog up.
class PrivacyUI : public BasePanelUI {
 public:
  static constexpr std::string_view kPrivacyLink = "《隐私政策》";
  static constexpr std::string_view kAgreementLink = "《用户协议》";

  // What the linked words and this game's name come from; filled by the
  // start-up scene. An empty slot does nothing (an empty name).
  struct Hooks {
    std::function<void()> openPrivacy;
    std::function<void()> openUserAgreement;
    std::function<std::string()> gameName;
  };
  Hooks hooks;

  PrivacyHyperText* hyperText = nullptr;
  engine::Color hyperColor{0.35f, 0.75f, 1.0f, 1};
  // The consent text as the string tables give it, "GameName" unreplaced.
  std::string privacyText;
  engine::Button* okButton = nullptr;
  engine::Text* okText = nullptr;
  engine::Button* cancelButton = nullptr;
  engine::Text* cancelText = nullptr;

  // Puts this game's name in the consent text, keeps the answers, sets the
  // button texts that are given, and shows the dialog.
  void ShowPrivacyUI(std::string_view ok, std::string_view cancel, BtnEventCallBack okCallBack,
                     BtnEventCallBack cancelCallBack);
  void BtnEvent() override;

 private:
  BtnEventCallBack OKCallBack;
  BtnEventCallBack CancelCallBack;
};

// The consent dialog under `canvasRoot`, hidden, registered with the panels.
PrivacyUI& BuildPrivacyUI(engine::Node& canvasRoot);

// Every "GameName" of `text` replaced by `name`.
std::string ReplaceGameName(std::string text, std::string_view name);

}  // namespace pellmire
