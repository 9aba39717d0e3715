/*
 * Checks the JSON values of the shell settings and stores them in a ShellBuild. ReadShellKey takes
 * one key at a time, tests the value's type and range before converting it, and answers with a
 * problem text, or an empty one on success. CheckShellBuild then looks at settings that are each
 * valid but do not work together. Games and link addresses are matched by name against the tables
 * at the top.
 */
#include "app/shell_build_config.h"

#include <cmath>
#include <optional>
#include <string_view>

#include "shell/store/update_check.h"

namespace pellmire {

namespace {

// Pairs a key with a pointer to the member it fills, so ReadLinks can serve all the addresses with
// one loop and a new address needs only a row in the table.
struct LinkField {
  std::string_view name;
  std::string ShellLinks::*address;
};
constexpr LinkField kLinks[] = {
    {"privacyChinese", &ShellLinks::privacyChinese},
    {"privacyInternational", &ShellLinks::privacyInternational},
    {"userAgreement", &ShellLinks::userAgreement},
    {"qqGroup", &ShellLinks::qqGroup},
    {"bilibili", &ShellLinks::bilibili},
    {"xiaohongshu", &ShellLinks::xiaohongshu},
    {"developerHykb", &ShellLinks::developerHykb},
    {"developerGooglePlay", &ShellLinks::developerGooglePlay},
    {"developerTapTap", &ShellLinks::developerTapTap},
};

// Only games listed here can be named in the settings; a new enumerator needs an entry too, or
// GameFromName refuses its name.
constexpr EGameType kGames[] = {
    EGameType::None,        EGameType::Pellmire,      EGameType::LanternCrossing,
    EGameType::TinyOrchard, EGameType::DeepSeaSorter, EGameType::StackBakery};

std::optional<EGameType> GameFromName(const nlohmann::json& value) {
  if (!value.is_string()) return std::nullopt;
  for (const EGameType game : kGames) {
    if (GameTypeName(game) == value.get<std::string>()) return game;
  }
  return std::nullopt;
}

// The type test comes first because get<double>() throws on a value that is not a number. Both
// ends are allowed: 0 and 600 pass, 600.5 does not.
bool IsSeconds(const nlohmann::json& value) {
  return value.is_number() && std::isfinite(value.get<double>()) && value.get<double>() >= 0 &&
         value.get<double>() <= 600;
}

// A problem starts with a dot and the key, as in ".qqGroup must be a text", so that it reads on
// from the name of the section. Addresses read before the faulty one stay set.
std::string ReadLinks(ShellLinks& links, const nlohmann::json& value) {
  if (!value.is_object()) return "must be an object of addresses";
  for (const auto& [key, address] : value.items()) {
    bool known = false;
    for (const LinkField& field : kLinks) {
      if (key != field.name) continue;
      if (!address.is_string()) return "." + key + " must be a text";
      links.*field.address = address.get<std::string>();
      known = true;
    }
    if (!known) return "." + key + " is not an address of the shell";
  }
  return {};
}

}  // namespace

// The problem texts have no subject, so the caller can put the key's name in front. A refused
// single value leaves its setting as it was; a list or the links may be left partly read.
std::string ReadShellKey(ShellBuild& shell, const std::string& key, const nlohmann::json& value) {
  if (key == "channel") {
    const auto channel =
        value.is_string() ? ChannelFromSetting(value.get<std::string>()) : std::nullopt;
    if (!channel) return "must name a channel (GooglePlay, AppleStore, HYKB, ..., None)";
    shell.channel = *channel;
  } else if (key == "screenshotPrefix") {
    if (!value.is_string()) return "must be a text";
    shell.screenshotPrefix = value.get<std::string>();
  } else if (key == "identifier" || key == "showVersion") {
    if (!value.is_string() || value.get<std::string>().empty()) return "must be a text";
    (key == "identifier" ? shell.identifier : shell.showVersion) = value.get<std::string>();
  } else if (key == "curVersion") {
    // The range is tested as long long, before the conversion to int: 2147483648 is refused
    // instead of being cut down to a wrong version.
    if (!value.is_number_integer() || value.get<long long>() < 0 ||
        value.get<long long>() > 2147483647) {
      return "must be a whole number from 0";
    }
    shell.curVersion = value.get<int>();
  } else if (key == "gameType") {
    const auto game = GameFromName(value);
    if (!game) return "must name one of the studio's games";
    shell.gameType = *game;
  } else if (key == "isDebug") {
    if (!value.is_boolean()) return "must be true or false";
    shell.isDebug = value.get<bool>();
  } else if (key == "adGameList") {
    if (!value.is_array()) return "must be a list of the studio's games";
    // The list given replaces the one already there, and an empty array leaves no games.
    shell.adGameList.clear();
    for (const nlohmann::json& item : value) {
      const auto game = GameFromName(item);
      if (!game) return "must be a list of the studio's games";
      shell.adGameList.push_back(*game);
    }
  } else if (key == "lead") {
    // A value that is not a text matches none of the three words and so gets the same message as
    // an unknown word.
    const std::string lead = value.is_string() ? value.get<std::string>() : "";
    if (lead == "logo") {
      shell.lead = StartupLead::Logo;
    } else if (lead == "splash") {
      shell.lead = StartupLead::Splash;
    } else if (lead == "launcher") {
      shell.lead = StartupLead::Launcher;
    } else {
      return "must be logo, splash or launcher";
    }
  } else if (key == "logoDurTime" || key == "splashSeconds") {
    if (!IsSeconds(value)) return "must be seconds from 0 to 600";
    (key == "logoDurTime" ? shell.logoDurTime : shell.splashSeconds) = value.get<double>();
  } else if (key == "links") {
    return ReadLinks(shell.links, value);
  } else {
    return "is not a shell setting";
  }
  return {};
}

// This needs both the lead and the channel, so it cannot run while keys are still being read:
// either may come first.
std::string CheckShellBuild(const ShellBuild& shell) {
  // The launcher's cover stays over the game until the store's update check
  // lifts it, and on these channels no check runs: the player would never
  // get past the logo.
  if (shell.lead == StartupLead::Launcher && !RunsUpdateCheck(shell.channel)) {
    return "\"shell.lead\" launcher cannot go with \"shell.channel\" " +
           std::string(ChannelName(shell.channel)) +
           ": the launcher's cover stays until the store's update check lifts it, and no update "
           "check runs on GooglePlay or AppleStore (use logo or splash)";
  }
  return {};
}

}  // namespace pellmire
