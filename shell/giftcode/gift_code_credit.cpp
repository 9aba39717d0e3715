/*
 * Turns a parsed gift-code reply into a single store update: the loop filters and totals the
 * items, queuing a tip for each one it takes, and the two totals go out together after it.
 */
#include "shell/giftcode/gift_code_credit.h"

#include <algorithm>

#include "framework/uconst.h"
#include "game/ops/gift_code_ops.h"
#include "game/state/data_manager.h"

namespace pellmire {

namespace {

constexpr float kTipSeconds = 2;

bool IsCreditable(std::int64_t amount) {
  return amount >= 1 && amount <= UConst::Value_MaxInt;
}

}  // namespace

GiftCodeCredit CreditGiftCodeReply(
    const GCResponseData& reply, const std::function<void(const std::string&, float)>& tip,
    const std::function<std::string(const char*, std::int64_t)>& format) {
  GiftCodeCredit credit;
  for (const GCResponseContent& item : reply.content_obj) {
    const bool gold = item.name == kGiftItemGold;
    const bool points = item.name == kGiftItemSkillPoint;
    if ((!gold && !points) || !IsCreditable(item.number)) {
      ++credit.itemsSkipped;
      continue;
    }
    std::int64_t& total = gold ? credit.gold : credit.skillPoints;
    // Both operands are at most Value_MaxInt, so the 64-bit sum cannot overflow: 999999990 + 20
    // stays at 999999999, while the tip still names 20.
    total = std::min<std::int64_t>(total + item.number, UConst::Value_MaxInt);
    if (tip && format)
      tip(format(gold ? "adGetGold" : "adGetSkillPoint", item.number), kTipSeconds);
  }
  // Reached even when every item was skipped, then with 0 and 0.
  ops::RedeemGiftCode(static_cast<int>(credit.gold), static_cast<int>(credit.skillPoints));
  return credit;
}

}  // namespace pellmire
