// Boss fights on the field, through real physics steps and the game clock:
// the boss of each boss level, its skills' timers, shield, heal, freeze, the
// time limit, disabling a skill and every way a fight ends.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/memory_prefs.h"
#include "engine/physics/rigidbody_2d.h"
#include "framework/save_keys.h"
#include "game/field/freezes_target.h"
#include "game/field/laser_manager.h"
#include "tests/game/field/field_fixture.h"

namespace pellmire {
namespace {

class BossFightTest : public FieldTest {
 protected:
  // A save at a level and boss level, with balls of the kinds given.
  void Start(int bossLevel, std::vector<std::pair<BallType, int>> balls = {}, int level = 1) {
    Prefs().SetInt(SaveKeys::Name(SaveKey::GameLevel), level);
    Prefs().SetInt(SaveKeys::Name(SaveKey::BossLevel), bossLevel);
    for (const auto& [kind, count] : balls)
      Prefs().SetInt(SaveKeys::Name(SaveKey::BallCount, ToInt(kind)), count);
    StartField();
  }

  double Now() { return world.ctx.Time().Now(); }
  void Frames(double seconds) { world.Advance(seconds); }
  double BossHp() const { return field->bossBrick->bossHp.ToDouble(); }

  const BossSkillTimer& Timer(BossSkillType type) const {
    for (const auto& timer : field->bossFight.timers) {
      if (timer->bossSkillData().bossSkillType == type) return *timer;
    }
    ADD_FAILURE() << "no timer of " << Name(type);
    return *field->bossFight.timers.front();
  }

  // Frames until the condition holds; false after `limit` seconds.
  template <class Condition>
  bool FramesUntil(Condition condition, double limit) {
    const double start = Now();
    while (!condition()) {
      if (Now() - start > limit) return false;
      Frames(0.02);
    }
    return true;
  }

