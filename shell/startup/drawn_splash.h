#pragma once

#include <functional>
#include <string>

#include "engine/core/component.h"
#include "engine/widgets/graphic.h"
#include "shell/startup/video_player.h"

namespace engine {
class Node;
}

namespace pellmire {

// The studio's animated logo, drawn in code: a ball that bounces along a row
// of bricks, each brick lighting up as the ball passes over it.
class SplashLogo : public engine::Graphic {
 public:
  SplashLogo() { raycastTarget = false; }
  void DrawGraphic(const engine::DrawArgs& args) override;
};

// The splash's player where no video file ships: the drawn logo on white
// for `seconds`, ended early by a touch anywhere on it.
class DrawnSplashPlayer : public engine::Component, public VideoPlayer {
 public:
  double seconds = 3;
  engine::Node* screen = nullptr;  // what shows while it plays; a press on it ends it

  void Play(const std::string& url, std::function<void()> onEnded,
            std::function<void(const std::string& error)> onError) override;
  void Stop() override;
  // A touch on the screen: the video ends now.
  void Touch();

 private:
  void Finish();
  std::function<void()> onEnded_;
  bool playing_ = false;
};

// The drawn splash as a full-screen child of `canvasRoot`, hidden until played.
DrawnSplashPlayer& BuildDrawnSplash(engine::Node& canvasRoot, const std::string& title);

}  // namespace pellmire
