#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace pellmire {

// The reply records of the two gift-code services, read from JSON by field
// name. Every field may be missing from a reply; a field that is there must
// have its type.

// One reward item of a TapTap reply.
struct GCResponseContent {
  std::string name;
  // The amount as the service wrote it; the credit takes only 1 ... 999999999.
  std::int64_t number = 0;
};

// TapTap's reply to a code it accepted (status 200).
struct GCResponseData {
  std::string activity_id;
  std::string nonce_str;
  std::int64_t timestamp = 0;
  std::optional<GCResponseContent> content;
  // Every reward item; the game credits these.
  std::vector<GCResponseContent> content_obj;
  // The service's signatures, which the game does not check.
  std::string sign;
  std::string c_sign;
  std::optional<std::int64_t> error;
  std::optional<bool> success;
};

struct GCErrorInfo {
  std::string dev_message;
  std::string hint;
};

// TapTap's reply to a code it refused (any other status).
struct GCErrorData {
  std::string error;
  std::string message;  // fit to show the player
  GCErrorInfo info;
};

// The HYKB store's reply: `code` "100" is a success.
struct ActivityKeyData {
  std::string code;
  std::string msg;
};

}  // namespace pellmire
