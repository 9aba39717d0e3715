#include "game/field/brick.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/node.h"
#include "engine/physics/box_collider_2d.h"
#include "framework/call_hook.h"
#include "framework/event_manager.h"
#include "framework/sound_manager.h"
#include "framework/uconst.h"
#include "game/field/base_ball.h"
#include "game/field/field_tags.h"
#include "game/field/field_write_access.h"
#include "game/field/game_play_manager.h"
#include "game/field/palette.h"
#include "game/state/damage_rules.h"
#include "game/state/data_manager.h"
#include "game/state/store_write_access.h"

namespace pellmire {

namespace {

// Single-precision ceiling of level / 100, as the hit-point table is defined.
std::int64_t HundredsUp(int level) {
  return static_cast<std::int64_t>(std::ceil(static_cast<float>(level) / 100.0f));
}

int ClampToInt(std::int64_t value) {
  // Past level 13,000 (gold) and 60,000 (normal) the table leaves 32 bits;
  // such bricks keep the largest hit points an int holds.
  return static_cast<int>(std::min<std::int64_t>(value, std::numeric_limits<int>::max()));
}

}  // namespace

int Brick::HitPoints(int level, BrickType type) {
  const std::int64_t l = level;
  const std::int64_t x = l * (l / 1000) * HundredsUp(level);
  switch (type) {
    case BrickType::Normal:
      return ClampToInt(level <= 999 ? l : x);
    case BrickType::Black:
      return ClampToInt(level <= 999 ? l * HundredsUp(level) : x);
    case BrickType::Gold:
      return ClampToInt(level <= 999 ? l * 100 : x * 100);
    default:
      return 0;
  }
}

void Brick::SetSize(engine::Vec2 newSize) {
  size = newSize;
  if (auto* body = GetNode().GetComponent<engine::BoxCollider2D>()) body->SetSize(newSize);
}

void Brick::UpdateBrick(int level, BrickType type) {
  brickType = type;
  GamePlayManager& field = MutableField();
  switch (type) {
    case BrickType::Normal:
      textColor = ColorOf(ColorToken::BrickDigits);
      hp = HitPoints(level, type);
      break;
    case BrickType::Black:
      tint = ColorOf(ColorToken::White);
      textColor = ColorOf(ColorToken::BlackBrickDigits);
      hp = HitPoints(level, type);
      break;
    case BrickType::Gold: {
      hp = HitPoints(level, type);
      textColor = ColorOf(ColorToken::BrickDigits);
      goldCount = MutableStore().GetGoldCount(level);
      const std::string count = std::to_string(goldCount);
      textGold = MutableStore().DoubleGold() ? "+" + count + " X 2 GOLD" : "+" + count + "GOLD";
      break;
    }
    case BrickType::Boss:
      bossHp = field.bossFight.data.hp;
      break;
    default:
      break;
  }
  isHide = false;
  UpdateHpText();
}

void Brick::UpdateHpText() {
  GamePlayManager& field = MutableField();
  if (brickType == BrickType::Boss) {
    if (bossHp > BigNumber()) {
      CallHook(field.hooks.bossUiUpdateHpBar, bossHp);
    } else if (!isHide) {
      HideBrick();
      // Counted first: the power-up panel reads the count when it hears the event.
      MutableStore().UpdateDefeatBrickCount(1);
      EventManager::Instance().PushEvent(UConst::Event_OnDefeatBrick);
      field.HideBossBrick(true, false);
    }
    return;
  }
  if (hp <= 0) {
    if (!isHide) Break();
    return;
  }
  // The number is drawn from hp by the renderer; only the tint follows it here.
  if (brickType == BrickType::Normal) tint = field.GetBrickColor(hp);
}

void Brick::Break() {
  HideBrick();
  DataManager& store = MutableStore();
  // Counted first: the power-up panel reads the count when it hears the event.
  store.UpdateDefeatBrickCount(1);
  EventManager::Instance().PushEvent(UConst::Event_OnDefeatBrick);
  // May lay out the next level within this call; this brick may be set up again.
  const BrickType brokenType = brickType;
  const int paidGold = goldCount;
  MutableField().OnBrickHide(brokenType);
  if (brokenType == BrickType::Black) {
    store.AddBlackBrick(1);
  } else if (brokenType == BrickType::Gold) {
    if (store.DoubleGold()) {
      store.AddGold(2 * paidGold);
      store.DoubleGold(false);
    } else {
      store.AddGold(paidGold);
    }
  }
}

void Brick::HideBrick() {
  isHide = true;
  GetNode().SetActive(false);
}

int Brick::ReceiveDamage(int damage, DamagePayment payment, TempBallData* ballData) {
  GamePlayManager& field = MutableField();
  DataManager& store = MutableStore();
  // Black bricks shrug off balls while normal bricks stand, unless a skill says otherwise.
  if (ballData != nullptr && brickType == BrickType::Black && field.activeNormalBrickCount > 0) {
    const auto& always = store.BallAlwaysDamageBlackBrickDic;
    const auto entry = always.find(ballData->ballType);
    if (entry != always.end() && !entry->second) return 0;
  }
  if (brickType == BrickType::Boss) {
    if (field.bossBrickInShield || !field.IsBossLevel()) return 0;
    if (ballData != nullptr) {
      const auto has = [&](const std::vector<BallType>& list) {
        return std::find(list.begin(), list.end(), ballData->ballType) != list.end();
      };
      const damage_rules::BossModifier modifier =
          has(field.bossHalfDamageBallList)     ? damage_rules::BossModifier::Half
          : has(field.bossDoubleDamageBallList) ? damage_rules::BossModifier::Double
                                                : damage_rules::BossModifier::None;
      damage = damage_rules::BossDamage(damage, modifier);
    }
    bossHp -= BigNumber(static_cast<double>(damage));
  } else {
    if (hp < damage) damage = std::max(hp, 0);
    if (payment == DamagePayment::BrickPays) store.AddMoney(damage);
    hp -= damage;
  }
  // The achievements keep a damage record for each kind of the shop and for
  // no other: the snow ball's hits are not asked about.
  if (ballData != nullptr && IsShopBallType(ballData->ballType)) {
    CallHook(field.hooks.achievementAddBallDamage, ballData->ballType, damage);
  }
  UpdateHpText();
  return damage;
}

void Brick::RestoresHp(float rate) {
  if (brickType != BrickType::Boss) return;
  const BigNumber& full = MutableField().bossFight.data.hp;
  const BigNumber healed = bossHp + full * static_cast<double>(rate);
  bossHp = healed >= full ? full : healed;
  UpdateHpText();
}

void Brick::OnTap() {
  GamePlayManager& field = MutableField();
  CallHook(field.hooks.guideHideGuide, GuideType::ClickBrick);
  ReceiveDamage(MutableStore().Counters().TapDamage(), DamagePayment::BrickPays, nullptr);
  SoundManager::Instance().PlayAudio(SoundType::Tap2);
}

void Brick::OnPress(float frameSeconds) {
  if (!MutableStore().longPressDamage) return;
  if (pressDamageCd < 0) {
    pressDamageCd = UConst::Value_LongPressDamageCd;
    OnTap();
  } else {
    pressDamageCd -= frameSeconds;
  }
}

void Brick::OnCollisionEnter2D(engine::Node& other) {
  isExtraBallDamage = false;
  DataManager& store = MutableStore();
  const BallType kind = BallTypeOfTag(other.Tag());
  TempBallData* data = nullptr;
  if (other.CompareTag(kTagScatterExtra)) {
    data = store.GetTempBallData(BallType::SCATTER);
    isExtraBallDamage = true;
    // An extra ball lives until its first brick.
    if (auto* ball = other.GetComponent<BaseBall>()) ball->EndAtBrick();
  } else if (kind != BallType::None) {
    data = store.GetTempBallData(kind);
    if (kind == BallType::PLASMA && data != nullptr) {
      MutableField().CreatePlasmaSplashDamage(data, other.Position());
    }
  } else if (other.CompareTag(kTagSnow)) {
    data = &store.snowBallData;
    const damage_rules::SnowBallGrowth grown = damage_rules::SnowBallAfterHit(
        data->finalPower, data->finalSpeed, UConst::Value_SnowBallMaxSpeed);
    data->finalPower = grown.power;
    if (grown.speed != data->finalSpeed) {
      data->finalSpeed = grown.speed;
      data->finalSpeedSqr = data->finalSpeed * data->finalSpeed;
      if (auto* ball = other.GetComponent<BaseBall>()) ball->CorrectSpeed();
    }
  }
  if (data == nullptr) return;
  const int damage = isExtraBallDamage
                         ? damage_rules::ExtraBallDamage(data->finalPower, store.extraBallDamage2X)
                         : data->finalPower;
  // The speed check turns a ball that goes on hurting no brick; an extra ball
  // ends here and needs no note.
  if (ReceiveDamage(damage, DamagePayment::BrickPays, data) > 0 && !isExtraBallDamage)
    NoteHitBy(other);
}

void Brick::NoteHitBy(engine::Node& ballNode) {
  if (auto* ball = ballNode.GetComponent<BaseBall>()) ball->NoteBrickHit();
}

void Brick::OnTriggerEnter2D(engine::Node& other) {
  DataManager& store = MutableStore();
  if (other.CompareTag(kTagPlasmaRange)) {
    TempBallData* plasma = store.GetTempBallData(BallType::PLASMA);
    if (plasma == nullptr) return;
    ReceiveDamage(damage_rules::SplashDamage(plasma->finalPower, store.splashDamage4X),
                  DamagePayment::BrickPays, plasma);
  } else if (other.CompareTag(kTagCannon)) {
    TempBallData* cannon = store.GetTempBallData(BallType::CANNON);
    // The trigger is a child of the cannon ball it reaches out from.
    if (cannon != nullptr &&
        ReceiveDamage(cannon->finalPower, DamagePayment::BrickPays, cannon) > 0 &&
        other.Parent() != nullptr) {
      NoteHitBy(*other.Parent());
    }
  }
}

}  // namespace pellmire
