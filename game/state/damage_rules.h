#pragma once

namespace pellmire::damage_rules {

// How hard a hit lands, rule by rule. The bricks' contact callbacks only
// decide which rule applies; the numbers live here.

// A skill multiplies a hit by `factor`; without it the hit is shared out:
// 1 / factor of it, rounded up in single precision, so it never drops to 0.
// Saturates instead of overflowing for absurd powers.
int BoostedOrShared(int damage, bool boosted, int factor);

// An extra ball (scatter extras, click-frenzy balls) hits for twice its
// kind's power with the extra-ball skill, else for half of it.
inline constexpr int kExtraBallFactor = 2;
int ExtraBallDamage(int power, bool extraBallDamage2X);

// A plasma splash hurts each brick it reaches for four times the plasma
// power with the splash skill, else for a quarter of it.
inline constexpr int kSplashFactor = 4;
int SplashDamage(int plasmaPower, bool splashDamage4X);

// A boss takes half (rounded down) from the kinds its skill halves and
// twice from the kinds its skill doubles.
enum class BossModifier { None, Half, Double };
int BossDamage(int damage, BossModifier modifier);

// The snow ball grows with every brick it hits: +10 power, and +2 speed
// while its speed is below the limit.
inline constexpr int kSnowBallPowerPerHit = 10;
inline constexpr int kSnowBallSpeedPerHit = 2;
struct SnowBallGrowth {
  int power;
  int speed;
};
SnowBallGrowth SnowBallAfterHit(int power, int speed, int maxSpeed);

}  // namespace pellmire::damage_rules
