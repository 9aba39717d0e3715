#include "ui/base_panel_ui.h"

#include "engine/core/context.h"
#include "engine/core/node.h"
#include "engine/tween/tween_service.h"
#include "engine/widgets/button.h"
#include "engine/widgets/canvas.h"

namespace pellmire {

void BasePanelUI::Start() {
  Init();
}

void BasePanelUI::Init() {
  BtnEvent();
}

void BasePanelUI::BtnEvent() {
  if (closeBtn != nullptr) closeBtn->onClick.AddListener([this] { Hide(); });
}

void BasePanelUI::Show(BtnEventCallBack onHideCallBack) {
  Show();
  panelHideEvent = std::move(onHideCallBack);
}

void BasePanelUI::Show() {
  if (rootRect == nullptr) return;
  const bool wasShown = rootRect->ActiveSelf();
  rootRect->SetActive(true);
  if (!wasShown) PlayShowMotion();
}

void BasePanelUI::Hide() {
  if (rootRect != nullptr) rootRect->SetActive(false);
  // A copy: the callback may show the panel again with another one.
  if (panelHideEvent) {
    const BtnEventCallBack onHide = panelHideEvent;
    onHide();
  }
}

void BasePanelUI::OnClose() {
  if (rootRect != nullptr) rootRect->SetActive(false);
  OnRelease();
}

void BasePanelUI::OnRelease() {
  GetNode().Destroy();
}

engine::Node& BasePanelUI::OwnArea() {
  if (ownArea_ == nullptr) ownArea_ = &GetNode();
  return *ownArea_;
}

void BasePanelUI::SetAsFirst() {
  OwnArea().SetAsFirstSibling();
}

void BasePanelUI::SetAsLast() {
  OwnArea().SetAsLastSibling();
}

bool BasePanelUI::IsShow() const {
  return rootRect != nullptr && rootRect->ActiveSelf();
}

void BasePanelUI::PlayShowMotion() {
  // A short pop: the card grows from slightly small while the panel fades
  // in. Purely a look; the panel takes presses from its first frame.
  engine::TweenService& tweens = engine::TweenService::Of(Ctx());
  if (popTarget != nullptr) {
    tweens.KillAll(popTarget);
    engine::TweenOptions pop;
    pop.ease = engine::Ease::OutBack;
    tweens.ScaleLocal(*popTarget, {0.9f, 0.9f, 1}, {1, 1, 1}, 0.18f, pop);
  }
  if (auto* group = rootRect->GetComponent<engine::CanvasGroup>()) {
    tweens.KillAll(group);
    tweens.To<float>(group, 0, 1, 0.15f, [group](const float& alpha) { group->alpha = alpha; });
  }
}

}  // namespace pellmire
