/*
 * Fills promotion cards and game buttons from rows that Main hands out, and sends their presses
 * back to Main to open the store page. Both widgets keep a plain pointer to the row, so the row
 * must stay in place for as long as they may be pressed. The card looks its row up anew on each
 * enable, the button once in Start.
 */
#include "shell/gamelist/lumo_game_item.h"

#include "engine/core/node.h"
#include "engine/widgets/button.h"
#include "engine/widgets/text.h"
#include "engine/widgets/ui_image.h"
#include "shell/startup/main.h"
#include "ui/localization.h"
#include "ui/ui_manager.h"

namespace pellmire {

namespace {

// False without string tables, so the card's labels then take their English form.
bool ShownInChinese() {
  return Localization::HasInstance() && IsChineseLanguage(Localization::Instance().curLanguage);
}

std::shared_ptr<const engine::Sprite> IconOf(const LumoGameData& row) {
  return UIManager::HasInstance() ? UIManager::Instance().GetGameIcon(row.iconName) : nullptr;
}

}  // namespace

void LumoGameItem::Start() {
  if (btn != nullptr) btn->onClick.AddListener([this] { Press(); });
}

void LumoGameItem::OnEnable() {
  Main& main = Main::Instance();
  ShowData(adType == EGameType::None ? main.GetRandomAdGameData() : main.GetLumoGameData(adType));
}

void LumoGameItem::ShowData(const LumoGameData* row) {
  data = row;
  // The picture is looked up before any widget is written, so a card that hides itself keeps its
  // former texts.
  const std::shared_ptr<const engine::Sprite> picture = row != nullptr ? IconOf(*row) : nullptr;
  if (picture == nullptr) {
    // Nothing to advertise, or no picture to show it with.
    GetNode().SetActive(false);
    return;
  }
  if (name != nullptr) name->text = row->GameName();
  if (introduce != nullptr) introduce->text = row->GameIntroduce();
  if (icon != nullptr) icon->sprite = picture;
  const bool chinese = ShownInChinese();
  if (adText != nullptr) adText->text = chinese ? "广告" : "AD";
  if (moreGameText != nullptr) moreGameText->text = chinese ? "更多我们的游戏" : "MORE GAME";
}

void LumoGameItem::Press() {
  if (data == nullptr) return;
  // Outside Chinese an `isKb` card stops here even when no hook is set; it does not fall back to
  // the market page.
  if (!ShownInChinese() && isKb) {
    if (openOnHykbApp) openOnHykbApp(data->gameType);
    return;
  }
  Main::Instance().OpenGameOnMarket(data, false);
}

void LumoGameButton::Start() {
  lumoGameData = Main::Instance().GetLumoGameData(gameType);
  if (lumoGameData != nullptr) {
    if (nameText != nullptr) nameText->text = lumoGameData->name;
    if (gameIcon != nullptr) gameIcon->sprite = IconOf(*lumoGameData);
  }
  GetNode().SetActive(lumoGameData != nullptr);
  if (gameBtn != nullptr) {
    // Clearing first leaves this handler as the one listener added from code, so one press opens
    // one page.
    gameBtn->onClick.RemoveAllListeners();
    gameBtn->onClick.AddListener([this] { Press(); });
  }
}

void LumoGameButton::Press() {
  if (lumoGameData != nullptr) Main::Instance().OpenGameOnMarket(lumoGameData, false);
}

}  // namespace pellmire
