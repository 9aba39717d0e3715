#pragma once

#include <filesystem>
#include <string>

#include "app/shell_build_config.h"
#include "shell/ads/sdk_build_settings.h"
#include "shell/ads/sdk_data_v2.h"
#include "shell/giftcode/gift_code_settings.h"

namespace pellmire {

// The build's settings: which SDKs it uses ("sdk"), their ids ("sdkData"),
// the app shell's ("shell"), the store services' ("store") and the gift-code
// services' ("giftCode"), from assets/config/build.json or the file given by
// --config FILE.
struct BuildConfig {
  SdkBuildSettings sdk;
  SDKDataV2 sdkData;
  ShellBuild shell;
  GiftCodeSettings giftCode;
  // "store": the update check's address, signing and the services' authority.
  struct Store {
    std::string checkUpdateUrl;
    std::string hykbSignSecret;
    std::string hykbSignDecoration;
    std::string caFile;
  } store;
};

// assets/config/build.json beside the program, in its installed share
// folder, under $PELLMIRE_ASSET_DIR or in the source tree; empty when none is there.
std::filesystem::path FindBuildConfig();

// Reads a build file. Every key must be known and of its type, so that a
// misspelt flag is refused rather than left off; false with the reason (the
// file and the key, never a value: ids may be secret) in error.
bool LoadBuildConfig(const std::filesystem::path& file, BuildConfig& config, std::string& error);

}  // namespace pellmire