  std::vector<BaseBall*> BallsOf(BallType kind) const {
    std::vector<BaseBall*> balls;
    for (BaseBall* ball : field->ballList) {
      if (ball->tempBallData->ballType == kind) balls.push_back(ball);
    }
    return balls;
  }
};

// The sixteen bosses come round again from level 17; the hit points grow by
// 30 % a level, also past level 338, where 1.3 to the power of the level
// leaves single precision.
TEST_F(BossFightTest, EachBossLevelFightsItsBossWithHitPointsGrowingThirtyPercentALevel) {
  struct Case {
    int level;
    BossType type;
  };
  const Case cases[] = {
      {1, BossType::BlockHero},  {2, BossType::Octopus},      {16, BossType::MasterMind},
      {17, BossType::BlockHero}, {288, BossType::MasterMind}, {289, BossType::BlockHero},
      {338, BossType::Octopus},  {339, BossType::Dinosaur},   {1000, BossType::MissVampire}};
  Start(1);
  double previousLog = 0;
  int previousLevel = 0;
  for (const Case& c : cases) {
    Store().UpdateCurBossLevel(c.level);
    ASSERT_TRUE(field->ShowBossBrick()) << c.level;
    EXPECT_EQ(field->bossFight.data.bossType, c.type) << c.level;
    EXPECT_EQ(field->bossFight.data.bossLevel, c.level);
    const BigNumber hp = field->bossBrick->bossHp;
    ASSERT_TRUE(hp > BigNumber()) << c.level;
    EXPECT_EQ(hp.ToString(), field->NextFightHp().ToString()) << c.level;
    // log10 of 100000 x 1.3^L x 5, with 1.3 a little below 1.3 in single precision.
    const double log = std::log10(hp.coefficient) + 3.0 * hp.magnitude;
    const double expected = std::log10(5e5) + c.level * std::log10(1.3);
    EXPECT_NEAR(log, expected, 2e-5 * c.level) << c.level;
    if (previousLevel > 0) {
      EXPECT_NEAR((log - previousLog) / (c.level - previousLevel), std::log10(1.3), 1e-7)
          << previousLevel << " to " << c.level;
    }
    previousLog = log;
    previousLevel = c.level;
    field->ExitBossFight();
  }
  Store().UpdateCurBossLevel(1);
  ASSERT_TRUE(field->ShowBossBrick());
  EXPECT_LT(BossHp(), 650000.0);
  EXPECT_GT(BossHp(), 649999.0);
  field->ExitBossFight();
  Store().UpdateCurBossLevel(2);
  ASSERT_TRUE(field->ShowBossBrick());
  EXPECT_LT(BossHp(), 845000.0);
  EXPECT_GT(BossHp(), 844999.0);
}

// A boss of no hit points (a save's boss level far below 1) would be won
// inside its own set-up: no fight starts, nothing is paid or granted.
TEST_F(BossFightTest, ABossWithoutHitPointsStartsNoFight) {
  Start(1);
  Store().UpdateCurBossLevel(-1000);
  Store().AddBlackBrick(5000);
  const BigNumber bb = Store().BlackBricks();
  EXPECT_FALSE(field->BuyBossFight());
  EXPECT_FALSE(field->ShowBossBrick());
  Frames(0.1);
  EXPECT_FALSE(field->IsBossLevel());
  EXPECT_EQ(Store().Bosses().Level(), -1000);
  EXPECT_EQ(Store().SkillPoints(), 0);
  EXPECT_EQ(Store().BlackBricks(), bb);
  EXPECT_TRUE(field->brickRoot->ActiveSelf());
}

// Octopus: the shield is up from 10 s to 13 s, and again 10 s later; no hit
// lands while it is up.
TEST_F(BossFightTest, TheShieldGoesUpAfterItsCooldownForItsDurationAndStopsEveryHit) {
  Start(2);
  Prefs().SetInt(SaveKeys::Name(SaveKey::LaserLevel), 10);
  ASSERT_TRUE(field->ShowBossBrick());
  const double start = Now();
  ASSERT_TRUE(FramesUntil([&] { return field->bossBrickInShield; }, 20));
  EXPECT_NEAR(Now() - start, 10.0, 0.021);
  const double hp = BossHp();
  field->bossBrick->OnTap();
  LaserManager::Instance().Vertical({0, 0, 0});
  EXPECT_EQ(BossHp(), hp);
  ASSERT_TRUE(FramesUntil([&] { return !field->bossBrickInShield; }, 10));
  EXPECT_NEAR(Now() - start, 13.0, 0.021);
  field->bossBrick->OnTap();
  EXPECT_LT(BossHp(), hp);
  ASSERT_TRUE(FramesUntil([&] { return field->bossBrickInShield; }, 20));
  EXPECT_NEAR(Now() - start, 23.0, 0.021);
}

// A fight that ends in the last step of a shield or a freeze leaves neither
// behind: the next boss takes damage, and the frozen balls fly on with the
// velocity they had.
TEST_F(BossFightTest, AFightEndingInTheLastStepOfAnActionLeavesNoShieldOrFreezeBehind) {
  Start(2, {{BallType::SCATTER, 2}});
  ASSERT_TRUE(field->ShowBossBrick());
  const BossSkillTimer& shield = Timer(BossSkillType::Shield);
  // The step that leaves 0 s of action, one step before the action ends.
  ASSERT_TRUE(
      FramesUntil([&] { return shield.ActionRunning() && shield.curDurationTime() <= 0.0f; }, 20));
  const std::vector<BaseBall*> scatter = BallsOf(BallType::SCATTER);
  ASSERT_EQ(scatter.size(), 2u);
  EXPECT_TRUE(scatter[0]->rb->IsFrozen());
  field->ExitBossFight();
  EXPECT_FALSE(field->bossBrickInShield);
  for (BaseBall* ball : scatter) {
    EXPECT_FALSE(ball->rb->IsFrozen());
    EXPECT_GT(ball->Velocity().Length(), 0.5f);
  }
  ASSERT_TRUE(field->ShowBossBrick());
  const double hp = BossHp();
  field->bossBrick->OnTap();
  EXPECT_LT(BossHp(), hp);
}

// Octopus freezes the SCATTER balls (not the snipers) from 10 s to 15 s; the
// extra balls fly on, and each frozen ball resumes the velocity it had.
TEST_F(BossFightTest, AFreezeStopsTheBallsOfItsKindAndTheyResumeTheirVelocity) {
  Start(2, {{BallType::SCATTER, 1}, {BallType::SNIPER, 1}});
  ASSERT_TRUE(field->ShowBossBrick());
  BaseBall* scatter = BallsOf(BallType::SCATTER).front();
  BaseBall* sniper = BallsOf(BallType::SNIPER).front();
  const double start = Now();
  engine::Vec2 before{};
  ASSERT_TRUE(FramesUntil(
      [&] {
        if (!scatter->rb->IsFrozen()) before = scatter->Velocity();
        return scatter->rb->IsFrozen();
      },
      20));
  EXPECT_NEAR(Now() - start, 10.0, 0.021);
  EXPECT_FALSE(sniper->rb->IsFrozen());
  const engine::Vec2 at = scatter->GetNode().Position().XY();
  Frames(2);
  EXPECT_EQ(scatter->GetNode().Position().XY().x, at.x);
  EXPECT_EQ(scatter->GetNode().Position().XY().y, at.y);
  for (BaseBall* extra : scatter->extraBallList)
    EXPECT_FALSE(extra->rb->IsFrozen());
  ASSERT_TRUE(FramesUntil([&] { return !scatter->rb->IsFrozen(); }, 10));
  EXPECT_NEAR(Now() - start, 15.0, 0.021);
  EXPECT_NEAR(scatter->Velocity().x, before.x, 1e-4);
  EXPECT_NEAR(scatter->Velocity().y, before.y, 1e-4);
}

// BlockHero's freeze target flies from the first start cell; from 10 s to
// 15 s it stands still and holds every ball within its radius, main and
// extra, which then fly on with the velocity they had.
TEST_F(BossFightTest, TheFreezeTargetHoldsTheBallsWithinItsRadiusForItsDuration) {
  Start(1, {{BallType::BASIC, 12}, {BallType::SCATTER, 6}});
  ASSERT_TRUE(field->ShowBossBrick());
  FreezesTarget& target = *field->freezesTarget;
  ASSERT_TRUE(target.GetNode().ActiveInHierarchy());
  const double start = Now();
  // A moment before the hold, one ball is put on the target so that the
  // hold has a ball to take whatever paths the others fly.
  ASSERT_TRUE(FramesUntil([&] { return Now() - start >= 9.95; }, 20));
  ASSERT_FALSE(target.isRed);
  field->ballList.front()->rb->SetPosition(target.GetNode().Position().XY());
  ASSERT_TRUE(FramesUntil([&] { return target.isRed; }, 20));
  EXPECT_NEAR(Now() - start, 10.0, 0.021);
  const engine::Vec2 centre = target.GetNode().Position().XY();
  std::vector<BaseBall*> all;
  for (BaseBall* ball : field->ballList) {
    all.push_back(ball);
    for (BaseBall* extra : ball->extraBallList)
      all.push_back(extra);
  }
  std::vector<BaseBall*> held;
  for (BaseBall* ball : all) {
    const bool within =
        (ball->GetNode().Position().XY() - centre).Length() <= target.radius + 1e-4f;
    EXPECT_EQ(ball->rb->IsFrozen(), within);
    if (within) held.push_back(ball);
  }
  ASSERT_FALSE(held.empty());
  ASSERT_LT(held.size(), all.size());
  Frames(1);
  EXPECT_EQ(target.GetNode().Position().XY().x, centre.x);
  EXPECT_EQ(target.GetNode().Position().XY().y, centre.y);
  ASSERT_TRUE(FramesUntil([&] { return !target.isRed; }, 10));
  EXPECT_NEAR(Now() - start, 15.0, 0.021);
  for (BaseBall* ball : held) {
    EXPECT_FALSE(ball->rb->IsFrozen());
    EXPECT_GT(ball->Velocity().Length(), 0.5f);
  }
  Frames(0.5);
  EXPECT_GT((target.GetNode().Position().XY() - centre).Length(), 0.5f);
  field->ExitBossFight();
  EXPECT_FALSE(target.GetNode().ActiveInHierarchy());
}

// A frozen ball taken off the field during a fight goes back to the pool
// dynamic: the ball made from it next flies.
TEST_F(BossFightTest, AFrozenBallPutAwayComesBackFlying) {
  Start(2, {{BallType::SCATTER, 1}});
  ASSERT_TRUE(field->ShowBossBrick());
  BaseBall* scatter = BallsOf(BallType::SCATTER).front();
  ASSERT_TRUE(FramesUntil([&] { return scatter->rb->IsFrozen(); }, 20));
  field->RemoveBall(BallType::SCATTER);
  // The pool hands its balls out in turn: buy until it is this one again.
  BaseBall* again = nullptr;
  for (int i = 0; i < 64 && again != scatter; ++i)
    again = field->AddBall(Store().GetTempBallData(BallType::BASIC), false);
  ASSERT_EQ(again, scatter);
  const engine::Vec2 at = again->GetNode().Position().XY();
  Frames(0.2);
  EXPECT_FALSE(again->rb->IsFrozen());
  EXPECT_GT((again->GetNode().Position().XY() - at).Length(), 0.05f);
}

// BlockHero heals 2 % of its full hit points every 5 s (and the step that
// re-arms it), never above full.
TEST_F(BossFightTest, TheHealRestoresItsShareEveryCooldownButNeverAboveFull) {
  Prefs().SetInt(SaveKeys::Name(SaveKey::LaserLevel), 400);  // 20,000 a beam
  Start(1);
  ASSERT_TRUE(field->ShowBossBrick());
  const double full = field->bossFight.data.hp.ToDouble();
  LaserManager::Instance().Vertical({0, 0, 0});
  LaserManager::Instance().Vertical({0, 0, 0});
  const double hurt = BossHp();
  EXPECT_NEAR(hurt, full - 40000, 1e-3);
  // 13,000 a heal: three whole heals and the last one capped at full.
  struct Heal {
    double at;
    double gained;
  };
  std::vector<Heal> heals;
  const double start = Now();
  double hp = hurt;
  while (Now() - start < 30) {
    Frames(0.02);
    if (BossHp() > hp) heals.push_back({Now() - start, BossHp() - hp});
    hp = BossHp();
  }
  const Heal expected[] = {{5.0, 13000}, {10.06, 13000}, {15.1, 13000}, {20.16, 1000}};
  ASSERT_EQ(heals.size(), std::size(expected));
  for (std::size_t i = 0; i < heals.size(); ++i) {
    EXPECT_NEAR(heals[i].at, expected[i].at, 1e-6) << i;
    EXPECT_NEAR(heals[i].gained, expected[i].gained, 0.01) << i;
  }
  EXPECT_NEAR(BossHp(), full, 1e-3);
}

// Dinosaur's time limit: the fight is lost at 300 s; the countdown hides and
// nothing of the boss's skills is heard of after the end.
TEST_F(BossFightTest, TheTimeLimitLosesTheFightAndNothingRunsAfterIt) {
  Start(3);
  std::vector<std::string> heard;
  bool ended = false;
  int afterEnd = 0;
  field->hooks.bossShowTimeLimit = [&](bool show) { heard.push_back(show ? "show" : "hide"); };
  field->hooks.bossUpdateTimeLimit = [&](int seconds) {
    heard.push_back(std::to_string(seconds));
    afterEnd += ended ? 1 : 0;
  };
  field->hooks.bossSkillChanged = [&](const BossSkillTimer&) { afterEnd += ended ? 1 : 0; };
  BossFightEnd end;
  field->hooks.bossFightEnded = [&](const BossFightEnd& e) {
    end = e;
    ended = true;
  };
  ASSERT_TRUE(field->ShowBossBrick());
  ASSERT_GE(heard.size(), 2u);
  EXPECT_EQ(heard[0], "show");
  EXPECT_EQ(heard[1], "300");
  const double start = Now();
  ASSERT_TRUE(FramesUntil([&] { return ended; }, 310));
  EXPECT_NEAR(Now() - start, 300.0, 0.021);
  EXPECT_EQ(end.result, BossFightResult::Lost);
  EXPECT_EQ(end.bossLevel, 3);
  EXPECT_EQ(end.rewardCount, 0);
  EXPECT_EQ(heard.back(), "hide");
  EXPECT_EQ(heard[heard.size() - 2], "0");  // the last step, before it fires
  Frames(1);
  EXPECT_EQ(afterEnd, 0);
  EXPECT_EQ(Store().Bosses().Level(), 3);
  EXPECT_EQ(Store().SkillPoints(), 0);
  EXPECT_FALSE(field->IsBossLevel());
  EXPECT_TRUE(field->brickRoot->ActiveSelf());
}

// Disabling the time limit for 3 x the boss level in gold ends its countdown;
// too little gold changes nothing; double damage cannot be bought off;
// disabling half damage for black bricks gives those kinds full damage.
TEST_F(BossFightTest, DisablingASkillPaysItsPriceAndStopsItForTheRestOfTheFight) {
  Start(3, {{BallType::SNIPER, 1}});
  Store().AddCanUseGold(8);
  ASSERT_TRUE(field->ShowBossBrick());
  EXPECT_EQ(field->DisableBossSkill(BossSkillType::DoubleDamage),
            DisableBossSkillResult::CannotDisable);
  EXPECT_EQ(field->DisableBossSkill(BossSkillType::RestoresHp),
            DisableBossSkillResult::NoSuchSkill);
  EXPECT_EQ(field->DisableBossSkill(BossSkillType::HalfDamage),
            DisableBossSkillResult::NotEnoughBB);
  EXPECT_EQ(field->DisableBossSkill(BossSkillType::TimeLimit),
            DisableBossSkillResult::NotEnoughGold);
  EXPECT_EQ(Store().SpendableGold(), 8);
  Store().AddCanUseGold(2);
  Frames(10);
  EXPECT_EQ(field->DisableBossSkill(BossSkillType::TimeLimit), DisableBossSkillResult::Disabled);
  EXPECT_EQ(Store().SpendableGold(), 1);
  EXPECT_EQ(field->bossFight.TimeLeftSeconds(), -1);
  EXPECT_EQ(Timer(BossSkillType::TimeLimit).State(), BossSkillState::Disabled);
  Store().AddBlackBrick(3000);
  EXPECT_EQ(field->DisableBossSkill(BossSkillType::HalfDamage), DisableBossSkillResult::Disabled);
  EXPECT_TRUE(field->bossHalfDamageBallList.empty());
  EXPECT_TRUE(Store().BlackBricks().IsZero());
  Frames(300);
  EXPECT_TRUE(field->IsBossLevel());
}

// A fight on a gold level hides the gold brick with the level's bricks:
// nothing that aims finds it, and the level stays where it was until the
// fight ends, when the gold brick stands again.
TEST_F(BossFightTest, TheGoldBrickWaitsHiddenUnderAFight) {
  Prefs().SetInt(SaveKeys::Name(SaveKey::LaserLevel), 10000);
  Start(1000, {{BallType::SNIPER, 3}, {BallType::BASIC, 3}}, 10);
  ASSERT_TRUE(field->IsGoldLevel());
  const int goldHp = field->goldBrick->hp;
  ASSERT_TRUE(field->ShowBossBrick());
  EXPECT_FALSE(field->goldBrick->GetNode().ActiveInHierarchy());
  LaserManager::Instance().Vertical({0, 0, 0});
  Store().AddPowerUpsCount(1 - Store().PowerUps().Charges());
  field->UsePowerUps(PowerUpType::DemonCore);
  field->SetDemonCoreDamage(goldHp);
  Frames(20);
  EXPECT_EQ(field->goldBrick->hp, goldHp);
  EXPECT_EQ(Store().curLevel, 10);
  field->ExitBossFight();
  Frames(0.02);
  EXPECT_TRUE(field->goldBrick->GetNode().ActiveInHierarchy());
  EXPECT_TRUE(field->IsGoldLevel());
}

// A claim's layout comes 0.1 s after it; a fight started in between keeps
// the gold brick of the new level hidden too.
TEST_F(BossFightTest, AGoldLevelLaidOutDuringAFightWaitsForItsEnd) {
  Start(1000, {}, 100);
  Store().PrestigeClaim();
  field->OnPrestigeClaim();
  ASSERT_EQ(Store().curLevel, 10);
  ASSERT_TRUE(field->ShowBossBrick());
  Frames(0.2);
  EXPECT_FALSE(field->goldBrick->GetNode().ActiveInHierarchy());
  field->ExitBossFight();
  Frames(0.02);
  EXPECT_TRUE(field->goldBrick->GetNode().ActiveInHierarchy());
}

// One table of what a boss takes: by ball kind (BlockHero halves BASIC and
// PLASMA and doubles SNIPER and POISON; Cock halves SCATTER and CANNON),
// half damage rounded down (a BASIC ball of power 1 deals nothing), half
// damage bought off, extra balls with their skill, balls at the top of power
// (held at the integer limit, never turned negative), and taps, lasers and
// the demon core, which are never halved or doubled.
enum class Source { Balls, Tap, Laser, DemonCore };
struct DamageCase {
  const char* name;
  int bossLevel;
  BallType kind;
  int powerLevel;
  Source source;
  // The hits one step may take, from the kind's final power; empty: none.
  std::vector<std::int64_t> (*hits)(std::int64_t power);
  void (*prepare)(GamePlayManager& field, DataManager& store);
};

void Nothing(GamePlayManager&, DataManager&) {}

const DamageCase kDamageCases[] = {
    {"HalfOfOneIsNothing", 1, BallType::BASIC, 1, Source::Balls,
     [](std::int64_t) { return std::vector<std::int64_t>{}; }, Nothing},
    {"HalfRoundsDown", 1, BallType::BASIC, 6, Source::Balls,
     [](std::int64_t p) { return std::vector<std::int64_t>{p / 2}; }, Nothing},
    {"DoubleForSnipers", 1, BallType::SNIPER, 3, Source::Balls,
     [](std::int64_t p) { return std::vector<std::int64_t>{2 * p}; }, Nothing},
    {"DoubleForPoison", 1, BallType::POISON, 3, Source::Balls,
     [](std::int64_t p) { return std::vector<std::int64_t>{2 * p}; }, Nothing},
    {"FullForCannons", 1, BallType::CANNON, 2, Source::Balls,
     [](std::int64_t p) { return std::vector<std::int64_t>{p}; }, Nothing},
    {"HalfBoughtOff", 1, BallType::BASIC, 6, Source::Balls,
     [](std::int64_t p) { return std::vector<std::int64_t>{p}; },
     [](GamePlayManager& field, DataManager& store) {
       store.AddBlackBrick(1000);
       ASSERT_EQ(field.DisableBossSkill(BossSkillType::HalfDamage),
                 DisableBossSkillResult::Disabled);
     }},
    {"ExtraBallsTwiceThenHalved", 5, BallType::SCATTER, 3, Source::Balls,
     [](std::int64_t p) {
       return std::vector<std::int64_t>{p / 2, p};
     },
     [](GamePlayManager&, DataManager& store) { store.extraBallDamage2X = true; }},
    {"TopPowerDoubledIsHeld", 17, BallType::SNIPER, 1, Source::Balls,
     [](std::int64_t) { return std::vector<std::int64_t>{2147483647}; },
     [](GamePlayManager&, DataManager& store) {
       store.GetTempBallData(BallType::SNIPER)->finalPower = 2147483647;
     }},
    {"ATap", 1, BallType::None, 1, Source::Tap,
     [](std::int64_t) { return std::vector<std::int64_t>{7}; }, Nothing},
    {"ALaser", 1, BallType::None, 1, Source::Laser,
     [](std::int64_t) { return std::vector<std::int64_t>{150}; }, Nothing},
    {"TheDemonCore", 1, BallType::None, 1, Source::DemonCore,
     [](std::int64_t) { return std::vector<std::int64_t>{11}; }, Nothing},
};

class BossDamageTest : public BossFightTest, public ::testing::WithParamInterface<DamageCase> {};

TEST_P(BossDamageTest, EachHitOnTheBossTakesWhatItsKindAndTheBossSkillsSay) {
  const DamageCase& c = GetParam();
  Prefs().SetInt(SaveKeys::Name(SaveKey::ClickDamage), 7);
  Prefs().SetInt(SaveKeys::Name(SaveKey::LaserLevel), 3);
  std::vector<std::pair<BallType, int>> balls;
  if (c.kind != BallType::None) {
    Prefs().SetInt(SaveKeys::Name(SaveKey::PowerLevel, ToInt(c.kind)), c.powerLevel);
    Prefs().SetInt(SaveKeys::Name(SaveKey::SpeedLevel, ToInt(c.kind)), 5);
    balls.push_back({c.kind, 3});
  }
  Start(c.bossLevel, balls);
  ASSERT_TRUE(field->ShowBossBrick());
  // No heal between the hits.
  Store().AddCanUseGold(c.bossLevel);
  field->DisableBossSkill(BossSkillType::RestoresHp);
  c.prepare(*field, Store());
  const std::int64_t power =
      c.kind == BallType::None ? 0 : Store().GetTempBallData(c.kind)->finalPower;
  const std::vector<std::int64_t> hits = c.hits(power);
  std::vector<double> drops;
  const auto note = [&](double before) {
    if (BossHp() < before) drops.push_back(before - BossHp());
    EXPECT_LE(BossHp(), before);
  };
  double before = BossHp();
  switch (c.source) {
    case Source::Balls:
      for (int frame = 0; frame < 1500; ++frame) {
        before = BossHp();
        Frames(0.02);
        note(before);
      }
      break;
    case Source::Tap:
      field->bossBrick->OnTap();
      note(before);
      break;
    case Source::Laser:
      LaserManager::Instance().Vertical({0, 0, 0});
      note(before);
      break;
    case Source::DemonCore:
      Store().AddPowerUpsCount(1 - Store().PowerUps().Charges());
      field->UsePowerUps(PowerUpType::DemonCore);
      field->SetDemonCoreDamage(11);
      Frames(0.5);
      note(before);
      break;
  }
  if (hits.empty()) {
    EXPECT_TRUE(drops.empty()) << drops.size() << " hits landed";
    return;
  }
  ASSERT_FALSE(drops.empty());
  // A step may hold several hits: each drop is a sum of up to six of them.
  for (const double drop : drops) {
    bool made = false;
    for (int i = 0; i <= 6 && !made; ++i) {
      for (int j = 0; i + j <= 6 && !made; ++j) {
        const double sum = static_cast<double>(i * hits[0]) +
                           (hits.size() > 1 ? static_cast<double>(j * hits[1]) : 0.0);
        made = i + j > 0 && std::fabs(drop - sum) <= 1e-6 * std::max(1.0, sum);
      }
    }
    EXPECT_TRUE(made) << "a drop of " << drop;
  }
}

INSTANTIATE_TEST_SUITE_P(Hits, BossDamageTest, ::testing::ValuesIn(kDamageCases),
                         [](const ::testing::TestParamInfo<DamageCase>& info) {
                           return std::string(info.param.name);
                         });

// Every way a fight ends: won by a ball's hit (the boss level rises and a
// skill point is granted, after the contacts of the step), lost to the time
// limit (above), left by the exit button (the price is gone, the level
// stays); the result screen keeps the level hidden until it is closed.
TEST_F(BossFightTest, AFightIsWonByAHitLeftByTheExitOrClosedFromItsResult) {
  // Snipers of about 50 power, doubled by BlockHero; beams of 649,950.
  Prefs().SetInt(SaveKeys::Name(SaveKey::PowerLevel, ToInt(BallType::SNIPER)), 10);
  Prefs().SetInt(SaveKeys::Name(SaveKey::LaserLevel), 12999);
  Start(1, {{BallType::SNIPER, 4}});
  Store().AddBlackBrick(2000);
  std::vector<BossFightEnd> ends;
  bool resultShown = false;
  field->hooks.bossFightEnded = [&](const BossFightEnd& e) { ends.push_back(e); };
  field->hooks.bossShowResult = [&](const BossFightEnd&) { return resultShown = true; };

  ASSERT_TRUE(field->BuyBossFight());
  EXPECT_EQ(Store().BlackBricks().ToDouble(), 1000);
  EXPECT_FALSE(field->BuyBossFight());  // one fight at a time
  field->ExitBossFight();
  ASSERT_EQ(ends.size(), 1u);
  EXPECT_EQ(ends[0].result, BossFightResult::Left);
  EXPECT_FALSE(resultShown);
  EXPECT_EQ(Store().Bosses().Level(), 1);
  EXPECT_EQ(Store().BlackBricks().ToDouble(), 1000);
  EXPECT_TRUE(field->brickRoot->ActiveSelf());

  ASSERT_TRUE(field->BuyBossFight());
  // Worn down by a beam to one sniper hit from the end.
  bool endedInContact = false;
  field->hooks.bossFightEnded = [&](const BossFightEnd& e) {
    ends.push_back(e);
    endedInContact = world.ctx.GetService<engine::PhysicsWorld>().IsDispatching();
  };
  LaserManager::Instance().Vertical({0, 0, 0});
  ASSERT_LT(BossHp(), 2 * Store().GetTempBallData(BallType::SNIPER)->finalPower);
  ASSERT_TRUE(FramesUntil([&] { return ends.size() == 2; }, 30));
  EXPECT_EQ(ends[1].result, BossFightResult::Won);
  EXPECT_EQ(ends[1].rewardCount, 1);
  EXPECT_TRUE(endedInContact);
  EXPECT_TRUE(resultShown);
  EXPECT_EQ(Store().Bosses().Level(), 2);
  EXPECT_EQ(Store().SkillPoints(), 1);
  EXPECT_EQ(SaveKeys::Read<SaveKey::BossLevel>(Prefs()), 2);
  EXPECT_FALSE(field->bossBrick->GetNode().ActiveSelf());
  Frames(1);
  EXPECT_FALSE(field->brickRoot->ActiveSelf());  // the result screen is open
  EXPECT_FALSE(field->CanStartBossFight());
  field->CloseBossResult();
  EXPECT_TRUE(field->brickRoot->ActiveSelf());
  EXPECT_TRUE(field->CanStartBossFight());
}

// The save as a kill would find it: each write noted with the batch it went
// in (0 for none), batches counted from 1 at their outermost begin.
class BatchNotingPrefs final : public engine::MemoryPrefs {
 public:
  void SetInt(std::string_view key, int value) override {
    Note(key);
    MemoryPrefs::SetInt(key, value);
  }
  void SetString(std::string_view key, std::string_view value) override {
    Note(key);
    MemoryPrefs::SetString(key, value);
  }
  void BeginBatch() override {
    if (depth_++ == 0) ++batches_;
  }
  void EndBatch() override { --depth_; }
  // The batch of the last write of `key`; -1 when it was not written.
  int BatchOf(std::string_view key) const {
    const auto found = batchOf_.find(std::string(key));
    return found == batchOf_.end() ? -1 : found->second;
  }
  void Forget() { batchOf_.clear(); }

