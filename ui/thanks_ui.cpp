#include "ui/thanks_ui.h"

#include <utility>

#include "engine/core/node.h"
#include "engine/widgets/button.h"
#include "engine/widgets/text.h"
#include "ui/language_id.h"
#include "ui/localization.h"

namespace pellmire {

namespace {

// The letter is the studio's own words in two versions, not a string-table
// text: it reads the same whatever the tables say.
constexpr const char* kChineseLetter =
    "<size=38>LumoGame 工作室的感谢信</size>\n\n感谢您玩我们工作室的游戏！\n"
    "为了给您带来更好的游戏体验，本次<color=red>广告无需观看</color>，关闭本感谢信后，可以"
    "<color=red>直接获得</color>相应奖励！这样的感谢信在后续的游戏中还会收到很多次。\n"
    "如果您觉得游戏还不错，希望可以给我们一个好评，不要吝啬您的赞美之词，非常感谢！\n"
    "如有不足之处，希望可以批评指正，多提宝贵意见，我们一定会努力改正！\n"
    "欢迎大家来游戏论坛或者QQ群畅所欲言~";
constexpr const char* kChineseButton = "获得奖励";
constexpr const char* kEnglishLetter =
    "<size=38>Thank you from LumoGameStudio</size>\n\nThank you for playing our game. You don't "
    "need to watch this AD to receive rewards directly\nIf you like our game, I hope you can give "
    "it a positive review";
constexpr const char* kEnglishButton = "Get Reward";

bool IsChinese(LanguageId language) {
  return language == LanguageId::Chinese || language == LanguageId::ChineseSimplified ||
         language == LanguageId::ChineseTraditional;
}

}  // namespace

void ThanksUI::Show(std::function<void()> rewardCallBack) {
  ++shows_;
  BasePanelUI::Show();
  rewardCB = std::move(rewardCallBack);
  UpdateText();
  for (engine::Button* hidden : {chatGroupBtn, storePageBtn}) {
    if (hidden != nullptr) hidden->GetNode().SetActive(false);
  }
}

void ThanksUI::UpdateText() {
  const bool chinese =
      Localization::HasInstance() && IsChinese(Localization::Instance().curLanguage);
  if (letterText != nullptr) letterText->text = chinese ? kChineseLetter : kEnglishLetter;
  if (btnText != nullptr) btnText->text = chinese ? kChineseButton : kEnglishButton;
}

void ThanksUI::BtnEvent() {
  BasePanelUI::BtnEvent();
  if (getRewardBtn != nullptr) getRewardBtn->onClick.AddListener([this] { GetReward(); });
}

void ThanksUI::GetReward() {
  // Taken before it runs: a letter shown again without a new request, or a
  // reward that shows the letter itself, never grants this reward twice.
  const unsigned shown = shows_;
  if (auto reward = std::exchange(rewardCB, nullptr)) reward();
  // Hiding now would take away the letter of the request the reward made.
  if (shows_ == shown) Hide();
}

}  // namespace pellmire
