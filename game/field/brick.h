#pragma once

#include <cstdint>
#include <string>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "game/field/palette.h"
#include "game/state/big_number.h"
#include "game/state/game_types.h"

namespace pellmire {

class TempBallData;

// One brick: the hundred of a level, the gold brick of every tenth level and
// the boss brick. It holds its hit points, takes damage from balls, splashes,
// cannon triggers, taps and lasers, pays one unit of money per point of damage
// it takes, and breaks once when its hit points run out.
class Brick : public engine::Component {
 public:
  int hp = 0;
  BigNumber bossHp;
  BrickType brickType = BrickType::Normal;
  bool isHide = true;
  bool isExtraBallDamage = false;
  int goldCount = 0;
  float pressDamageCd = 0;

  // What the renderer draws: the picture's tint, the number's colour, the size
  // and, for the gold brick, its label. The number itself is drawn from hp.
  engine::Color tint{};
  engine::Color textColor = ColorOf(ColorToken::BrickDigits);
  engine::Vec2 size{1, 1};
  std::string textGold;

  bool IsHide() const { return isHide; }

  // Hit points of a brick of a type at a level ("Boss" has its own data).
  static int HitPoints(int level, BrickType type);

  void SetSize(engine::Vec2 newSize);
  void UpdateBrick(int level, BrickType type);
  void UpdateHpText();
  void HideBrick();
  // Who pays the money for the damage a brick takes.
  enum class DamagePayment {
    BrickPays,   // the brick pays what it took at once (balls, taps)
    CallerPays,  // the caller sums several hits and pays once (a laser beam)
  };
  // Applies damage and returns what was taken. ballData: the kind that dealt it,
  // null for taps, lasers and the demon core.
  int ReceiveDamage(int damage, DamagePayment payment, TempBallData* ballData);
  // Heals the boss by a share of its full hit points, never above full.
  void RestoresHp(float rate);
  void OnTap();
  // Once per frame while the pointer stays down on the brick.
  void OnPress(float frameSeconds);

  void OnCollisionEnter2D(engine::Node& other) override;
  void OnTriggerEnter2D(engine::Node& other) override;

 private:
  void Break();
  // Tells the ball on this node, if any, that it has just hurt a brick.
  static void NoteHitBy(engine::Node& ballNode);
};

}  // namespace pellmire
