#include "ui/setting_panel.h"

#include <utility>

#include "framework/call_hook.h"
#include "framework/sound_manager.h"
#include "game/field/game_play_manager.h"
#include "game/field/palette.h"
#include "game/ops/settings_ops.h"
#include "game/state/data_manager.h"
#include "ui/panel_notice.h"
#include "ui/ui_manager.h"

namespace pellmire {

namespace {

void Click() {
  SoundManager::Instance().PlayAudio(SoundType::Click);
}

// A switch that is on is green.
engine::Color SwitchColor(bool on) {
  return ColorOf(on ? ColorToken::ButtonGreen : ColorToken::ButtonNavy);
}

std::string HookText(const std::function<std::string()>& hook) {
  return hook ? hook() : std::string();
}

}  // namespace

void SettingPanel::BtnEvent() {
  BasePanelUI::BtnEvent();
  btnClose.onClick.AddListener([this] {
    Click();
    Hide();
  });
  bgClose.onClick.AddListener([this] {
    Hide();
    Click();
  });
  soundBtn.onClick.AddListener([this] { OnSoundBtn(); });
  musicBtn.onClick.AddListener([this] { OnMusicBtn(); });
  trailBtn.onClick.AddListener([this] { OnTrailBtn(); });
  // The links: the click, then the app shell's service.
  const std::pair<PanelButton*, std::function<void()>*> links[] = {
      {&rateBtn, &hooks.openGameOnMarket},  {&qBtn, &hooks.openChatGroup},
      {&moreGameBtn, &hooks.openMoreGames}, {&ysBtn, &hooks.openPrivacy},
      {&yhBtn, &hooks.openUserAgreement},   {&giftBtn, &hooks.showGiftCode},
  };
  for (const auto& [button, service] : links) {
    // A copy of the pointer: clang 14 cannot capture a structured binding.
    button->onClick.AddListener([hook = service] {
      Click();
      CallHook(*hook);
    });
  }
  supportAdBtn.onClick.AddListener([this] { OnSupportAdBtn(); });
  bBtn.onClick.AddListener([] { Click(); });
  supportAFDBtn.onClick.AddListener([] { Click(); });
  wipeAllDataBtn.onClick.AddListener([this] { OnWipeAllDataBtn(); });
}

void SettingPanel::OnWipeAllDataBtn() {
  Click();
  // Nothing of a game is lost to a stray finger: the wipe asks first, and even
  // then the save is kept among its backups.
  UIManager::Instance().ShowTwoBtnBox(
      UiString("wipeAllConfirm"), UiString("btn_wipeall"), UiString("btnCancel"),
      [hook = &hooks.wipeAllData] {
        Click();
        CallHook(*hook);
      },
      [] { Click(); });
}

void SettingPanel::Show() {
  BasePanelUI::Show();
  UpdateText();
  UpdateTrailText();
  // The panel offers the support video: loading it now means a press plays it.
  CallHook(hooks.loadRewardVideo);
}

void SettingPanel::UpdateText() {
  UpdateMusicText();
  UpdateSoundText();
  titleText.text = UiString("title_setting");
  rateText.text = UiString("btn_Rate");
  bText.text = UiString("btn_BILI");
  qText.text = UiString("btn_qun");
  supportAdText.text = UiString("btn_adSupport");
  supportAFDText.text = UiString("btn_afd");
  moreText.text = UiString("btn_more");
  wipeAllText.text = UiString("btn_wipeall");
  ysText.text = UiString("privacy");
  yhText.text = UiString("userAgreement");
  giftText.text = UiString("giftCodeBtn");
  // The trail label is read from the store: a language switch changes it too.
  UpdateTrailText();
  gameNameText.text = HookText(hooks.gameName) + HookText(hooks.showVersion);
}

void SettingPanel::UpdateSoundText() {
  const bool on = SoundManager::Instance().SoundOpen();
  soundText.text = UiString(on ? "sound_on" : "sound_off");
  soundBtn.color = SwitchColor(on);
  soundShownOn = on;
}

void SettingPanel::UpdateMusicText() {
  const bool on = SoundManager::Instance().MusicOpen();
  musicText.text = UiString(on ? "music_on" : "music_off");
  musicBtn.color = SwitchColor(on);
}

void SettingPanel::UpdateTrailText() {
  const bool on = DataManager::Instance().showTrail;
  trailText.text = UiString(on ? "trail_on" : "trail_off");
  trailBtn.color = SwitchColor(on);
}

void SettingPanel::OnSoundBtn() {
  // The click comes first, so switching effects off is still heard.
  Click();
  SoundManager& sound = SoundManager::Instance();
  if (sound.SoundOpen()) {
    sound.StopSound();
  } else {
    sound.ResumeSound();
  }
  UpdateSoundText();
}

void SettingPanel::OnMusicBtn() {
  Click();
  SoundManager& sound = SoundManager::Instance();
  if (sound.MusicOpen()) {
    sound.StopMusic();
  } else {
    sound.ResumeMusic();
  }
  UpdateMusicText();
}

void SettingPanel::OnTrailBtn() {
  const DataManager& store = DataManager::Instance();
  ops::ShowTrail(!store.showTrail);
  UpdateTrailText();
}

void SettingPanel::OnSupportAdBtn() {
  Click();
  const std::weak_ptr<SettingPanel*> alive = self_;
  const auto preloadNext = [alive] {
    const std::shared_ptr<SettingPanel*> self = alive.lock();
    if (self && *self != nullptr) CallHook((*self)->hooks.loadRewardVideo);
  };
  // A support video never gets the thank-you letter: the player asked to watch.
  CallHook(
      hooks.showRewardVideo,
      [alive, preloadNext] {
        if (alive.expired()) return;
        UIManager::Instance().ShowOneBtnBox(kSupportThanksText, kSupportThanksButton, preloadNext);
      },
      true);
}

}  // namespace pellmire
