#pragma once

#include <string>
#include <string_view>

namespace pellmire {

// The message of an HYKB gift reply's code, matched exactly; empty for a code
// the table does not know. "112" shows the code itself.
std::string KeyCodeTip(std::string_view code);

}  // namespace pellmire
