/*
 * Splits a reward offer into a quote and a grant. Quoting reads the store and changes nothing in
 * it; taking pays the amount held in the quote, so a level gained in between does not alter the
 * reward. The quote's type decides whether the count or the money is paid.
 */
#include "game/ops/offer_ops.h"

#include "framework/save_batch.h"
#include "game/state/data_manager.h"
#include "game/state/store_write_access.h"

namespace pellmire::ops {

namespace {

// Seconds of field power the money offer is worth per level.
constexpr double kMoneySecondsPerLevel = 60;
constexpr int kGoldLevelsWorth = 5;
constexpr int kSkillPoints = 1;

}  // namespace

OfferQuote QuoteOffer(const DataManager& store, const BigNumber& totalPower, AdRewardType type) {
  OfferQuote quote;
  quote.type = type;
  switch (type) {
    case AdRewardType::SkillPoint:
      quote.count = kSkillPoints;
      break;
    case AdRewardType::Gold:
      // A current level worth 4 gold makes an offer of 5 x 4 = 20.
      quote.count = kGoldLevelsWorth * store.GetGoldCount(store.curLevel);
      break;
    // At level 3 with a total power of 50 the offer is 50 x 3 x 60 = 9000.
    case AdRewardType::Money:
      // The power is taken as a plain number and made a large one again.
      quote.money = BigNumber(totalPower.ToDouble()) * static_cast<double>(store.curLevel) *
                    kMoneySecondsPerLevel;
      break;
    case AdRewardType::None:
      break;
  }
  return quote;
}

OpResult TakeOffer(const OfferQuote& quote) {
  DataManager& store = MutableStore();
  const SaveBatch batch(store.Prefs());
  switch (quote.type) {
    case AdRewardType::SkillPoint:
      store.AddSkillPoint(quote.count);
      return OpResult::Done();
    case AdRewardType::Gold:
      store.AddCanUseGold(quote.count);
      return OpResult::Done();
    case AdRewardType::Money:
      store.AddMoneyAndSave(quote.money);
      return OpResult::Done();
    case AdRewardType::None:
      break;
  }
  return OpResult::Refused();
}

}  // namespace pellmire::ops
