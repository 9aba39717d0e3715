#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/net/http_client.h"
#include "shell/giftcode/gift_code_settings.h"

namespace pellmire {

// What a TapTap redemption sends, before it is signed.
struct GiftCodeRequestValues {
  std::string clientId;
  std::string giftCode;
  std::string characterId;
  std::string nonceStr;
  std::int64_t timestamp = 0;  // whole seconds since 1970-01-01 00:00 UTC
};

// SHA-1 of the decimal timestamp, the nonce and the client id, back to back.
std::string GiftCodeSign(std::int64_t timestamp, std::string_view nonceStr,
                         std::string_view clientId);

// The TapTap form, fields in the service's order; the code, the ids, the
// nonce and the signature are masked in debug lines.
engine::HttpRequest GiftCodeRequest(const std::string& url, const GiftCodeRequestValues& values,
                                    const std::string& sign);

// What an HYKB redemption sends.
struct ActivityKeyRequestValues {
  std::string ts;
  std::string key;
  std::string gid;
  std::string secure;
  std::string device;
};

// MD5 of the time stamp and the key inside the decoration agreed with the store.
std::string ActivityKeyToken(const GiftCodeSettings& settings, std::string_view ts,
                             std::string_view key);

// The HYKB form, fields in the service's order; the key, the secret, the
// device id and the token are masked in debug lines.
engine::HttpRequest ActivityKeyRequest(const std::string& url,
                                       const ActivityKeyRequestValues& values,
                                       const std::string& token);

// Whole seconds since 1970-01-01 00:00 UTC, fractions cut off.
std::int64_t UnixSecondsNow();

}  // namespace pellmire
