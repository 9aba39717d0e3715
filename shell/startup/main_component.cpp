// Main's code (a file named main.cpp would be taken for a program's entry point by the build).
#include "shell/startup/main.h"

#include <spdlog/spdlog.h>

#include <chrono>
#include <random>
#include <sstream>

#include "engine/core/context.h"
#include "engine/core/local_clock.h"
#include "engine/core/log.h"
#include "engine/device/outside_actions.h"
#include "engine/device/platform_bridge.h"
#include "engine/device/screen_awake.h"
#include "engine/graphics/frame_limiter.h"
#include "shell/gamelist/studio_games.h"
#include "shell/privacy/sdk_manager.h"
#include "shell/startup/local_millis.h"
#include "shell/startup/shell_keys.h"

namespace pellmire {

namespace {

// One device serves the whole program; it is opened at the first draw and kept.
std::random_device& DeviceRandom() {
  static std::random_device device;
  return device;
}

}  // namespace

// Copies the build's settings, then lets GetChannel replace the build's channel with the phone's
// own. The start-up scene passes channelType to the ad settings right after adding this component,
// so the channel is settled here and not in Start.
void Main::Awake() {
  SetInstance(this);
  const ShellSettings& settings = ShellSettings::Of(Ctx());
  isDebug = settings.isDebug;
  showVersion = settings.showVersion;
  identifier = settings.identifier;
  curVersion = settings.curVersion;
  gameType = settings.gameType;
  channelType = settings.channel;
  adGameList = settings.adGameList;
  links = settings.links;

  engine::SetDebugLogging(isDebug);
  Ctx().GetService<engine::TargetFrameRate>().framesPerSecond = kTargetFrameRate;
  // Must be set before GetChannel, which builds showVersion from it.
  startShowVersion = showVersion;
  GetChannel();
  Ctx().DontDestroyOnLoad(GetNode());
}

// Order matters here: the game list depends on the channel found in Awake, and the consent gate
// comes after the list.
void Main::Start() {
  InitUtid();
  // Every start of the app counts as a launch.
  SetEnterGameNumber();
  engine::ScreenAwake::Of(Ctx()).Keep();
  InitLumoGameData();
  // Comes last because the consent dialog asks for CurGameName, which is empty until the list has
  // this game's row.
  SDKManager::Instance().InitSDKManager();
}

// Undoes the Keep made in Start.
void Main::OnApplicationQuit() {
  engine::ScreenAwake::Of(Ctx()).Restore();
}

// Returns the app class's raw text, even when it maps to None, and an empty string where there is
// no app class.
std::string Main::GetChannel() {
  engine::PlatformBridge& bridge = engine::Platform::Of(Ctx()).Bridge();
  if (bridge.HasAppClass()) {
    const std::string reported = bridge.CallStatic(AppClass(), "GetChannel", {});
    channelType = ChannelFromReport(reported);
    // The number is the enumerator's position, so reordering EChannelType changes the label: with
    // start label "1.0.0", TapTap (6) gives "1.0.0_6" and an unknown report, None (12), gives
    // "1.0.0_12".
    showVersion = startShowVersion + "_" + std::to_string(static_cast<int>(channelType));
    return reported;
  }
  // channelType keeps the build's value here; only the label is rebuilt.
  showVersion = startShowVersion + "_" + std::string(ChannelName(channelType).substr(0, 1));
  return {};
}

// Either source can be replaced on its own; an unset function falls back to the local clock or the
// device's draw.
std::string Main::MakeUtid() {
  const std::int64_t millis = localMillisSince1970 ? localMillisSince1970() : LocalMillisNow(Ctx());
  // The draw is the device's own, not the game's seeded one: the same seed
  // must play the same game with or without a new id, and two players
  // must not share an id because they share a seed.
  const int draw =
      utidDraw ? utidDraw() : std::uniform_int_distribution<int>(0, 999)(DeviceRandom());
  // The parts are joined as text, not added, and the draw is not padded: 1700000000000 with 7
  // gives "17000000000007", with 123 "1700000000000123".
  return std::to_string(millis) + std::to_string(draw);
}

// An empty saved id counts as no id, so a new one is made and saved; otherwise the saved one is
// kept.
void Main::InitUtid() {
  utid = Ctx().Prefs().GetString(shell_keys::kUserTimeId);
  utidMade = utid.empty();
  if (utidMade) ResetUtid();
}

// Replaces the id in memory and in the saved values, whether or not one was there.
void Main::ResetUtid() {
  utid = MakeUtid();
  Ctx().Prefs().SetString(shell_keys::kUserTimeId, utid);
}

// A missing count reads as 0, so the first launch is number 1. Each call adds one, so it belongs
// in Start alone.
void Main::SetEnterGameNumber() {
  enterGameNumber = Ctx().Prefs().GetInt(shell_keys::kEnterGameNumber, 0) + 1;
  Ctx().Prefs().SetInt(shell_keys::kEnterGameNumber, enterGameNumber);
}

// Ten strings stand in a row before the type, so two swapped arguments still compile. kbUrl goes
// to android_3839_URL, the page OpenGameOnMarket opens for HYKB.
LumoGameData Main::CreateLumoGameData(std::string nameCN, std::string introduceCN,
                                      std::string nameEN, std::string introduceEN,
                                      std::string appleId, std::string androidUrl,
                                      std::string tapUrl, std::string coolApkUrl, std::string kbUrl,
                                      std::string iconFileName, EGameType type,
                                      std::string packageName) {
  LumoGameData row;
  row.gameType = type;
  row.name = std::move(nameCN);
  row.introduce = std::move(introduceCN);
  row.nameEn = std::move(nameEN);
  row.introduceEn = std::move(introduceEN);
  row.appleId = std::move(appleId);
  row.androidUrl = std::move(androidUrl);
  row.android_TAP_URL = std::move(tapUrl);
  row.android_COOL_URL = std::move(coolApkUrl);
  row.android_3839_URL = std::move(kbUrl);
  row.iconName = std::move(iconFileName);
  row.packageName = std::move(packageName);
  return row;
}

void Main::InitLumoGameData() {
  // Built once: the rows handed out to cards and buttons stay where they are.
  if (gameListBuilt_) return;
  gameListBuilt_ = true;
  // True only when the build names AppleStore, since a phone's report never maps to it.
  lumoGameDataList = StudioGames(channelType == EChannelType::AppleStore);
}

// The pointer leads into lumoGameDataList, so it holds only while that vector is left unchanged.
const LumoGameData* Main::GetLumoGameData(EGameType type) const {
  for (const LumoGameData& row : lumoGameDataList) {
    if (row.gameType == type) return &row;
  }
  return nullptr;
}

const LumoGameData* Main::GetCurLumoGameData() {
  // Looked up each time: a short list, and never a row of an older list.
  curGameData_ = GetLumoGameData(gameType);
  return curGameData_;
}

std::string Main::CurGameName() {
  const LumoGameData* row = GetCurLumoGameData();
  return row == nullptr ? std::string() : row->GameName();
}

// This game is not filtered out here, and a type entered twice in adGameList is twice as likely to
// be drawn.
const LumoGameData* Main::GetRandomAdGameData() {
  if (adGameList.empty()) return nullptr;
  const int index = Ctx().Rand().Range(0, static_cast<int>(adGameList.size()));
  return GetLumoGameData(adGameList[static_cast<std::size_t>(index)]);
}

const LumoGameData* Main::GetRandomLumoGameData() {
  // A uniform pick among the other games is what drawing again on this
  // game's own row comes to, and it ends when no other game is listed.
  std::vector<const LumoGameData*> others;
  // The loop must bind by reference: the addresses kept in others have to be those of the list's
  // rows, not of a copy.
  for (const LumoGameData& row : lumoGameDataList) {
    if (row.gameType != gameType) others.push_back(&row);
  }
  if (others.empty()) return nullptr;
  return others[static_cast<std::size_t>(Ctx().Rand().Range(0, static_cast<int>(others.size())))];
}

// isKB matters only for CoolApk and the default group; GooglePlay and HYKB each have one fixed
// page.
void Main::OpenGameOnMarket(const LumoGameData* row, bool isKB) {
  if (row == nullptr) return;
  switch (channelType) {
    case EChannelType::GooglePlay:
      return OpenAddress("market", row->androidUrl);
    case EChannelType::HYKB:
      return OpenAddress("market", row->android_3839_URL);
    case EChannelType::CoolApk:
      return OpenAddress("market", isKB ? row->android_3839_URL : row->android_COOL_URL);
    default:
      return OpenAddress("market", isKB ? row->android_3839_URL : row->android_TAP_URL);
  }
}

// The app class answers with one package id per line. Whole lines are compared, so "com.a.b" is
// not found by "com.a.b.c".
bool Main::CheckInstall(const std::string& packageName) {
  engine::PlatformBridge& bridge = engine::Platform::Of(Ctx()).Bridge();
  if (!bridge.HasAppClass()) return false;
  std::istringstream installed(bridge.CallStatic(AppClass(), "InstalledPackages", {}));
  for (std::string line; std::getline(installed, line);) {
    if (line == packageName) return true;
  }
  return false;
}

void Main::OpenPrivacy() {
  const bool international =
      channelType == EChannelType::GooglePlay || channelType == EChannelType::AppleStore;
  OpenAddress("privacy", international ? links.privacyInternational : links.privacyChinese);
}

void Main::OpenUserAgreement() {
  OpenAddress("userAgreement", links.userAgreement);
}

void Main::AndroidNativeShare(const std::string& shareText) {
  engine::PlatformBridge& bridge = engine::Platform::Of(Ctx()).Bridge();
  if (bridge.HasAppClass()) {
    bridge.CallStatic(AppClass(), "Share", {shareText});
    return;
  }
  engine::OutsideActions& outside = engine::OutsideActions::Of(Ctx());
  const bool copied = outside.Share(shareText);
  // The tip needs a successful copy, Desktop mode and a hook; the phone's share sheet has already
  // returned above.
  if (copied && outside.GetMode() == engine::OutsideActions::Mode::Desktop && showTip) {
    // This is a text key, not the notice itself: the start-up scene's hook looks it up in
    // Localization.
    showTip("shareCopiedTip");
  }
}

void Main::OpenAddress(std::string_view kind, std::string_view address) {
  engine::OutsideActions::Of(Ctx()).OpenUrl(kind, address);
}

}  // namespace pellmire
