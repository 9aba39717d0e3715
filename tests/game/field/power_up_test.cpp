// The power-ups on the field, through the real countdown: the game clock is
// advanced in frames, the physics steps and the delayed calls run as in a game.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

#include "engine/audio/audio_service.h"
#include "engine/core/context.h"
#include "engine/graphics/camera_2d.h"
#include "engine/graphics/pointer_input.h"
#include "framework/game_sounds.h"
#include "framework/save_keys.h"
#include "framework/sound_manager.h"
#include "game/field/click_frenzy_collider.h"
#include "game/field/demon_core.h"
#include "game/state/temp_ball_data.h"
#include "tests/game/field/field_fixture.h"
#include "tests/support/writable_state.h"

namespace pellmire {
namespace {

// Notes the snow ball's speed at each of its contacts, walls and bricks: two
// contacts in one physics step are two notes.
class ContactSpeeds : public engine::Component {
 public:
  const TempBallData* data = nullptr;
  std::vector<int> speeds;
  void OnCollisionEnter2D(engine::Node& /*other*/) override { speeds.push_back(data->finalSpeed); }
};

class PowerUpTest : public FieldTest {
 protected:
  void StartAtLevel(int level) {
    Prefs().SetInt(SaveKeys::Name(SaveKey::GameLevel), level);
    StartField();
  }

  double Now() { return world.ctx.Time().Now(); }
  double Money() { return Store().Money().ToDouble(); }

  // Frames until the power-up stops running; the game seconds that took.
  double SecondsUntilEnd(PowerUpType type, double limit = 200) {
    const double start = Now();
    while (field->PowerUpRunning(type) && Now() - start < limit)
      world.Advance(0.02);
    return Now() - start;
  }

  // The demon core as the power-up panel starts it: used, then its damage set.
  void UseDemonCore() {
    field->UsePowerUps(PowerUpType::DemonCore);
    field->SetDemonCoreDamage(field->GetDemonCoreDamage());
  }

  std::vector<int> HitPoints() const {
    std::vector<int> hp;
    for (const Brick* brick : field->bricksList)
      hp.push_back(brick->hp);
    return hp;
  }

  // A finger down and up at a screen pixel, read by the next frame.
  void TapScreen(engine::Vec2 pixel) {
    auto& pointer = world.ctx.GetService<engine::PointerInput>();
    pointer.Push({engine::PointerEvent::Phase::Down, pixel});
    pointer.Push({engine::PointerEvent::Phase::Up, pixel});
    world.Advance(0.02);
  }

  // In the current world: the newest one made.
  static bool Playing(SoundType sound) {
    const auto clip = engine::Context::Current().GetService<engine::AudioService>().LoadClip(
        SoundPath(Name(sound)));
    for (const auto& channel : SoundManager::Instance().AudioChannels()) {
      if (channel.IsPlaying() && channel.Clip() == clip) return true;
    }
    return false;
  }

