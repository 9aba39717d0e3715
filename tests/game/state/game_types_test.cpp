/*
 * Fixes the text and the number that Name and ToInt give for enumerators of the game's enums,
 * since ball numbers also end up in save keys, and checks that numbers without an enumerator give
 * an empty name.
 */
#include "game/state/game_types.h"

#include <gtest/gtest.h>

namespace pellmire {
namespace {

TEST(GameTypes, NamesAreSpelledAsTheEnumerationAndNumbersFollowItsOrder) {
  struct Case {
    std::string_view name;
    int number;
    std::string_view want;
  };
  // One table can mix the enums because every row is reduced to text and an int as it is built.
  const Case cases[] = {
      {Name(BallType::None), ToInt(BallType::None), "None"},
      {Name(BallType::BASIC), ToInt(BallType::BASIC), "BASIC"},
      {Name(BallType::POISON), ToInt(BallType::POISON), "POISON"},
      {Name(BallType::SnowBall), ToInt(BallType::SnowBall), "SnowBall"},
      {Name(BrickType::Boss), ToInt(BrickType::Boss), "Boss"},
      {Name(PowerUpType::CashedUp), ToInt(PowerUpType::CashedUp), "CashedUp"},
      {Name(PowerUpType::GoldX2), ToInt(PowerUpType::GoldX2), "GoldX2"},
      {Name(PrestigeType::UnlockVausLaser), ToInt(PrestigeType::UnlockVausLaser),
       "UnlockVausLaser"},
      {Name(PrestigeAdType::Money10X), ToInt(PrestigeAdType::Money10X), "Money10X"},
      {Name(PrestigeAdType::KeepABall), ToInt(PrestigeAdType::KeepABall), "KeepABall"},
      {Name(SkillType::SplashDamage4x), ToInt(SkillType::SplashDamage4x), "SplashDamage4x"},
      {Name(SkillType::None), ToInt(SkillType::None), "None"},
      {Name(GuideType::Boss), ToInt(GuideType::Boss), "Boss"},
      {Name(AchievementType::UnlockLasersCount), ToInt(AchievementType::UnlockLasersCount),
       "UnlockLasersCount"},
      {Name(UpgradeBtnType::LASERS), ToInt(UpgradeBtnType::LASERS), "LASERS"},
  };
  // Matched to the rows above by position, so a new row needs its number at the same place. None
  // is not 0 everywhere: it is 0 for balls but 14 for skills, so a zeroed SkillType is a real
  // skill.
  const int numbers[] = {0, 1, 6, 7, 4, 0, 4, 3, 1, 3, 4, 14, 5, 7, 6};
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    EXPECT_EQ(cases[i].name, cases[i].want);
    EXPECT_EQ(cases[i].number, numbers[i]) << cases[i].want;
  }
}

TEST(GameTypes, ANumberOutsideTheEnumerationHasNoName) {
  // SnowBall is 7, so 8 lies just past it, and -1 tests the lower side. A lookup by number has to
  // check both bounds before it indexes.
  EXPECT_EQ(Name(static_cast<BallType>(8)), "");
  EXPECT_EQ(Name(static_cast<SkillType>(-1)), "");
}

}  // namespace
}  // namespace pellmire
