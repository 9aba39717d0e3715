#pragma once

#include <functional>

#include "engine/core/component.h"
#include "shell/gamelist/e_game_type.h"
#include "shell/gamelist/lumo_game_data.h"

namespace engine {
class Button;
class Text;
class UIImage;
}  // namespace engine

namespace pellmire {

// A promotion card for another of the studio's games. Each time it is
// shown it picks its game: `adType`, or with None one of the build's
// promoted games at random. A card whose game is not listed, or whose icon
// is missing, hides itself. A press opens the game's store page (in other
// languages than Chinese a card with `isKb` opens it in the HYKB store app).
class LumoGameItem : public engine::Component {
 public:
  EGameType adType = EGameType::None;
  bool isKb = false;
  const LumoGameData* data = nullptr;
  engine::Button* btn = nullptr;
  engine::UIImage* icon = nullptr;
  engine::Text* name = nullptr;
  engine::Text* introduce = nullptr;
  engine::Text* adText = nullptr;
  engine::Text* moreGameText = nullptr;  // may be absent
  // Opens a game in the HYKB store app (the store services'); empty: nothing.
  std::function<void(EGameType)> openOnHykbApp;

  void Press();

 protected:
  void Start() override;
  void OnEnable() override;

 private:
  void ShowData(const LumoGameData* row);
};

// An icon button for one of the studio's games, named by its Chinese name in
// every language; hidden when the list lacks the game. A press opens the
// game's store page for the channel.
class LumoGameButton : public engine::Component {
 public:
  EGameType gameType = EGameType::None;
  engine::UIImage* gameIcon = nullptr;
  engine::Text* nameText = nullptr;
  engine::Button* gameBtn = nullptr;
  const LumoGameData* lumoGameData = nullptr;

  void Press();

 protected:
  void Start() override;
};

}  // namespace pellmire
