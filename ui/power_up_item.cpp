/*
 * Fills one power-up row from its data and the store, and starts the power-up when the row's
 * button is pressed. Init() turns the catalogue entry into texts, a tint and a usable flag;
 * Awake() hooks the button to OnUse(), which acts on what the last Init() stored. A change in the
 * store therefore reaches the row only through another Init().
 */
#include "ui/power_up_item.h"

#include <array>
#include <string>

#include "game/field/game_play_manager.h"
#include "game/field/palette.h"
#include "game/ops/power_up_ops.h"
#include "game/state/data_manager.h"
#include "game/state/power_up_duration.h"
#include "ui/composite_format.h"
#include "ui/localization.h"
#include "ui/power_up_panel.h"

namespace pellmire {

namespace {

// "30", "30X2", "30+60" or "30X2+60": what the row's "Lasts {0}s" says.
std::string DurationFigure(int duration, bool timex2, bool addDur) {
  // Both numbers are passed each time; the figure pattern picked by the two flags decides which of
  // them appear.
  const std::array<std::string, 2> args = {std::to_string(duration),
                                           std::to_string(kPowerUpAddedSeconds)};
  return FormatComposite(PowerUpDurationRuleFor(timex2, addDur).figure, args);
}

}  // namespace

engine::Color PowerUpItem::IconTint(PowerUpType put) {
  switch (put) {
    case PowerUpType::CashedUp:
      return ColorOf(ColorToken::Gold);  // the colour of money
    case PowerUpType::ClickFrenzy:
      return ColorOf(ColorToken::Affordable);
    case PowerUpType::DemonCore:
      return ColorOf(ColorToken::DemonCoreIcon);
    case PowerUpType::SnowBall:
      return ColorOf(ColorToken::White);
    case PowerUpType::GoldX2:
      return ColorOf(ColorToken::GoldX2Icon);
  }
  return ColorOf(ColorToken::White);
}

void PowerUpItem::Awake() {
  // A second listener would make one press call OnUse() twice.
  if (hooked_) return;
  hooked_ = true;
  btn.onClick.AddListener([this] { OnUse(); });
}

void PowerUpItem::Init(const PowerUpData& pud) {
  powerUpData_ = pud;
  const DataManager& store = DataManager::Instance();
  const Localization& strings = Localization::Instance();
  nameText.text = pud.name;
  if (pud.puType == PowerUpType::DemonCore) {
    // Kept as well as shown, so that OnUse() passes on the damage the row was built with. The
    // doubling is only written out: 50 is shown as "50x2" while 50 stays stored.
    demonCoreDamage_ = GamePlayManager::Instance().GetDemonCoreDamage();
    const std::string damage = std::to_string(demonCoreDamage_);
    const std::array<std::string, 1> arg = {
        store.PowerUps().DemonCoreX2() ? FormatComposite("{0}x2", std::array{damage}) : damage};
    desText.text = FormatComposite(pud.des, arg);
  } else {
    desText.text = pud.des;
  }
  icon = panel != nullptr ? panel->GetIcon(static_cast<int>(pud.puType)) : pud.puType;
  iconColor = IconTint(pud.puType);
  durText.text =
      pud.puType == PowerUpType::GoldX2
          ? strings.GetString("puGoldX2")
          : strings.GetFormatString("puDuration", DurationFigure(pud.duration, store.powerUpTimex2,
                                                                 store.PowerUps().AddedDuration()));
  canUse_ = store.CanOfferPowerUp(pud.puType);
  canUseMask = !canUse_;
  btn.label = strings.GetString("btn_use");
}

void PowerUpItem::OnUse() {
  if (!canUse_) return;
  const ops::OpResult used = ops::UsePowerUp(powerUpData_.puType, demonCoreDamage_);
  // A use that was not carried out leaves the panel open.
  if (!used.done) return;
  if (panel != nullptr) panel->Hide();
}

}  // namespace pellmire
