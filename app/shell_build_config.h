#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "shell/gamelist/e_game_type.h"
#include "shell/startup/e_channel_type.h"
#include "shell/startup/shell_settings.h"

namespace pellmire {

// The app shell's part of the build file, section "shell": the channel as
// the build sets it, the package id, the version label and number, which
// game this is, diagnostic logging, the promoted games, how the start-up
// scene leads into the game, and the documents' and pages' addresses.
struct ShellBuildConfig {
  EChannelType channel = EChannelType::None;
  std::string identifier = "com.lumogame.pellmire";
  std::string showVersion = "1.0.0";
  int curVersion = 1;
  EGameType gameType = EGameType::Pellmire;
  bool isDebug = false;
  std::vector<EGameType> adGameList;
  StartupLead lead = StartupLead::Logo;
  double logoDurTime = 2;
  double splashSeconds = 3;
  ShellLinks links;

  // Copies the build's values into the settings the start-up scene reads.
  void ApplyTo(ShellSettings& settings) const;
};

// Reads one key of the "shell" section; the problem, empty when it read.
std::string ReadShellKey(ShellBuildConfig& shell, const std::string& key,
                         const nlohmann::json& value);

}  // namespace pellmire