  int FrenzyBallCount() const {
    int count = 0;
    for (const auto& child : field->ballRoot->Children()) {
      const auto* ball = child->GetComponent<BaseBall>();
      count += ball != nullptr && ball->GetNode().ActiveSelf() && ball->isClickFrenzyBall ? 1 : 0;
    }
    return count;
  }
};

TEST_F(PowerUpTest, ATimedPowerUpEndsAtTheTickItsDurationAfterItsUse) {
  StartField();
  struct Case {
    bool skill;
    bool bonus;
    int seconds;
  };
  const Case cases[] = {
      {false, false, 30}, {true, false, 60}, {false, true, 90}, {true, true, 120}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "skill " << c.skill << ", bonus " << c.bonus);
    Store().powerUpTimex2 = c.skill;
    Store().PowerUpAddDur(c.bonus);
    ASSERT_FALSE(field->powerCDIng);
    field->UsePowerUps(PowerUpType::CashedUp);
    EXPECT_TRUE(field->powerCashedUp);
    EXPECT_TRUE(field->powerCDIng);
    // Counted at once: the badge shows D - 1 right away.
    EXPECT_EQ(field->cashedUpEndTime, c.seconds - 1);
    EXPECT_EQ(field->CashedUpAddition(), 2);
    const double ran = SecondsUntilEnd(PowerUpType::CashedUp);
    EXPECT_NEAR(ran, c.seconds, 0.021);
    EXPECT_EQ(field->CashedUpAddition(), 1);
    EXPECT_FALSE(field->powerCDIng);
  }
}

TEST_F(PowerUpTest, TwoPowerUpsHalfASecondApartShareOneCountdown) {
  StartField();
  field->UsePowerUps(PowerUpType::CashedUp);
  world.Advance(0.5);
  field->UsePowerUps(PowerUpType::ClickFrenzy);
  // The second was counted by the countdown already armed, not at once.
  EXPECT_EQ(field->clickFrenzyEndTime, 30);
  EXPECT_EQ(field->cashedUpEndTime, 29);
  const double first = SecondsUntilEnd(PowerUpType::CashedUp);
  EXPECT_NEAR(first, 29.5, 0.021);
  EXPECT_TRUE(field->powerClickFrenzy);
  // One tick a second for both: a second chain would end it early.
  const double second = 0.5 + first + SecondsUntilEnd(PowerUpType::ClickFrenzy);
  EXPECT_GT(second, 30.0);
  EXPECT_LE(second, 31.0);
  EXPECT_FALSE(field->clickFrenzyCollider->IsAreaActive());
  EXPECT_FALSE(field->powerCDIng);
}

TEST_F(PowerUpTest, GoldX2LeavesTheCountdownIdleSoALaterPowerUpStillEnds) {
  StartField();
  field->UsePowerUps(PowerUpType::GoldX2);
  EXPECT_TRUE(Store().DoubleGold());
  EXPECT_EQ(Prefs().GetInt("doubleGold", -1), 1);
  EXPECT_FALSE(field->powerCDIng);
  world.Advance(3);
  field->UsePowerUps(PowerUpType::CashedUp);
  EXPECT_TRUE(field->powerCDIng);
  EXPECT_NEAR(SecondsUntilEnd(PowerUpType::CashedUp), 30, 0.021);
  EXPECT_FALSE(field->powerCashedUp);
  // Gold x2 has no countdown: it waits for the next gold brick.
  EXPECT_TRUE(Store().DoubleGold());
}

TEST_F(PowerUpTest, EachPowerUpPlaysItsOwnSound) {
  const struct {
    PowerUpType type;
    SoundType sound;
  } cases[] = {{PowerUpType::CashedUp, SoundType::CashedUp},
               {PowerUpType::ClickFrenzy, SoundType::TapNewBall},
               {PowerUpType::DemonCore, SoundType::DemonCore2},
               {PowerUpType::SnowBall, SoundType::NewBall},
               {PowerUpType::GoldX2, SoundType::CashedUp}};
  for (const auto& c : cases) {
    SCOPED_TRACE(Name(c.type));
    testing_support::TestWorld own;
    MutableStore().Init();
    GamePlayManager& fresh = BuildPlayField(own.ctx.CurrentScene());
    const FieldCorners corners = DefaultPortraitCorners();
    fresh.SetCornerPoint(corners.topLeft, corners.topRight, corners.bottomLeft,
                         corners.bottomRight);
    EXPECT_FALSE(Playing(c.sound));
    fresh.UsePowerUps(c.type);
    EXPECT_TRUE(Playing(c.sound));
  }
}

TEST_F(PowerUpTest, GoldX2UsedOnAGoldLevelKeepsTheLabelYetTheBrickPaysDouble) {
  StartAtLevel(150);
  ASSERT_TRUE(field->IsGoldLevel());
  const std::string label = field->goldBrick->textGold;
  const int gold = field->goldBrick->goldCount;
  const int before = Store().RunGold();
  field->UsePowerUps(PowerUpType::GoldX2);
  EXPECT_EQ(field->goldBrick->textGold, label);
  // A pulse as strong as the brick breaks it.
  field->UsePowerUps(PowerUpType::DemonCore);
  field->SetDemonCoreDamage(field->goldBrick->hp);
  world.Advance(0.32);
  EXPECT_FALSE(field->IsGoldLevel());
  EXPECT_EQ(Store().RunGold() - before, 2 * gold);
  EXPECT_FALSE(Store().DoubleGold());
}

TEST_F(PowerUpTest, EachUseSpendsACharge) {
  Prefs().SetInt(SaveKeys::Name(SaveKey::PowerUpsCount), 3);
  StartField();
  field->UsePowerUps(PowerUpType::SnowBall);
  field->UsePowerUps(PowerUpType::GoldX2);
  EXPECT_EQ(Store().PowerUps().Charges(), 1);
  EXPECT_EQ(Store().GetPowerUpState(PowerUpType::SnowBall), 1);
  EXPECT_EQ(Store().GetPowerUpState(PowerUpType::GoldX2), 1);
  EXPECT_EQ(Store().GetPowerUpState(PowerUpType::CashedUp), -1);
  EXPECT_EQ(field->powerUpUses[ToInt(PowerUpType::SnowBall)], 1);
  EXPECT_EQ(field->powerUpUses[ToInt(PowerUpType::CashedUp)], 0);
}

// Level 151: 16 black bricks of 302 and 84 normal ones of 151; a pulse deals 16.
TEST_F(PowerUpTest, ADemonCorePulseStrikesEveryStandingBrickBlackOnesToo) {
  StartAtLevel(151);
  ASSERT_TRUE(field->ballList.empty());
  ASSERT_GT(field->activeNormalBrickCount, 0);
  const std::vector<int> start = HitPoints();
  const double money = Money();
  UseDemonCore();
  ASSERT_EQ(field->demonCoreDamage, 16);
  EXPECT_TRUE(field->demonCore->GetNode().ActiveSelf());
  world.Advance(0.28);
  EXPECT_EQ(HitPoints(), start);  // the strike comes 0.3 s after the pulse
  world.Advance(0.04);
  int black = 0;
  for (std::size_t i = 0; i < start.size(); ++i) {
    EXPECT_EQ(HitPoints()[i], start[i] - 16) << "brick " << i;
    black += field->bricksList[i]->brickType == BrickType::Black ? 1 : 0;
  }
  EXPECT_EQ(black, 16);
  EXPECT_DOUBLE_EQ(Money() - money, 100 * 16);  // paid once, for the sum
  // The next pulse 1.1 s after the first, its strike 0.3 s after it.
  world.Advance(1.06);
  EXPECT_EQ(HitPoints()[0], start[0] - 16);
  world.Advance(0.04);
  EXPECT_EQ(HitPoints()[0], start[0] - 32);
  EXPECT_EQ(field->demonCore->pulses, 2);
  // The circle grows from nothing and fades while it does.
  EXPECT_GT(field->demonCore->circleObj->localScale.x, 0.0f);
  EXPECT_LT(field->demonCore->circleColor.a, field->demonCore->defaultColor.a);

  SecondsUntilEnd(PowerUpType::DemonCore);
  EXPECT_FALSE(field->demonCore->GetNode().ActiveSelf());
  EXPECT_FALSE(field->demonCore->isShowIng);
  const std::vector<int> ended = HitPoints();
  world.Advance(3);
  EXPECT_EQ(HitPoints(), ended);
}

TEST_F(PowerUpTest, OnAGoldLevelAPulseStrikesOnlyTheGoldBrickAndPaysForIt) {
  StartAtLevel(150);
  ASSERT_TRUE(field->IsGoldLevel());
  const int gold = field->goldBrick->hp;
  const double money = Money();
  field->UsePowerUps(PowerUpType::CashedUp);
  UseDemonCore();
  world.Advance(0.32);
  EXPECT_EQ(field->goldBrick->hp, gold - 16);
  EXPECT_DOUBLE_EQ(Money() - money, 2 * 16);  // cashed up
  EXPECT_EQ(StandingBricks(), 0);
}

// Level 501: bricks of 501 and 3006 hit points outlast a 30 s snow ball.
TEST_F(PowerUpTest, TheSnowBallGrowsAtEveryContactFromPowerOneAndSpeedOne) {
  StartAtLevel(501);
  const std::vector<int> start = HitPoints();
  field->UsePowerUps(PowerUpType::SnowBall);
  BaseBall& snow = *field->snowBall;
  TempBallData& data = Store().snowBallData;
  ASSERT_TRUE(snow.GetNode().ActiveSelf());
  EXPECT_EQ(snow.GetNode().Tag(), "SNOW");
  EXPECT_EQ(snow.tempBallData, &data);
  EXPECT_EQ(data.finalPower, 1);
  EXPECT_NEAR(snow.Velocity().Length(), 1.0f, 1e-4);
  EXPECT_TRUE(field->ballList.empty());  // not a main ball

  ContactSpeeds& notes = snow.GetNode().AddComponent<ContactSpeeds>();
  notes.data = &data;
  int firstDamage = 0;
  int lastSpeed = data.finalSpeed;
  while (field->powerSnowBall) {
    world.Advance(0.02);
    // A speed that grew is given to the ball at once.
    if (data.finalSpeed != lastSpeed) {
      EXPECT_NEAR(snow.Velocity().Length(), static_cast<float>(data.finalSpeed), 0.05f);
      lastSpeed = data.finalSpeed;
    }
    if (firstDamage == 0) {
      for (std::size_t i = 0; i < start.size(); ++i)
        firstDamage += start[i] - field->bricksList[i]->hp;
    }
  }
  // Each contact adds 2 until the speed is no longer below 20.
  std::vector<int> speeds{1};
  for (const int speed : notes.speeds) {
    if (speed != speeds.back()) speeds.push_back(speed);
  }
  EXPECT_EQ(speeds, (std::vector<int>{1, 3, 5, 7, 9, 11, 13, 15, 17, 19, 21}));
  EXPECT_GT(notes.speeds.size(), speeds.size());  // it went on meeting things at 21
  EXPECT_EQ(firstDamage, 11);                     // power 1, grown by 10 before the hit
  EXPECT_GT(data.finalPower, 11);
  EXPECT_FALSE(snow.GetNode().ActiveSelf());

  // Used again it starts where it went away, small and slow once more.
  const engine::Vec3 left = snow.GetNode().Position();
  field->UsePowerUps(PowerUpType::SnowBall);
  EXPECT_EQ(snow.GetNode().Position().x, left.x);
  EXPECT_EQ(snow.GetNode().Position().y, left.y);
  EXPECT_EQ(data.finalPower, 1);
  EXPECT_NEAR(snow.Velocity().Length(), 1.0f, 1e-4);
}

TEST_F(PowerUpTest, TheSnowBallsHitsAreNotReportedAsAnAchievementKindsDamage) {
  Prefs().SetInt(SaveKeys::Name(SaveKey::BallCount, ToInt(BallType::BASIC)), 1);
  StartAtLevel(501);
  // As the achievements will: one damage record per kind of the shop.
  std::vector<BallType> reported;
  field->hooks.achievementAddBallDamage = [&reported](BallType kind, int) {
    reported.push_back(kind);
  };
  field->UsePowerUps(PowerUpType::SnowBall);
  const int startPower = Store().snowBallData.finalPower;
  world.Advance(25);
  ASSERT_GT(Store().snowBallData.finalPower, startPower);  // the snow ball hit bricks
  int basic = 0;
  for (const BallType kind : reported) {
    EXPECT_NE(kind, BallType::SnowBall);
    basic += kind == BallType::BASIC ? 1 : 0;
  }
  EXPECT_GT(basic, 0);
}

TEST_F(PowerUpTest, ClickFrenzyTapsThrowInBallsWhileItRunsAndNotAfter) {
  StartField();
  const engine::Camera2D camera{{0, 0}, 9.6f, {0, 0, 1080, 1920}};
  field->clickFrenzyCollider->mainCamera = &camera;
  const engine::Vec2 pixel{640, 560};  // world (1, 4), inside the field
  TapScreen(pixel);
  EXPECT_EQ(FrenzyBallCount(), 0);
  field->UsePowerUps(PowerUpType::ClickFrenzy);
  TapScreen(pixel);
  TapScreen(pixel);
  EXPECT_EQ(FrenzyBallCount(), 2);
  SecondsUntilEnd(PowerUpType::ClickFrenzy);
  const int before = FrenzyBallCount();
  TapScreen(pixel);
  EXPECT_EQ(FrenzyBallCount(), before);
  EXPECT_FALSE(field->clickFrenzyCollider->IsAreaActive());
}

TEST_F(PowerUpTest, TheClaimEndsEveryTimedPowerUpByItsOwnEndStep) {
  StartAtLevel(151);
  for (const PowerUpType type : kAllPowerUpTypes)
    field->UsePowerUps(type);
  field->SetDemonCoreDamage(field->GetDemonCoreDamage());
  world.Advance(2.5);
  ASSERT_TRUE(field->powerCDIng);
  field->EndPowerUpsAtClaim();
  for (const PowerUpType type : {PowerUpType::CashedUp, PowerUpType::ClickFrenzy,
                                 PowerUpType::DemonCore, PowerUpType::SnowBall}) {
    EXPECT_FALSE(field->PowerUpRunning(type)) << Name(type);
  }
  EXPECT_FALSE(field->powerCDIng);
  EXPECT_FALSE(field->clickFrenzyCollider->IsAreaActive());
  EXPECT_FALSE(field->demonCore->GetNode().ActiveSelf());
  EXPECT_FALSE(field->snowBall->GetNode().ActiveSelf());
  EXPECT_TRUE(Store().DoubleGold());  // the claim leaves gold x2 alone
  // The tick that was due is gone with the rest: a power-up of the next run,
  // used at once, is counted by one countdown, not two.
  const std::vector<int> ended = HitPoints();
  field->UsePowerUps(PowerUpType::CashedUp);
  EXPECT_NEAR(SecondsUntilEnd(PowerUpType::CashedUp), 30, 0.021);
  EXPECT_EQ(HitPoints(), ended);  // and no pulse struck after the end
}

TEST_F(PowerUpTest, ARunningPowerUpEndsWithTheSessionWhileGoldX2IsKept) {
  Prefs().SetInt(SaveKeys::Name(SaveKey::PowerUpsCount), 2);
  StartField();
  field->UsePowerUps(PowerUpType::CashedUp);
  field->UsePowerUps(PowerUpType::GoldX2);
  world.Advance(5);
  ASSERT_TRUE(field->powerCashedUp);

  // The next start of the game over the same save.
  testing_support::TestWorld next;
  for (const auto& [key, value] : Prefs().Values()) {
    std::visit(
        [&next, &key](const auto& v) {
          using V = std::decay_t<decltype(v)>;
          if constexpr (std::is_same_v<V, int>) {
            next.prefs->SetInt(key, v);
          } else if constexpr (std::is_same_v<V, float>) {
            next.prefs->SetFloat(key, v);
          } else {
            next.prefs->SetString(key, v);
          }
        },
        value);
  }
  MutableStore().Init();
  GamePlayManager& again = BuildPlayField(next.ctx.CurrentScene());
  const FieldCorners c = DefaultPortraitCorners();
  again.SetCornerPoint(c.topLeft, c.topRight, c.bottomLeft, c.bottomRight);
  EXPECT_NE(&again, field);
  EXPECT_FALSE(again.powerCashedUp);
  EXPECT_EQ(again.CashedUpAddition(), 1);
  EXPECT_FALSE(again.powerCDIng);
  EXPECT_TRUE(MutableStore().DoubleGold());
  EXPECT_EQ(MutableStore().GetPowerUpState(PowerUpType::CashedUp), 1);
}

}  // namespace
}  // namespace pellmire
