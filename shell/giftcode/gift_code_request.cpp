/*
 * Builds the forms of both gift-code services and the digests that sign them, without sending
 * anything. The caller makes the digest first and hands it to the matching request builder with
 * the same values, since the form carries the signed time beside the digest.
 */
#include "shell/giftcode/gift_code_request.h"

#include <chrono>

#include "engine/net/digests.h"

namespace pellmire {

std::string GiftCodeSign(std::int64_t timestamp, std::string_view nonceStr,
                         std::string_view clientId) {
  // The pieces join without separators, so their order is part of the signature: time 1700, nonce
  // "ab" and client id "cd" hash the text "1700abcd".
  std::string text = std::to_string(timestamp);
  text += nonceStr;
  text += clientId;
  return engine::Sha1Hex(text);
}

engine::HttpRequest GiftCodeRequest(const std::string& url, const GiftCodeRequestValues& values,
                                    const std::string& sign) {
  engine::HttpRequest request;
  request.url = url;
  request.form = {
      {"client_id", values.clientId},
      {"gift_code", values.giftCode},
      {"character_id", values.characterId},
      {"nonce_str", values.nonceStr},
      {"timestamp", std::to_string(values.timestamp)},
      {"sign", sign},
  };
  // Only the timestamp is left out, so it stays readable in a debug line.
  request.secretFields = {"client_id", "gift_code", "character_id", "nonce_str", "sign"};
  return request;
}

std::string ActivityKeyToken(const GiftCodeSettings& settings, std::string_view ts,
                             std::string_view key) {
  std::string text(ts);
  // With ts "17", decoration "-" and key "K" the text is "17-K".
  text += settings.hykbTokenDecoration;
  text += key;
  return engine::Md5Hex(text);
}

engine::HttpRequest ActivityKeyRequest(const std::string& url,
                                       const ActivityKeyRequestValues& values,
                                       const std::string& token) {
  engine::HttpRequest request;
  request.url = url;
  request.form = {
      {"ac", "checkkey"},  {"ts", values.ts},         {"key", values.key},
      {"gid", values.gid}, {"secure", values.secure}, {"device", values.device},
      {"token", token},
  };
  request.secretFields = {"key", "secure", "device", "token"};
  return request;
}

std::int64_t UnixSecondsNow() {
  return std::chrono::duration_cast<std::chrono::seconds>(
             std::chrono::system_clock::now().time_since_epoch())
      .count();
}

}  // namespace pellmire
