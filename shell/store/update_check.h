#pragma once

#include <chrono>
#include <string>
#include <string_view>

#include "engine/net/http_client.h"
#include "shell/startup/e_channel_type.h"
#include "shell/store/check_update_data.h"

namespace pellmire {

// The store's update check runs on every channel but GooglePlay and
// AppleStore; only it lifts the launcher's cover.
bool RunsUpdateCheck(EChannelType channel);

// The request time stamp: Unix seconds, rounded to the nearest whole second
// (halves to even), in decimal. The store compares it with its own clock, so
// it is the same wherever the player's phone is set.
std::string GetTimeSpan(std::chrono::system_clock::time_point now);

// MD5 of the text's UTF-8 bytes, 32 lowercase hexadecimal digits.
std::string MD5Str(std::string_view text);

// The signed text: the game id, the shared secret and the time stamp, with
// the build's decoration between them.
std::string UpdateSignedText(std::string_view gameId, std::string_view secret, std::string_view ts,
                             std::string_view decoration);

// The POST of the update check, fields in the store's order; the token is
// masked in debug lines.
engine::HttpRequest BuildUpdateRequest(const std::string& url, const std::string& gameId,
                                       const std::string& ts, const std::string& secret,
                                       const std::string& decoration);

// The last dot-separated piece of a version as a whole number; a piece that
// is not one counts as 0.
int LastVersionNumber(std::string_view version);

// Whether the reply offers a version newer than the build's: code "100", a
// result, an update offered, and the store's last number above curVersion.
bool OffersNewerVersion(const CheckUpdateData& data, int curVersion);

}  // namespace pellmire
