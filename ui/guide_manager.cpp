/*
 * Holds the current guide step as plain state for a view to read. Showing a step overwrites the
 * last one, and TargetOf alone maps a step to the function that finds its control.
 */
#include "ui/guide_manager.h"

#include <string>

#include "ui/panel_notice.h"

namespace pellmire {

void GuideManager::Awake() {
  SetInstance(this);
}

const GuideManager::Target* GuideManager::TargetOf(GuideType gt) const {
  switch (gt) {
    case GuideType::ClickBrick:
      return &clickPos;
    case GuideType::PowerUp:
      return &powerUpPos;
    case GuideType::Achievement:
      return &achPos;
    case GuideType::Prestige:
      return &prestigePos;
    case GuideType::Boss:
      return &bossPos;
    case GuideType::None:
      break;
  }
  return nullptr;
}

engine::Rect GuideManager::GetGuidePosTsf(GuideType gt) const {
  const Target* target = TargetOf(gt);
  // Both tests matter: the pointer is null for None, while a step's member may hold no function,
  // and calling an empty std::function throws.
  return target != nullptr && *target ? (*target)() : engine::Rect{};
}

void GuideManager::ShowGuide(GuideType gt) {
  // Set first, since UpdateText builds its key from it.
  curShowGuide = gt;
  // The view moves the pointer to the target every frame it shows.
  if (TargetOf(gt) != nullptr) UpdateText();
  guideRootShown = true;
}

void GuideManager::HideGuide(GuideType hideType) {
  if (hideType != curShowGuide) return;
  guideRootShown = false;
  curShowGuide = GuideType::None;
}

void GuideManager::UpdateText() {
  if (curShowGuide == GuideType::None) return;
  guideText.text = UiString("guide_" + std::string(Name(curShowGuide)));
}

}  // namespace pellmire
