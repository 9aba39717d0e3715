#pragma once

#include "game/ops/op_result.h"

namespace pellmire {
class TempBallData;
}  // namespace pellmire

namespace pellmire::ops {

// One ball of that kind from the shop: refused at the ball limit or when the
// money is short; otherwise the price is paid, the ball joins the field, the
// next price is worked out and the shop reveals the next kind.
OpResult BuyBall(const TempBallData& kind);

// One ball of that kind taken off the field (the shop's delete): the count
// drops and the next price is worked out again; nothing happens when none of
// that kind is on the field but the price is still worked out.
void RemoveBall(const TempBallData& kind);

// The name and description of that kind read again from the string tables
// (the shop row shows them after a language switch).
void RefreshBallTexts(const TempBallData& kind);

}  // namespace pellmire::ops
