#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "shell/giftcode/gift_code_records.h"

namespace pellmire {

// The reward items the game knows, by the name the service gives them.
inline constexpr const char* kGiftItemGold = "金币";
inline constexpr const char* kGiftItemSkillPoint = "技能点";

// What one reply credited.
struct GiftCodeCredit {
  std::int64_t gold = 0;         // spendable gold added
  std::int64_t skillPoints = 0;  // skill points added
  int itemsSkipped = 0;          // unknown names and amounts outside 1 ... 999999999
};

// Credits a redeemed code's reward items, in order: "金币" to the spendable
// gold and "技能点" to the skill points, each with its tip ("adGetGold",
// "adGetSkillPoint" with the amount, queued for 2 s). Any other name is
// skipped, and so is an amount outside 1 ... 999999999: a reply may not take
// gold away or wrap a counter. Amounts are summed in 64 bits and capped as the
// store caps its counters, then added once each.
//
// `tip(text, seconds)` queues a tip; `format(key, amount)` makes its text.
GiftCodeCredit CreditGiftCodeReply(
    const GCResponseData& reply, const std::function<void(const std::string&, float)>& tip,
    const std::function<std::string(const char*, std::int64_t)>& format);

}  // namespace pellmire
