/*
 * Finds the build settings file and reads its JSON into a BuildConfig. LoadBuildConfig hands the
 * known top-level sections to ReadSection, which passes their keys one by one to that section's
 * reader. A reader stores the value and returns an empty string, or returns the end of an error
 * sentence, and the first error stops the load. The values gather in a local BuildConfig, which
 * replaces the caller's after the last check, so a failed load leaves the caller's settings as
 * they were.
 */
#include "app/build_config.h"

#include "app/gift_code_build_settings.h"
#include "app/input_file.h"

#include <cstdint>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

namespace pellmire {

namespace fs = std::filesystem;

namespace {

// Pairs a key of the "sdk" section with the bool it sets, through a pointer to member. ReadSdk
// walks the table, so a further flag needs a row here and no new branch.
struct FlagField {
  std::string_view name;
  bool SdkBuildSettings::*flag;
};
constexpr FlagField kFlags[] = {
    {"useThanks", &SdkBuildSettings::useThanks}, {"TopOn", &SdkBuildSettings::TopOn},
    {"HYKB", &SdkBuildSettings::HYKB},           {"Game4399", &SdkBuildSettings::Game4399},
    {"TapTap", &SdkBuildSettings::TapTap},       {"Admob", &SdkBuildSettings::Admob},
    {"tapAdn", &SdkBuildSettings::tapAdn},       {"tapFcm", &SdkBuildSettings::tapFcm},
    {"AdmobTest", &SdkBuildSettings::AdmobTest}, {"Umeng", &SdkBuildSettings::Umeng},
    {"noSDK", &SdkBuildSettings::noSDK},
};

struct TextField {
  std::string_view name;
  std::string SDKDataV2::*text;
};
// Keys are compared exactly, case included: renaming an entry makes files that use the former name
// fail to load.
constexpr TextField kTexts[] = {
    {"appName", &SDKDataV2::appName},
    {"umAndroidKey", &SDKDataV2::umAndroidKey},
    {"umIOSKey", &SDKDataV2::umIOSKey},
    {"hykbGameId", &SDKDataV2::hykbGameId},
    {"game4399Id", &SDKDataV2::game4399Id},
    {"tapClientId", &SDKDataV2::tapClientId},
    {"tapClientToken", &SDKDataV2::tapClientToken},
    {"tapServerUrl", &SDKDataV2::tapServerUrl},
    {"topOnAndroidAppId", &SDKDataV2::topOnAndroidAppId},
    {"topOnAndroidAppKey", &SDKDataV2::topOnAndroidAppKey},
    {"topOnAndroidInterPlacementId", &SDKDataV2::topOnAndroidInterPlacementId},
    {"topOnAndroidRewardVideoPlacementId", &SDKDataV2::topOnAndroidRewardVideoPlacementId},
    {"topOnIOSAppId", &SDKDataV2::topOnIOSAppId},
    {"topOnIOSAppKey", &SDKDataV2::topOnIOSAppKey},
    {"topOnIOSInterPlacementId", &SDKDataV2::topOnIOSInterPlacementId},
    {"topOnIOSRewardVideoPlacementId", &SDKDataV2::topOnIOSRewardVideoPlacementId},
    {"admobAndroidAppID", &SDKDataV2::admobAndroidAppID},
    {"admobAndroidBannerID", &SDKDataV2::admobAndroidBannerID},
    {"admobAndroidInterstitialID", &SDKDataV2::admobAndroidInterstitialID},
    {"admobAndroidRewardVideoID", &SDKDataV2::admobAndroidRewardVideoID},
    {"admobAndroidNatieID", &SDKDataV2::admobAndroidNatieID},
    {"admobIOSAppID", &SDKDataV2::admobIOSAppID},
    {"admobIOSBannerID", &SDKDataV2::admobIOSBannerID},
    {"admobIOSInterstitialID", &SDKDataV2::admobIOSInterstitialID},
    {"admobIOSRewardVideoID", &SDKDataV2::admobIOSRewardVideoID},
    {"admobIOSNatieID", &SDKDataV2::admobIOSNatieID},
    {"tapAdnMediaKey", &SDKDataV2::tapAdnMediaKey},
};

struct NumberField {
  std::string_view name;
  int SDKDataV2::*number;
};
constexpr NumberField kNumbers[] = {
    {"appOri", &SDKDataV2::appOri},
    {"tapAdnMediaId", &SDKDataV2::tapAdnMediaId},
    {"tapAdnRewardId", &SDKDataV2::tapAdnRewardId},
    {"tapAdnSplashId", &SDKDataV2::tapAdnSplashId},
    {"tapAdnInterId", &SDKDataV2::tapAdnInterId},
};

// The type test comes first because get<long long> throws on a text. 5.0 is refused since it
// parses as a float, and 3000000000 because it is above INT32_MAX.
bool IsInt(const nlohmann::json& value) {
  return value.is_number_integer() && value.get<long long>() >= INT32_MIN &&
         value.get<long long>() <= INT32_MAX;
}

// Reads one section's keys with the reader that knows them; the first
// unknown key or wrong type is the error.
template <class Read>
bool ReadSection(const nlohmann::json& section, std::string_view sectionName, Read read,
                 std::string& error) {
  // items() would also walk an array, with indexes as keys, and would find nothing in a null,
  // which would then pass as an empty section.
  if (!section.is_object()) {
    error = "\"" + std::string(sectionName) + "\" must be an object";
    return false;
  }
  for (const auto& [key, value] : section.items()) {
    // The reader returns just the end of the sentence; with "TopOn": 1 the whole reads:
    // "sdk.TopOn" must be true or false.
    const std::string problem = read(key, value);
    if (!problem.empty()) {
      error = "\"" + std::string(sectionName) + "." + key + "\" " + problem;
      return false;
    }
  }
  return true;
}

std::string ReadSdk(SdkBuildSettings& sdk, const std::string& key, const nlohmann::json& value) {
  // The count is handled apart from the table because it has its own type and range: 0 is
  // accepted, -1 is not.
  if (key == "thankShowAdCount") {
    if (!IsInt(value) || value.get<int>() < 0) return "must be a whole number from 0";
    sdk.thankShowAdCount = value.get<int>();
    return {};
  }
  for (const FlagField& field : kFlags) {
    if (key != field.name) continue;
    if (!value.is_boolean()) return "must be true or false";
    sdk.*field.flag = value.get<bool>();
    return {};
  }
  // Reached when no name matched, so a mistyped key stops the load instead of being ignored.
  return "is not a build setting";
}

std::string ReadSdkData(SDKDataV2& data, const std::string& key, const nlohmann::json& value) {
  for (const TextField& field : kTexts) {
    if (key != field.name) continue;
    // Checked before get<std::string>, which would throw on another type. An empty text is
    // accepted.
    if (!value.is_string()) return "must be a text";
    data.*field.text = value.get<std::string>();
    return {};
  }
  for (const NumberField& field : kNumbers) {
    if (key != field.name) continue;
    if (!IsInt(value)) return "must be a whole number";
    data.*field.number = value.get<int>();
    return {};
  }
  return "is not an SDK id";
}

std::string ReadStore(BuildConfig::Store& store, const std::string& key,
                      const nlohmann::json& value) {
  // Runs parallel to names below: entry i of one belongs to entry i of the other. The loop is
  // bounded by names, so a name added without its member would read past the end of this array.
  std::string BuildConfig::Store::*const texts[] = {
      &BuildConfig::Store::checkUpdateUrl, &BuildConfig::Store::hykbSignSecret,
      &BuildConfig::Store::hykbSignDecoration, &BuildConfig::Store::caFile};
  const char* const names[] = {"checkUpdateUrl", "hykbSignSecret", "hykbSignDecoration", "caFile"};
  for (std::size_t i = 0; i < std::size(names); ++i) {
    if (key != names[i]) continue;
    if (!value.is_string()) return "must be a text";
    store.*texts[i] = value.get<std::string>();
    return {};
  }
  return "is not a store setting";
}

}  // namespace

// Tries the places in the order they are added and returns the first regular file, or an empty
// path when there is none. Contents are not looked at here, so a malformed file found early is not
// passed over for a later one.
fs::path FindBuildConfig() {
  std::vector<fs::path> candidates;
  // An empty variable counts as unset; otherwise the candidate would be config/build.json relative
  // to the working directory.
  if (const char* assets = std::getenv("PELLMIRE_ASSET_DIR"); assets != nullptr && *assets) {
    candidates.push_back(fs::path(assets) / "config" / "build.json");
  }
  std::error_code error;
  // Where this link cannot be read, both places beside the program are left out. For
  // /opt/game/bin/app they are /opt/game/bin/assets/config/build.json and
  // /opt/game/share/pellmire/config/build.json.
  if (const fs::path exe = fs::read_symlink("/proc/self/exe", error); !error) {
    candidates.push_back(exe.parent_path() / "assets" / "config" / "build.json");
    candidates.push_back(exe.parent_path().parent_path() / "share" / "pellmire" / "config" /
                         "build.json");
  }
#ifdef PELLMIRE_SOURCE_DIR
  candidates.push_back(fs::path(PELLMIRE_SOURCE_DIR) / "assets" / "config" / "build.json");
#endif
  for (const fs::path& file : candidates) {
    // The overload with an error code does not throw, so a place that cannot be examined counts as
    // no match.
    if (fs::is_regular_file(file, error)) return file;
  }
  return {};
}

bool LoadBuildConfig(const fs::path& file, BuildConfig& config, std::string& error) {
  std::string why;
  const std::optional<std::string> text = ReadInputFile(file, kMostConfigBytes, why);
  if (!text) {
    error = "cannot read the build settings " + file.string() + ": " + why;
    return false;
  }
  // With exceptions turned off, malformed text comes back as a discarded value. Valid JSON of
  // another kind, such as a list, is refused by the same test.
  const nlohmann::json root = nlohmann::json::parse(*text, nullptr, false);
  if (root.is_discarded() || !root.is_object()) {
    error = "the build settings " + file.string() + " are not a JSON object";
    return false;
  }
  // Sections and keys absent from the file keep the values a fresh BuildConfig has, not those in
  // the caller's config.
  BuildConfig read;
  std::string problem;
  // nlohmann::json keeps an object's keys sorted, so of two bad sections the alphabetically first
  // is reported, whatever their order in the file.
  for (const auto& [key, value] : root.items()) {
    // Stays false for an unknown section, which so shares the error return below.
    bool ok = false;
    if (key == "sdk") {
      ok = ReadSection(
          value, key,
          [&read](const std::string& name, const nlohmann::json& v) {
            return ReadSdk(read.sdk, name, v);
          },
          problem);
    } else if (key == "sdkData") {
      ok = ReadSection(
          value, key,
          [&read](const std::string& name, const nlohmann::json& v) {
            return ReadSdkData(read.sdkData, name, v);
          },
          problem);
    } else if (key == "shell") {
      ok = ReadSection(
          value, key,
          [&read](const std::string& name, const nlohmann::json& v) {
            return ReadShellKey(read.shell, name, v);
          },
          problem);
    } else if (key == "store") {
      ok = ReadSection(
          value, key,
          [&read](const std::string& name, const nlohmann::json& v) {
            return ReadStore(read.store, name, v);
          },
          problem);
    } else if (key == "giftCode") {
      ok = ReadSection(
          value, key,
          [&read](const std::string& name, const nlohmann::json& v) {
            return ReadGiftCodeSetting(read.giftCode, name, v);
          },
          problem);
    } else {
      problem = "\"" + key +
                "\" is not a section (expected \"sdk\", \"sdkData\", \"shell\", \"store\" and "
                "\"giftCode\")";
    }
    if (!ok) {
      error = "the build settings " + file.string() + ": " + problem;
      return false;
    }
  }
  // Done after the loop because it needs the shell settings complete; it also runs when the file
  // has no "shell" section.
  if (const std::string mismatch = CheckShellBuild(read.shell); !mismatch.empty()) {
    error = "the build settings " + file.string() + ": " + mismatch;
    return false;
  }
  config = std::move(read);
  return true;
}

}  // namespace pellmire
