#pragma once

#include <array>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "framework/singleton.h"
#include "game/field/reference_screen.h"
#include "ui/base_panel_ui.h"

namespace engine {
class CanvasScaler;
class Node;
class RectTransform;
struct Sprite;
}  // namespace engine

namespace pellmire {

class LoadingPanel;
class MessageBoxUI;
class MessageTipUI;
class ThanksUI;

// A tip waiting in the queue.
struct FlyTipData {
  std::string tip;
  float duration = 0;
};

// One entry of the ads panel (the letter of thanks): what it opens.
struct AdsPanelData {
  std::string name;
  std::string iconName;  // a game icon (GetGameIcon)
  std::string url;       // a configuration value; empty until one is given
};

// The interface service: fits the root canvas to the screen's orientation,
// shows the message box and the queued tips, loads game icons, and holds the
// shared dialogs of other parts of the game.
class UIManager : public Singleton<UIManager> {
 public:
  using BtnEventCallBack = BasePanelUI::BtnEventCallBack;

  int screenBig = kReferenceScreen.height;
  int screenSmall = kReferenceScreen.width;
  engine::CanvasScaler* canvasFit = nullptr;
  engine::Node* rootCanvas = nullptr;
  MessageBoxUI* messageBoxUI = nullptr;
  // The tip template: makes one tip panel under the parent it is given.
  std::function<MessageTipUI&(engine::Node& parent)> messageTipUI;
  ThanksUI* thanksUI = nullptr;  // the thank-you letter
  BasePanelUI* giftCodeUI = nullptr;
  LoadingPanel* loadingPanel = nullptr;
  std::array<AdsPanelData, 2> adsDataArray{{
      {"moreGame", "", ""},
      {"chatGroup", "", ""},
  }};

  // Reference resolution of the canvas for a screen: portrait (narrower
  // than tall) 1080 x 1920, otherwise 1920 x 1080.
  void ApplyReferenceResolution();
  // The screen changed size: the root canvas (message box, tips, rising
  // text) takes the reference resolution and the match of the new shape.
  void OnScreenResize();

  void ShowOneBtnBox(std::string_view content, std::string_view btnText, BtnEventCallBack callBack);
  void ShowTwoBtnBox(std::string_view content, std::string_view okText, std::string_view cancelText,
                     BtnEventCallBack okCallBack, BtnEventCallBack cancelCallBack);

  // Queues a tip. Tips start 0.3 s apart, oldest first, each shown for its
  // own duration; a tip panel that has hidden is used again.
  void ShowFlyTip(std::string_view tip, float durTime);

  // The picture "UI/Art/ICON/<iconName>" among the game's pictures, or null.
  std::shared_ptr<const engine::Sprite> GetGameIcon(std::string_view iconName) const;
  // The service's own interface area: the root canvas's.
  engine::RectTransform* GetArea() const;

  // An Android toast; the game never calls it, and off Android it only logs.
  void ShowToast(std::string_view toastMsg, bool isLong);

  // The state of the tip queue, for tests and reports.
  std::size_t QueuedTipCount() const { return tipDataQueue.size(); }
  bool IsShowingFlyTips() const { return isShowFlyTip; }
  const std::vector<MessageTipUI*>& FreeTipPanels() const { return messageTipList; }
  std::size_t TipPanelCount() const { return tipPanelCount_; }
  const std::vector<MessageTipUI*>& AllTipPanels() const { return tipPanels_; }

 protected:
  void Awake() override;
  void Start() override;

 private:
  void ShowFlyTipRepeat();
  MessageTipUI* TakeTipPanel();
  // Where a tip drifts now: its free path, or while the message box is open
  // a path in the room above the box's card (below it when there is more
  // room there), so that no tip hides a line of the box.
  struct TipPath {
    engine::Vec3 from;
    engine::Vec3 to;
  };
  TipPath TipPathFor(const MessageTipUI& tip) const;
  // The box just opened: tips in flight move over to the room beside it.
  void RerouteTipsAroundMessageBox();

  std::vector<MessageTipUI*> tipPanels_;  // every tip panel made, free or showing

  std::vector<MessageTipUI*> messageTipList;
  std::deque<FlyTipData> tipDataQueue;
  bool isShowFlyTip = false;
  std::size_t tipPanelCount_ = 0;
};

}  // namespace pellmire
