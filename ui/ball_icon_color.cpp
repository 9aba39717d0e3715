/*
 * Picks the colour of a ball kind's icon, muted for None and SnowBall.
 */
#include "ui/ball_icon_color.h"

#include "game/field/palette.h"
#include "game/field/view/field_view.h"

namespace pellmire {

engine::Color BallIconColor(BallType kind) {
  if (kind == BallType::None || kind == BallType::SnowBall) return ColorOf(ColorToken::MutedText);
  // Looks are numbered one below kinds, so kind 1 is look 0.
  return FieldView::ColorsOf(static_cast<BallLook>(ToInt(kind) - 1)).body;
}

}  // namespace pellmire
