#pragma once

#include <functional>

namespace pellmire {

// Grants one reward; the caller builds it, the ad service decides when (and
// whether) it runs, and it runs at most once per granted reward.
using RewardVideoCallBack = std::function<void()>;

}  // namespace pellmire
