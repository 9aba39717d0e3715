#pragma once

#include <functional>

#include "ui/base_panel_ui.h"

namespace engine {
class Button;
class Node;
class Text;
}  // namespace engine

namespace pellmire {

// What the stand-in ad network plays in a window: a short sponsor message
// with a countdown. Its close button works throughout; closed before the
// countdown ends, the video was not watched and earns nothing. Its texts are
// the string tables' of the language shown when it plays.
class SponsorScreen : public BasePanelUI {
 public:
  static constexpr int kCountdownSeconds = 5;

  engine::Text* titleText = nullptr;
  engine::Text* messageText = nullptr;
  // Not the base's closeBtn, which would only hide: closing ends the video.
  engine::Button* closeButton = nullptr;

  // Shows the screen and starts the countdown; done tells whether it was
  // watched to its end, once, when the player closes it.
  void Play(std::function<void(bool watchedToEnd)> done);
  void BtnEvent() override;
  int SecondsLeft() const { return secondsLeft_; }

 private:
  void Tick();
  void Close();
  void ShowText();

  std::function<void(bool)> done_;
  int secondsLeft_ = 0;
};

// The sponsor screen under the canvas root, hidden, in the panels' look.
SponsorScreen& BuildSponsorScreen(engine::Node& canvasRoot);

}  // namespace pellmire
