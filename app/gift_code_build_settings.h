#pragma once

#include <nlohmann/json.hpp>
#include <string>

#include "shell/giftcode/gift_code_settings.h"

namespace pellmire {

// One key of the build settings' "giftCode" section; the problem ("must be
// a text", "is not a gift-code setting") or empty when it was read.
std::string ReadGiftCodeSetting(GiftCodeSettings& settings, const std::string& key,
                                const nlohmann::json& value);

// The environment's values over the file's: PELLMIRE_GIFT_URL,
// PELLMIRE_GIFT_NONCE, PELLMIRE_HYKB_GIFT_URL, PELLMIRE_HYKB_GIFT_SECRET and
// PELLMIRE_HYKB_GIFT_TOKEN_DECORATION, each when set and not empty, so that a
// build machine keeps them out of every file.
void ApplyGiftCodeEnvironment(GiftCodeSettings& settings);

}  // namespace pellmire
