#pragma once

#include <cstdint>

#include "game/ops/op_result.h"

namespace pellmire::ops {

// The items of an accepted gift code, summed by the caller from the server's
// reply: spendable gold and skill points, credited together. Refused without
// a tip when the code brings neither.
OpResult RedeemGiftCode(int gold, int skillPoints);

}  // namespace pellmire::ops
