#pragma once

#include <string>

namespace pellmire {

// The gift-code services of a build: addresses and the values agreed with
// each store. All empty in the repository; a build gives them in its
// settings file ("giftCode") or the environment, and none is ever logged.
// An empty address fails a request at once.
struct GiftCodeSettings {
  // TapTap: the service's address (ending in /api/v1.0/cdk/game/submit-simple)
  // and the fixed nonce every request carries.
  std::string giftUrl;
  std::string nonceStr;
  // HYKB: the service's address (ending in /hykb/admincdkey/codesapi.php),
  // the game's gift secret (32 lowercase hexadecimal digits) and the
  // characters agreed with the store between the signed pieces:
  // token = MD5(ts + decoration + key).
  std::string activityKeyUrl;
  std::string hykbGiftSecret;
  std::string hykbTokenDecoration;
};

}  // namespace pellmire
