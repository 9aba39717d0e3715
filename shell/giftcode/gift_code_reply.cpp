#include "shell/giftcode/gift_code_reply.h"

#include <nlohmann/json.hpp>

namespace pellmire {

namespace {

using Json = nlohmann::json;

std::optional<Json> ObjectOf(std::string_view body) {
  Json root = Json::parse(body.begin(), body.end(), nullptr, false);
  if (root.is_discarded() || !root.is_object()) return std::nullopt;
  return root;
}

// Each reader leaves its field as it was when the key is missing and says
// false when the key is there with another type. A JSON null counts as missing.
bool ReadText(const Json& object, const char* key, std::string& out) {
  const auto it = object.find(key);
  if (it == object.end() || it->is_null()) return true;
  if (!it->is_string()) return false;
  out = it->get<std::string>();
  return true;
}

// Whole numbers only: 1.5 or "50" is not an amount. A number past the
// 64-bit range is read by the JSON reader as a float, so it fails here too.
bool ReadInteger(const Json& object, const char* key, std::int64_t& out) {
  const auto it = object.find(key);
  if (it == object.end() || it->is_null()) return true;
  if (it->is_number_unsigned()) {
    const auto value = it->get<std::uint64_t>();
    out = value > static_cast<std::uint64_t>(INT64_MAX) ? INT64_MAX
                                                        : static_cast<std::int64_t>(value);
    return true;
  }
  if (!it->is_number_integer()) return false;
  out = it->get<std::int64_t>();
  return true;
}

bool ReadContent(const Json& item, GCResponseContent& out) {
  return item.is_object() && ReadText(item, "name", out.name) &&
         ReadInteger(item, "number", out.number);
}

}  // namespace

std::optional<GCResponseData> ParseGCResponseData(std::string_view body) {
  const std::optional<Json> root = ObjectOf(body);
  if (!root) return std::nullopt;
  // A service that signals a failure in a 200 reply has not granted anything.
  if (root->contains("error")) return std::nullopt;
  GCResponseData data;
  if (!ReadText(*root, "activity_id", data.activity_id) ||
      !ReadText(*root, "nonce_str", data.nonce_str) ||
      !ReadInteger(*root, "timestamp", data.timestamp) || !ReadText(*root, "sign", data.sign) ||
      !ReadText(*root, "c_sign", data.c_sign)) {
    return std::nullopt;
  }
  if (const auto it = root->find("content"); it != root->end() && !it->is_null()) {
    GCResponseContent content;
    if (!ReadContent(*it, content)) return std::nullopt;
    data.content = std::move(content);
  }
  if (const auto it = root->find("content_obj"); it != root->end() && !it->is_null()) {
    if (!it->is_array()) return std::nullopt;
    for (const Json& item : *it) {
      GCResponseContent content;
      if (!ReadContent(item, content)) return std::nullopt;
      data.content_obj.push_back(std::move(content));
    }
  }
  if (const auto it = root->find("success"); it != root->end() && !it->is_null()) {
    if (!it->is_boolean()) return std::nullopt;
    data.success = it->get<bool>();
    if (!*data.success) return std::nullopt;
  }
  return data;
}

std::optional<GCErrorData> ParseGCErrorData(std::string_view body) {
  const std::optional<Json> root = ObjectOf(body);
  if (!root) return std::nullopt;
  GCErrorData data;
  if (!ReadText(*root, "error", data.error) || !ReadText(*root, "message", data.message)) {
    return std::nullopt;
  }
  if (const auto it = root->find("info"); it != root->end() && !it->is_null()) {
    if (!it->is_object() || !ReadText(*it, "dev_message", data.info.dev_message) ||
        !ReadText(*it, "hint", data.info.hint)) {
      return std::nullopt;
    }
  }
  if (data.message.empty()) return std::nullopt;
  return data;
}

std::optional<ActivityKeyData> ParseActivityKeyData(std::string_view body) {
  const std::optional<Json> root = ObjectOf(body);
  if (!root) return std::nullopt;
  ActivityKeyData data;
  if (!root->contains("code") || !ReadText(*root, "code", data.code) ||
      !ReadText(*root, "msg", data.msg)) {
    return std::nullopt;
  }
  if (!root->at("code").is_string()) return std::nullopt;
  return data;
}

}  // namespace pellmire
