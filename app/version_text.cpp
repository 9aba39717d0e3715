/*
 * Joins the version to one bracketed ending, the channel or why there is none, so missing or
 * unreadable settings still give a printable line.
 */
#include "app/version_text.h"

#include "app/build_config.h"
#include "shell/startup/e_channel_type.h"

#ifndef PELLMIRE_VERSION
// Stands in when the build defines no version, so the text starts "pellmire dev".
#define PELLMIRE_VERSION "dev"
#endif

namespace pellmire {

std::string VersionText() {
  const std::string version = std::string("pellmire ") + PELLMIRE_VERSION;
  const std::filesystem::path file = FindBuildConfig();
  if (file.empty()) return version + " (no build settings found)";
  BuildConfig config;
  std::string error;
  // On failure the loader's message takes the channel's place, and config is not read.
  if (!LoadBuildConfig(file, config, error)) return version + " (" + error + ")";
  return version + " (channel " + std::string(ChannelName(config.shell.channel)) + ")";
}

}  // namespace pellmire
