#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ui/base_panel_ui.h"
#include "ui/panel_controls.h"

namespace pellmire {

class LanguageBtn;

// The panel behind the main panel's settings button: the sound, music and
// trail switches, the language buttons, the game's name and version, and
// the studio's links (rate, chat group, more games, privacy, agreement,
// support video, gift codes), and the wipe that starts a new game. It keeps no state of its own:
// the sound and music switches live in the sound service, the trails in the store, and the labels
// are read again when the panel shows and after each switch.
class SettingPanel : public BasePanelUI {
 public:
  // The support video's thank-you box, the studio's own words.
  static constexpr const char* kSupportThanksText = "感谢支持我们的游戏!";
  static constexpr const char* kSupportThanksButton = "不客气";

  PanelButton btnClose, bgClose;
  PanelButton soundBtn, musicBtn, trailBtn, rateBtn, bBtn, qBtn, supportAdBtn, supportAFDBtn,
      moreGameBtn, wipeAllDataBtn, ysBtn, yhBtn, giftBtn;
  PanelText soundText, musicText, trailText, rateText, bText, qText, supportAdText, supportAFDText,
      moreText, wipeAllText, ysText, yhText, giftText;
  PanelText titleText;
  PanelText gameNameText;
  // Whether the sound switch shows as on: its picture is a speaker or a muted one.
  bool soundShownOn = true;
  // One per offered language, under the panel's root so that they follow
  // the language only while the panel shows.
  std::vector<LanguageBtn*> languageBtns;

  // The services of the app shell behind the links and the ad service; the
  // scene assembly fills them. An empty one does nothing.
  struct Hooks {
    // Plays a rewarded video; `reward` runs only when the reward is granted.
    std::function<void(std::function<void()> reward, bool notUseThanks)> showRewardVideo;
    std::function<void()> loadRewardVideo;
    std::function<void()> openGameOnMarket;   // this game's page in the channel's store
    std::function<void()> openChatGroup;      // the players' chat group
    std::function<void()> openMoreGames;      // the studio's games web page
    std::function<void()> openPrivacy;        // the privacy policy
    std::function<void()> openUserAgreement;  // the user agreement
    std::function<void()> showGiftCode;       // the gift-code panel with its redemption
    // Keeps the save as a backup, then starts a new game on an empty save.
    std::function<void()> wipeAllData;
    std::function<std::string()> gameName;  // the current game's name in the studio list
    std::function<std::string()> showVersion;
  } hooks;

  void BtnEvent() override;
  void Show() override;
  // Every label in the current language; bound to the language switch.
  void UpdateText();

 private:
  void UpdateSoundText();
  void UpdateMusicText();
  void UpdateTrailText();
  void OnSoundBtn();
  void OnMusicBtn();
  void OnTrailBtn();
  void OnSupportAdBtn();
  void OnWipeAllDataBtn();

  // The support video's reward may come after the scene is gone.
  std::shared_ptr<SettingPanel*> self_ = std::make_shared<SettingPanel*>(this);
};

}  // namespace pellmire
