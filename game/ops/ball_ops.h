#pragma once

#include "game/ops/op_result.h"

namespace pellmire {
class DataManager;
class GamePlayManager;
class TempBallData;
}  // namespace pellmire

namespace pellmire::ops {

// One ball of that kind from the shop: refused at the ball limit or when the
// money is short; otherwise the price is paid, the ball joins the field, the
// next price is worked out and the shop reveals the next kind.
OpResult BuyBall(DataManager& store, GamePlayManager& field, TempBallData& kind);

}  // namespace pellmire::ops