 private:
  void Note(std::string_view key) { batchOf_[std::string(key)] = depth_ > 0 ? batches_ : 0; }
  int depth_ = 0;
  int batches_ = 0;
  std::map<std::string, int> batchOf_;
};

// A won fight moves the boss on and pays its skill point together: a kill
// between the two must not leave the boss beaten and the point unpaid.
TEST_F(BossFightTest, AWonFightSavesTheNextBossAndItsRewardInOneBatch) {
  auto noting = std::make_unique<BatchNotingPrefs>();
  BatchNotingPrefs& save = *noting;
  world.prefs = noting.get();
  world.ctx.SetPrefs(std::move(noting));
  Prefs().SetInt(SaveKeys::Name(SaveKey::PowerLevel, ToInt(BallType::SNIPER)), 10);
  Prefs().SetInt(SaveKeys::Name(SaveKey::LaserLevel), 12999);
  Start(1, {{BallType::SNIPER, 4}});
  Store().AddBlackBrick(2000);
  std::vector<BossFightEnd> ends;
  field->hooks.bossFightEnded = [&](const BossFightEnd& e) { ends.push_back(e); };
  ASSERT_TRUE(field->BuyBossFight());
  LaserManager::Instance().Vertical({0, 0, 0});
  save.Forget();
  ASSERT_TRUE(FramesUntil([&] { return !ends.empty(); }, 30));
  ASSERT_EQ(ends[0].result, BossFightResult::Won);

  const int bossLevel = save.BatchOf(SaveKeys::Name(SaveKey::BossLevel));
  const int skillPoints = save.BatchOf(SaveKeys::Name(SaveKey::SkillPointCount));
  EXPECT_GT(bossLevel, 0) << "the next boss is saved outside any batch";
  EXPECT_EQ(skillPoints, bossLevel);
  EXPECT_EQ(SaveKeys::Read<SaveKey::BossLevel>(Prefs()), 2);
  EXPECT_EQ(SaveKeys::Read<SaveKey::SkillPointCount>(Prefs()), 1);
}

}  // namespace
}  // namespace pellmire
