#pragma once

#include <functional>

#include "ui/base_panel_ui.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace pellmire {

// The studio's thank-you letter, which the ad service shows now and then
// instead of a rewarded video: its button grants the reward the video would
// have, without one. One letter, reused; each show brings its own reward.
class ThanksUI : public BasePanelUI {
 public:
  engine::Text* letterText = nullptr;
  engine::Button* getRewardBtn = nullptr;
  engine::Text* btnText = nullptr;
  // A chat group and the game's store page; this build keeps them hidden.
  engine::Button* chatGroupBtn = nullptr;
  engine::Button* storePageBtn = nullptr;
  // The reward of the request the letter answers; the button takes it, so
  // it grants once.
  std::function<void()> rewardCB;

  // Shows the letter in the current language and keeps the reward (in
  // place of the one before) for the button.
  void Show(std::function<void()> rewardCallBack);
  using BasePanelUI::Show;
  // The letter and its button: Chinese for the Chinese languages, English
  // for every other.
  void UpdateText();
  void BtnEvent() override;

 private:
  void GetReward();

  unsigned shows_ = 0;
};

}  // namespace pellmire
