#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace pellmire {

// The update check's reply, read from JSON by field name.
struct CheckUpdateResultData {
  std::string msg;
  std::string download_url;
  std::string force_update;  // "-1": none offered, "1": forced, "2": optional
  std::string tiptxt;
  std::string last_client_version;  // dotted, e.g. 1.0.12
};

struct CheckUpdateData {
  std::string code;  // "100": a valid answer
  std::optional<CheckUpdateResultData> result;
};

// Nothing when the body is not a JSON object. Fields that are missing or not
// text stay empty; a `result` that is not an object counts as missing.
std::optional<CheckUpdateData> ParseCheckUpdateData(std::string_view body);

}  // namespace pellmire
