/*
 * Fills GiftCodeSettings from two sources that share one table: ReadGiftCodeSetting takes a key of
 * the build file, and ApplyGiftCodeEnvironment the variable in the same row. The environment has
 * to be applied after the file is loaded, since LoadBuildConfig replaces the whole config.
 */
#include "app/gift_code_build_settings.h"

#include <cstdlib>
#include <string_view>

namespace pellmire {

namespace {

struct GiftCodeField {
  std::string_view key;  // in the "giftCode" section
  const char* environment;
  std::string GiftCodeSettings::*text;
};
constexpr GiftCodeField kFields[] = {
    {"giftUrl", "PELLMIRE_GIFT_URL", &GiftCodeSettings::giftUrl},
    {"nonceStr", "PELLMIRE_GIFT_NONCE", &GiftCodeSettings::nonceStr},
    {"activityKeyUrl", "PELLMIRE_HYKB_GIFT_URL", &GiftCodeSettings::activityKeyUrl},
    {"hykbGiftSecret", "PELLMIRE_HYKB_GIFT_SECRET", &GiftCodeSettings::hykbGiftSecret},
    {"hykbTokenDecoration", "PELLMIRE_HYKB_GIFT_TOKEN_DECORATION",
     &GiftCodeSettings::hykbTokenDecoration},
};

}  // namespace

std::string ReadGiftCodeSetting(GiftCodeSettings& settings, const std::string& key,
                                const nlohmann::json& value) {
  for (const GiftCodeField& field : kFields) {
    if (key != field.key) continue;
    if (!value.is_string()) return "must be a text";
    settings.*field.text = value.get<std::string>();
    return {};
  }
  return "is not a gift-code setting";
}

void ApplyGiftCodeEnvironment(GiftCodeSettings& settings) {
  for (const GiftCodeField& field : kFields) {
    const char* value = std::getenv(field.environment);
    // A variable that is set but empty leaves the setting as it was, so the environment can
    // replace a value but not clear it.
    if (value != nullptr && *value != '\0') settings.*field.text = value;
  }
}

}  // namespace pellmire
