#pragma once

#include <optional>
#include <string_view>

#include "shell/giftcode/gift_code_records.h"

namespace pellmire {

// The replies read strictly: a body that is not a JSON object, or a known
// field of the wrong type, reads as nothing, so that a broken or foreign
// reply is a failure and never a half-read reward.

// A reply of status 200. A reply that carries an `error` field or says
// `success` false is a refusal dressed as a success: it reads as nothing too.
std::optional<GCResponseData> ParseGCResponseData(std::string_view body);
// A refusal's body; nothing when it has no `message` to show.
std::optional<GCErrorData> ParseGCErrorData(std::string_view body);
// An HYKB reply; nothing without a text `code`.
std::optional<ActivityKeyData> ParseActivityKeyData(std::string_view body);

}  // namespace pellmire
