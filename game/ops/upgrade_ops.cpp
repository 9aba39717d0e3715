/*
 * Quotes and sells single levels of the upgrade rows. Buying works out the quote again from the
 * store's present state instead of taking a price from the caller, so both share one rule for tops
 * and prices. Only then is the money charged and the level raised, under one save batch.
 */
#include "game/ops/upgrade_ops.h"

#include "framework/save_batch.h"
#include "framework/uconst.h"
#include "game/ops/ball_record.h"
#include "game/state/data_manager.h"
#include "game/state/store_write_access.h"
#include "game/state/temp_ball_data.h"

namespace pellmire::ops {

UpgradeQuote QuoteUpgrade(const DataManager& store, const TempBallData* kind, UpgradeBtnType row) {
  // Rows that need no ball are answered first, so the null check below concerns the ball rows
  // alone.
  switch (row) {
    case UpgradeBtnType::ClickX:
      return {false, store.ClickDamageUpgradeCost()};
    case UpgradeBtnType::LASERS:
      return {false, store.LaserDamageUpgradeCost()};
    case UpgradeBtnType::None:
      return {true, {}};
    default:
      break;
  }
  if (kind == nullptr) return {true, {}};
  switch (row) {
    case UpgradeBtnType::PowerUp:
      // Power and speed tops come from the store for each ball kind; range and extra balls use one
      // fixed top for all kinds.
      if (kind->powerLevel >= store.BallMaxPowerLevel(kind->ballType)) return {true, {}};
      return {false, kind->powerUpgradeCost};
    case UpgradeBtnType::SpeedUp:
      if (kind->speedLevel >= store.BallMaxSpeedLevel(kind->ballType)) return {true, {}};
      return {false, kind->speedUpgradeCost};
    case UpgradeBtnType::RangeUp:
      // For whole levels this means level >= top: were the top 10, level 9 would still get a price
      // and level 10 would not.
      if (kind->rangeLevel > UConst::Value_MaxRangeLevel - 1) return {true, {}};
      return {false, kind->rangeUpgradeCost};
    case UpgradeBtnType::ExtraBallUp:
      if (kind->extraBallLevel > UConst::Value_MaxExtraBallLevel - 1) return {true, {}};
      return {false, kind->extraBallUpgradeCost};
    default:
      return {true, {}};
  }
}

OpResult BuyUpgrade(const TempBallData* shown, UpgradeBtnType row) {
  DataManager& store = MutableStore();
  // Swaps the read-only record for the store's own; a record the store does not hold throws here,
  // before any money moves.
  TempBallData* const kind = shown == nullptr ? nullptr : &WritableBallRecord(store, *shown);
  const UpgradeQuote quote = QuoteUpgrade(store, kind, row);
  // Also guards the pointer: a ball row with a null kind quotes the top, so the calls on the
  // record below always have one.
  if (quote.atMax) return OpResult::Refused(reason::kMaxLevel);
  const SaveBatch batch(store.Prefs());
  if (!store.UseMoney(quote.cost)) return OpResult::Refused(reason::kNoMoney);
  switch (row) {
    case UpgradeBtnType::PowerUp:
      kind->PowerUp();
      break;
    case UpgradeBtnType::SpeedUp:
      kind->SpeedUp();
      break;
    case UpgradeBtnType::RangeUp:
      kind->RangeUp();
      break;
    case UpgradeBtnType::ExtraBallUp:
      kind->ExtraCountUp();
      break;
    case UpgradeBtnType::ClickX:
      store.ClickDamageUpgrade(1);
      break;
    case UpgradeBtnType::LASERS:
      store.LaserLevelUpgrade();
      break;
    // Not reached, since this row quotes the top and is refused above.
    case UpgradeBtnType::None:
      break;
  }
  return OpResult::Done();
}

}  // namespace pellmire::ops
