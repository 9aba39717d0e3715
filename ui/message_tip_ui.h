#pragma once

#include <string_view>

#include "engine/core/math.h"
#include "engine/tween/tween_service.h"
#include "ui/base_panel_ui.h"

namespace engine {
class Text;
class UIImage;
}  // namespace engine

namespace pellmire {

// A position animation set up in the scene: its target moves from `from` to
// `to` (local positions) over `duration` seconds of game clock.
struct TweenPosition {
  engine::Node* target = nullptr;
  engine::Vec3 from{};
  engine::Vec3 to{};
  float duration = 1;
  engine::Ease ease = engine::Ease::OutCubic;

  // Back to the start, not moving.
  void ResetToBeginning(engine::Context& ctx);
  void PlayForward(engine::Context& ctx);
  bool IsPlaying(engine::Context& ctx) const;

 private:
  engine::TweenHandle handle_ = engine::kNoTween;
};

// One short notice of the tip queue: shown for its time while it drifts
// along its position animation, then hidden (and, through the queue's hide
// callback, free for the next tip).
class MessageTipUI : public BasePanelUI {
 public:
  engine::UIImage* bgImage = nullptr;
  engine::Text* content = nullptr;
  TweenPosition tweenPos;
  // The drift of a tip when nothing else is open; the interface service
  // sends a tip along another path while a message box is open.
  engine::Vec3 freeFrom{};
  engine::Vec3 freeTo{};

  // Rewinds the animation and plays it over hideTime; shows the tip with the
  // hide callback; sets the text; hides it hideTime seconds later (a pending
  // hide of an earlier show is cancelled first).
  void ShowTip(std::string_view tip, BtnEventCallBack onHideCallBack, float hideTime);

  // A tip in flight moves on along a new path, as far along it as it was
  // along the old one, and still hides when it was due to.
  void Reroute(engine::Vec3 from, engine::Vec3 to);

 private:
  double shownAt_ = 0;
  float hideTime_ = 0;
};

}  // namespace pellmire
