// The build settings' ids, keys and addresses never reach the log, debug
// lines included: a whole `pellmire --debug` run with every service on is
// searched for every value the settings hold.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "tests/support/child_process.h"
#include "tests/support/temp_dir.h"
#include "tests/support/test_https_server.h"

namespace {

namespace fs = std::filesystem;
using testing_support::kUpdateRoute;

// Build settings with a value of its own in every field, so that any of them
// is found in a log by its text.
nlohmann::json EveryValueSet(const testing_support::TestHttpsServer& server) {
  const char* const texts[] = {"appName",
                               "umAndroidKey",
                               "umIOSKey",
                               "hykbGameId",
                               "game4399Id",
                               "tapClientId",
                               "tapClientToken",
                               "tapServerUrl",
                               "topOnAndroidAppId",
                               "topOnAndroidAppKey",
                               "topOnAndroidInterPlacementId",
                               "topOnAndroidRewardVideoPlacementId",
                               "topOnIOSAppId",
                               "topOnIOSAppKey",
                               "topOnIOSInterPlacementId",
                               "topOnIOSRewardVideoPlacementId",
                               "admobAndroidAppID",
                               "admobAndroidBannerID",
                               "admobAndroidInterstitialID",
                               "admobAndroidRewardVideoID",
                               "admobAndroidNatieID",
                               "admobIOSAppID",
                               "admobIOSBannerID",
                               "admobIOSInterstitialID",
                               "admobIOSRewardVideoID",
                               "admobIOSNatieID",
                               "tapAdnMediaKey"};
  const char* const numbers[] = {"tapAdnMediaId", "tapAdnRewardId", "tapAdnSplashId",
                                 "tapAdnInterId"};
  nlohmann::json settings;
  int n = 0;
  for (const char* field : texts)
    settings["sdkData"][field] = "Qz" + std::to_string(100 + n++) + field;
  for (const char* field : numbers)
    settings["sdkData"][field] = 7340100 + n++;
  settings["sdkData"]["appOri"] = 1;
  settings["store"] = {{"checkUpdateUrl", server.Url(kUpdateRoute)},
                       {"hykbSignSecret", "QzSignSecret"},
                       {"hykbSignDecoration", "QzSignDecoration"},
                       {"caFile", server.CaFile()}};
  settings["giftCode"] = {{"giftUrl", server.Url("/QzGiftRoute")},
                          {"nonceStr", "QzNonceString"},
                          {"activityKeyUrl", server.Url("/QzActivityRoute")},
                          {"hykbGiftSecret", "QzGiftSecret"},
                          {"hykbTokenDecoration", "QzTokenDecoration"}};
  settings["shell"] = {{"identifier", "com.example.qzidentifier"}};
  return settings;
}

// Every text of four characters or more and every number of three digits or
// more in the settings (flags and small counts read as any other word or
// number would).
void CollectValues(const nlohmann::json& node, std::vector<std::string>& values) {
  if (node.is_object() || node.is_array()) {
    for (const auto& child : node)
      CollectValues(child, values);
  } else if (node.is_string() && node.get<std::string>().size() >= 4) {
    values.push_back(node.get<std::string>());
  } else if (node.is_number_integer() && std::abs(node.get<long long>()) >= 100) {
    values.push_back(std::to_string(node.get<long long>()));
  }
}

TEST(DebugLog, ARunWithEveryServiceOnLogsNoValueOfTheBuildSettings) {
  testing_support::TestHttpsServer server;
  server.SetSigning("QzSignSecret", "QzSignDecoration");
  const testing_support::TempDir dir;
  nlohmann::json settings = EveryValueSet(server);
  std::vector<std::string> values;
  CollectValues(settings, values);
  ASSERT_GT(values.size(), 40u);

  // Every service on; then the ad network alone, which plays the stand-in
  // network's videos (so that the rewarded video's lines are logged).
  const char* const flags[] = {"useThanks", "TopOn",  "HYKB",   "Game4399",  "TapTap",
                               "Admob",     "tapAdn", "tapFcm", "AdmobTest", "Umeng"};
  struct Run {
    const char* name;
    bool everyService;
  };
  const Run runs[] = {{"every service", true}, {"the ad network", false}};
  std::string everyLog;
  for (const Run& run : runs) {
    for (const char* flag : flags)
      settings["sdk"][flag] = run.everyService || std::string(flag) == "TopOn";
    settings["sdk"]["noSDK"] = false;
    const fs::path config = dir / (std::string(run.name) + ".json");
    testing_support::WriteFileBytes(config, settings.dump(2));
    const fs::path log = dir / (std::string(run.name) + ".log");
    const pid_t child = testing_support::StartChild(
        PELLMIRE_PROGRAM,
        {"--headless", "--debug", "--quiet", "--autoplay", "--sim-seconds", "200", "--config",
         config.string(), "--data-dir", (dir / run.name).string()},
        {.outputFile = log});
    EXPECT_EQ(testing_support::WaitForChild(child), 0) << run.name;
    const std::string text = testing_support::ReadFileBytes(log);
    for (const std::string& value : values)
      EXPECT_THAT(text, ::testing::Not(::testing::HasSubstr(value))) << run.name;
    everyLog += text;
  }
  // The lines that once carried ids were logged, masked.
  EXPECT_THAT(everyLog, ::testing::HasSubstr("rewarded video"));
  EXPECT_THAT(everyLog, ::testing::HasSubstr("http: POST"));
  EXPECT_FALSE(server.Requests(kUpdateRoute).empty()) << "the update check ran";
}

}  // namespace
