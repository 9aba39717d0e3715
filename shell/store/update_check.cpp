/*
 * Signs the store's version query and judges the reply. BuildUpdateRequest gets its token by
 * passing UpdateSignedText's output through MD5Str, and OffersNewerVersion compares the build's
 * number with what LastVersionNumber reads from the answer. No state is kept here: callers supply
 * the time stamp, secret and settings.
 */
#include "shell/store/update_check.h"

#include <charconv>
#include <cmath>

#include "engine/net/digests.h"

namespace pellmire {

bool RunsUpdateCheck(EChannelType channel) {
  return channel != EChannelType::GooglePlay && channel != EChannelType::AppleStore;
}

std::string GetTimeSpan(std::chrono::system_clock::time_point now) {
  const double seconds = std::chrono::duration<double>(now.time_since_epoch()).count();
  // nearbyint rounds halves to even in the default rounding mode.
  return std::to_string(static_cast<long long>(std::nearbyint(seconds)));
}

std::string MD5Str(std::string_view text) {
  return engine::Md5Hex(text);
}

std::string UpdateSignedText(std::string_view gameId, std::string_view secret, std::string_view ts,
                             std::string_view decoration) {
  std::string text;
  // The decoration goes in twice: "7", "s" and "9" with "-" give "7-s-9".
  text.append(gameId).append(decoration).append(secret).append(decoration).append(ts);
  return text;
}

engine::HttpRequest BuildUpdateRequest(const std::string& url, const std::string& gameId,
                                       const std::string& ts, const std::string& secret,
                                       const std::string& decoration) {
  // Signs the same gameId and ts strings that are sent as fields, so token and fields agree.
  const std::string token = MD5Str(UpdateSignedText(gameId, secret, ts, decoration));
  // The game's id is a build setting, and build settings are never logged.
  return engine::HttpRequest{
      url,
      {{"gameid", gameId}, {"ac", "readgameversion"}, {"ts", ts}, {"token", token}},
      {"gameid", "token"}};
}

int LastVersionNumber(std::string_view version) {
  const auto dot = version.rfind('.');
  const std::string_view last = dot == std::string_view::npos ? version : version.substr(dot + 1);
  int number = 0;
  const auto [end, error] = std::from_chars(last.data(), last.data() + last.size(), number);
  // from_chars stops at the first non-digit, so the end check makes "1.2b" 0 instead of 2; an
  // empty or overflowing piece sets error.
  if (error != std::errc() || end != last.data() + last.size()) return 0;
  return number;
}

bool OffersNewerVersion(const CheckUpdateData& data, int curVersion) {
  // The result is tested before it is dereferenced.
  if (data.code != "100" || !data.result || data.result->force_update == "-1") return false;
  return curVersion < LastVersionNumber(data.result->last_client_version);
}

}  // namespace pellmire
