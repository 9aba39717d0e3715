#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "framework/singleton.h"
#include "shell/gamelist/e_game_type.h"
#include "shell/gamelist/lumo_game_data.h"
#include "shell/startup/e_channel_type.h"
#include "shell/startup/shell_settings.h"

namespace pellmire {

// The app shell, made by the start-up scene and kept across scene loads: it
// fixes the frame rate, learns the distribution channel, keeps the lasting
// user id and the launch count, holds the studio's game list, and opens the
// documents, links and store pages (all through the outside actions, never a
// shell). Its build values come from ShellSettings when it is made.
class Main : public Singleton<Main> {
 public:
  static constexpr int kTargetFrameRate = 30;

  bool isDebug = false;
  std::string showVersion;  // the label the settings panel shows, channel suffix included
  std::string startShowVersion;
  std::string identifier;  // the Android package id; names the app class "{0}.App"
  int curVersion = 0;
  std::string utid;
  EGameType gameType = EGameType::None;
  EChannelType channelType = EChannelType::None;
  std::vector<LumoGameData> lumoGameDataList;
  std::vector<EGameType> adGameList;
  int enterGameNumber = 0;
  ShellLinks links;

  // Where a new user id comes from: the local time in whole milliseconds
  // since 1970-01-01 00:00, and a draw from 0 to 999. Tests put in their own.
  std::function<std::int64_t()> localMillisSince1970;
  std::function<int()> utidDraw;

  // The channel: on a phone the app class's answer (mapped by the store
  // names), elsewhere the build's. The version label is the start label with
  // "_" and the channel's number (phone) or first letter (elsewhere); built
  // afresh from the start label, so asking twice gives the same label.
  std::string GetChannel();
  void InitUtid();
  void ResetUtid();
  void SetEnterGameNumber();
  int EnterGameNumber() const { return enterGameNumber; }
  void SetCurGameType(EGameType type) { gameType = type; }

  // The studio game list, built once at start.
  void InitLumoGameData();
  static LumoGameData CreateLumoGameData(std::string nameCN, std::string introduceCN,
                                         std::string nameEN, std::string introduceEN,
                                         std::string appleId, std::string androidUrl,
                                         std::string tapUrl, std::string coolApkUrl,
                                         std::string kbUrl, std::string iconFileName,
                                         EGameType type, std::string packageName);
  // The first row of that game; null when it has none.
  const LumoGameData* GetLumoGameData(EGameType type) const;
  // This game's row; null when the list lacks it.
  const LumoGameData* GetCurLumoGameData();
  // This game's display name in the shown language; empty when its row is missing.
  std::string CurGameName();
  // A game of adGameList; null when the list is empty or names a missing game.
  const LumoGameData* GetRandomAdGameData();
  // Another game of the list, never this one; null when there is none.
  const LumoGameData* GetRandomLumoGameData();
  // The row's store page for the channel; a missing row does nothing.
  void OpenGameOnMarket(const LumoGameData* row, bool isKB);
  void OpenCurGameOnMarket(bool isKB) { OpenGameOnMarket(GetCurLumoGameData(), isKB); }
  // Whether an app with exactly this package id is installed; false off a phone.
  bool CheckInstall(const std::string& packageName);
  void OpenGameTapRepUrl(EGameType /*type*/) {}

  // The privacy policy: the international one on GooglePlay and AppleStore,
  // the Chinese one elsewhere.
  void OpenPrivacy();
  void OpenUserAgreement();
  // On a phone the system share sheet; on the desktop the text goes to the
  // clipboard with a tip; headless it is recorded.
  void AndroidNativeShare(const std::string& shareText);
  // Opens one of the shell's addresses, named for the record by kind.
  void OpenAddress(std::string_view kind, std::string_view address);

  // Shows a short notice to the player (the interface's tip); empty: none.
  std::function<void(const std::string& text)> showTip;

 protected:
  void Awake() override;
  void Start() override;
  void OnApplicationQuit() override;

 private:
  std::string AppClass() const { return identifier + ".App"; }
  std::string MakeUtid();
  bool curGameLooked_ = false;
  const LumoGameData* curGameData_ = nullptr;
};

}  // namespace pellmire
