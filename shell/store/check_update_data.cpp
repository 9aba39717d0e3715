/*
 * Turns the store's reply into plain strings without throwing, so callers test for an absent value
 * or empty text instead of catching errors.
 */
#include "shell/store/check_update_data.h"

#include <nlohmann/json.hpp>

namespace pellmire {

namespace {

std::string TextOf(const nlohmann::json& object, const char* name) {
  const auto found = object.find(name);
  // A number is not text: "code": 100 without quotes yields an empty code, which
  // OffersNewerVersion then rejects.
  if (found == object.end() || !found->is_string()) return {};
  return found->get<std::string>();
}

}  // namespace

std::optional<CheckUpdateData> ParseCheckUpdateData(std::string_view body) {
  // The false turns exceptions off; malformed JSON comes back as a discarded value.
  const nlohmann::json root = nlohmann::json::parse(body, nullptr, false);
  if (root.is_discarded() || !root.is_object()) return std::nullopt;
  CheckUpdateData data;
  data.code = TextOf(root, "code");
  if (const auto result = root.find("result"); result != root.end() && result->is_object()) {
    data.result = CheckUpdateResultData{TextOf(*result, "msg"), TextOf(*result, "download_url"),
                                        TextOf(*result, "force_update"), TextOf(*result, "tiptxt"),
                                        TextOf(*result, "last_client_version")};
  }
  return data;
}

}  // namespace pellmire
