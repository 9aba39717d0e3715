/*
 * Switches a panel's root on and off, and hooks its buttons once, at the first frame or the first
 * show, whichever comes first.
 */
#include "ui/panel_base.h"

#include "engine/core/node.h"

namespace pellmire {

void PanelBase::EnsureInit() {
  if (initialized_) return;
  // Set before Init(), so an Init() that shows the panel does not hook the buttons twice.
  initialized_ = true;
  Init();
}

void PanelBase::BtnEvent() {
  if (hasCloseBtn) closeBtn.onClick.AddListener([this] { Hide(); });
}

void PanelBase::Show() {
  EnsureInit();
  if (rootRect != nullptr) rootRect->SetActive(true);
}

void PanelBase::Show(BtnEventCallBack onHideCallBack) {
  Show();
  // Kept after Hide(): a later plain Show() leaves it in place, and each Hide() runs it again
  // until another replaces it.
  panelHideEvent_ = std::move(onHideCallBack);
}

void PanelBase::Hide() {
  if (rootRect != nullptr) rootRect->SetActive(false);
  if (panelHideEvent_) panelHideEvent_();
}

bool PanelBase::IsShow() const {
  return rootRect != nullptr && rootRect->ActiveSelf();
}

}  // namespace pellmire
