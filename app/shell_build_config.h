#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "shell/startup/shell_settings.h"

namespace pellmire {

// Reads one key of the build file's "shell" section (the channel as the
// build sets it, the package id, the version label and number, which game
// this is, diagnostic logging, the promoted games, how the start-up scene
// leads into the game, the documents' and pages' addresses and the
// screenshots' prefix); the problem, empty when it read.
std::string ReadShellKey(ShellBuild& shell, const std::string& key, const nlohmann::json& value);

// The rules between the shell's keys, once the section is read; the
// problem, empty when the settings go together.
std::string CheckShellBuild(const ShellBuild& shell);

}  // namespace pellmire
