#pragma once

#include "game/state/big_number.h"

namespace pellmire::ops {

// What the play earned since the last look: the money earned (hits, level
// rewards, offers, offline pay; spending leaves it alone) and the highest
// level reached, which a claim in between would otherwise hide.
struct EarningsWindow {
  BigNumber moneyEarned;
  int highestLevel = 0;
};

// Hands out the window and starts the next one: the earned money back to
// nothing, the highest level back to the current one.
EarningsWindow TakeEarningsWindow();

}  // namespace pellmire::ops
