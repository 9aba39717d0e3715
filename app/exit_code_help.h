#pragma once

#include <string>

namespace pellmire {

// The exit codes as --help lists them below the options, one a line.
std::string ExitCodesHelp();

}  // namespace pellmire
