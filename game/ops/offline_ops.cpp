/*
 * Prices an absence, then pays it from the same quote. The quote caps the time, cuts it to whole
 * minutes and multiplies by the power; collecting hands the amount to the game manager. The
 * video's factor joins only at collection, so the quoted reward is the pay without a video.
 */
#include "game/ops/offline_ops.h"

#include <algorithm>

#include "framework/uconst.h"
#include "game/field/game_manager.h"
#include "game/state/data_manager.h"

namespace pellmire::ops {

namespace {

constexpr int kSkillFactor = 10;
constexpr int kVideoFactor = 10;

}  // namespace

OfflineQuote QuoteOffline(const DataManager& store, const BigNumber& totalPower,
                          std::int64_t awaySeconds) {
  OfflineQuote quote;
  const std::int64_t t = std::min<std::int64_t>(awaySeconds, UConst::Value_MaxOfflineTime);
  // Leftover seconds are dropped: 7385 s, if under the cap, gives 2 h and 3 min, so 123 minutes
  // are paid.
  quote.hours = t / 3600;
  quote.minutesOfHour = (t - 3600 * quote.hours) / 60;
  quote.minutes = static_cast<int>(60 * quote.hours + quote.minutesOfHour);
  quote.power = totalPower;
  quote.reward = totalPower * static_cast<double>(quote.minutes);
  if (store.offlineCase10x) {
    quote.reward = quote.reward * kSkillFactor;
    quote.factor = kSkillFactor;
  }
  return quote;
}

bool OfflinePays(const OfflineQuote& quote) {
  return !(quote.power.ToDouble() < 1);
}

OpResult CollectOffline(GameManager& game, const OfflineQuote& quote, bool withVideo,
                        BigNumber* paid) {
  if (!OfflinePays(quote)) return OpResult::Refused();
  // The skill's factor is already in the reward, so skill and video together pay 10 x 10 = 100
  // times the base.
  const BigNumber amount = withVideo ? quote.reward * kVideoFactor : quote.reward;
  game.CollectOfflineEarnings(amount);
  if (paid != nullptr) *paid = amount;
  return OpResult::Done();
}

}  // namespace pellmire::ops
