#pragma once

#include <string>

#include "shell/store/check_update_data.h"
#include "ui/base_panel_ui.h"

namespace engine {
class Button;
class Node;
class Text;
}  // namespace engine

namespace pellmire {

// The store's update prompt. It sits on the launcher's overlay, so the
// overlay going takes it along; its buttons never hide it themselves.
class KBUpdatePanel : public BasePanelUI {
 public:
  engine::Node* uiRoot = nullptr;
  engine::Text* tipText = nullptr;
  engine::Button* okBtn = nullptr;
  engine::Button* cancelBtn = nullptr;
  BtnEventCallBack okCallBack;
  BtnEventCallBack cancelCallBack;
  std::string tipStr = "新版本内容已更新，请前往官方授权渠道好游快爆App下载更新！";

  // Forced ("1"): no cancel button; optional ("2"): with it; any other
  // value leaves it as it was.
  void Show(const CheckUpdateData& data, BtnEventCallBack ok, BtnEventCallBack cancel);
  using BasePanelUI::Show;
  void BtnEvent() override;
};

// The prompt, hidden, on the overlay under `parent`.
KBUpdatePanel& BuildKBUpdatePanel(engine::Node& parent);

}  // namespace pellmire
