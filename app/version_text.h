#pragma once

#include <string>

namespace pellmire {

// What --version prints: the program's version and the channel of the build
// settings it finds beside itself ("pellmire 0.1.0 (channel None)"), so that a
// player's report names the build they run.
std::string VersionText();

}  // namespace pellmire
