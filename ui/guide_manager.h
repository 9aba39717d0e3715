#pragma once

#include <functional>
#include <vector>

#include "engine/graphics/rect.h"
#include "framework/singleton.h"
#include "game/state/game_types.h"
#include "ui/panel_controls.h"

namespace pellmire {

// The first run's guide: one pointer with a line of text at the control the
// player should try next (a brick, then the power-up, achievement, prestige
// and boss buttons). One step shows at a time, a new one replaces it, and
// only using the control it names hides it. Nothing is saved: a restart
// offers the steps again by the same rules.
class GuideManager : public Singleton<GuideManager> {
 public:
  // Where a step points: the screen rectangle of its control, read again
  // while the step shows so that the pointer follows a resized screen. The
  // scene assembly fills them; an empty one has no target.
  using Target = std::function<engine::Rect()>;
  Target clickPos, powerUpPos, achPos, prestigePos, bossPos;
  // What the bubble must leave in sight (the ball shop, whose prices the
  // player reads and presses while a step is shown), screen pixels.
  std::function<std::vector<engine::Rect>()> keepClear;

  bool guideRootShown = false;  // the pointer group
  PanelText guideText;
  GuideType curShowGuide = GuideType::None;

  void ShowGuide(GuideType gt);
  // Hides the pointer only when `hideType` is the step shown.
  void HideGuide(GuideType hideType);
  // The target of a step; an empty rectangle for None or a step without one.
  engine::Rect GetGuidePosTsf(GuideType gt) const;
  // The step's text in the current language (after a language switch).
  void UpdateText();

 protected:
  void Awake() override;

 private:
  const Target* TargetOf(GuideType gt) const;
};

}  // namespace pellmire
