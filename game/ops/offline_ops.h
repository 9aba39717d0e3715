#pragma once

#include <cstdint>

#include "game/ops/op_result.h"
#include "game/state/big_number.h"

namespace pellmire {
class DataManager;
class GameManager;
}  // namespace pellmire

namespace pellmire::ops {

// What an absence earns: the balls' total power for each whole minute away,
// the time counted up to the longest absence that pays, times 10 with the
// skill.
struct OfflineQuote {
  std::int64_t hours = 0;
  std::int64_t minutesOfHour = 0;
  int minutes = 0;  // the whole minutes paid
  int factor = 1;   // 10 with the skill
  BigNumber power;
  BigNumber reward;  // power x minutes x factor
};

// `awaySeconds` counts from the moment the absence began to pay (the first
// minutes away never pay).
OfflineQuote QuoteOffline(const DataManager& store, const BigNumber& totalPower,
                          std::int64_t awaySeconds);

// No ball earns anything below a power of 1: there is nothing to offer.
bool OfflinePays(const OfflineQuote& quote);

// Takes the quoted pay, ten times over after a watched video: the money and
// the new start of the absence (now) are saved together. Refused without a tip
// when the quote pays nothing. `paid` is the money the player received.
OpResult CollectOffline(GameManager& game, const OfflineQuote& quote, bool withVideo,
                        BigNumber* paid = nullptr);

}  // namespace pellmire::ops
