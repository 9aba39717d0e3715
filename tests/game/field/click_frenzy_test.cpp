#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/audio/audio_service.h"
#include "engine/graphics/camera_2d.h"
#include "engine/graphics/pointer_input.h"
#include "framework/game_sounds.h"
#include "framework/sound_manager.h"
#include "game/field/click_frenzy_collider.h"
#include "tests/game/field/field_fixture.h"

namespace pellmire {
namespace {

class ClickFrenzyTest : public FieldTest {
 protected:
  void SetUp() override {
    StartField();
    frenzy = field->clickFrenzyCollider;
    ASSERT_NE(frenzy, nullptr);
    // 1080 x 1920 pixels, 100 a unit, centred on the origin.
    frenzy->mainCamera = &camera;
  }

  // A finger down and up at a screen pixel, taken by the next frame.
  void TapScreen(engine::Vec2 pixel) {
    auto& pointer = world.ctx.GetService<engine::PointerInput>();
    pointer.Push({engine::PointerEvent::Phase::Down, pixel});
    pointer.Push({engine::PointerEvent::Phase::Up, pixel});
    world.Advance(0.02);
  }

  // Live balls under the ball root that are not main balls.
  std::vector<BaseBall*> FrenzyBalls() const {
    std::vector<BaseBall*> balls;
    for (const auto& child : field->ballRoot->Children()) {
      auto* ball = child->GetComponent<BaseBall>();
      if (ball != nullptr && ball->isClickFrenzyBall) balls.push_back(ball);
    }
    return balls;
  }

  bool TapSoundPlaying() {
    const auto clip = world.ctx.GetService<engine::AudioService>().LoadClip(
        SoundPath(Name(SoundType::TapNewBall)));
    for (const auto& channel : SoundManager::Instance().AudioChannels()) {
      if (channel.IsPlaying() && channel.Clip() == clip) return true;
    }
    return false;
  }

  engine::Camera2D camera{{0, 0}, 9.6f, {0, 0, 1080, 1920}};
  ClickFrenzyCollider* frenzy = nullptr;
};

TEST_F(ClickFrenzyTest, TapsThrowInScatterBallsAtTheFingerOnlyWhileTheAreaIsActive) {
  const engine::Vec2 pixel{640, 560};  // world (1, 4), a free part of the field
  TapScreen(pixel);
  EXPECT_TRUE(FrenzyBalls().empty());  // the area is off until the power-up runs
  EXPECT_FALSE(TapSoundPlaying());

  frenzy->SetAreaActive(true);
  TapScreen(pixel);
  const std::vector<BaseBall*> balls = FrenzyBalls();
  ASSERT_EQ(balls.size(), 1u);
  const BaseBall& ball = *balls[0];
  EXPECT_EQ(ball.GetNode().Tag(), "SCATTEREXTRA");
  EXPECT_FLOAT_EQ(ball.GetNode().Position().x, 1.0f);
  EXPECT_FLOAT_EQ(ball.GetNode().Position().y, 4.0f);
  EXPECT_EQ(ball.tempBallData, Store().GetTempBallData(BallType::SCATTER));
  EXPECT_EQ(frenzy->tempBallData, ball.tempBallData);
  EXPECT_NEAR(ball.Velocity().Length(), static_cast<float>(ball.tempBallData->finalSpeed), 1e-4);
  EXPECT_TRUE(ball.usesExtraBallPicture);
  EXPECT_TRUE(TapSoundPlaying());
  // Not a main ball: not listed and not counted.
  EXPECT_TRUE(field->ballList.empty());
  EXPECT_EQ(Store().totalBallCount, 0);

  TapScreen({10, 10});  // above the field
  EXPECT_EQ(FrenzyBalls().size(), 1u);
  TapScreen({540, 1460});  // world (0, -5)
  EXPECT_EQ(FrenzyBalls().size(), 2u);
  frenzy->SetAreaActive(false);
  TapScreen(pixel);
  EXPECT_EQ(FrenzyBalls().size(), 2u);
}

TEST_F(ClickFrenzyTest, AFrenzyBallHitsItsFirstBrickAsAnExtraBallAndEndsInThePool) {
  TempBallData* scatter = Store().GetTempBallData(BallType::SCATTER);
  scatter->finalPower = 7;  // an extra ball's hit: ceil(3.5) = 4
  for (Brick* brick : field->bricksList)
    brick->hp = 1000;
  frenzy->SetAreaActive(true);
  TapScreen({540, 1400});  // world (0, -4.4), below the bricks
  ASSERT_EQ(FrenzyBalls().size(), 1u);
  BaseBall* ball = FrenzyBalls()[0];
  const double before = Store().Money().ToDouble();
  for (int i = 0; i < 1500 && !ball->pooled; ++i)
    world.Advance(0.02);
  ASSERT_TRUE(ball->pooled);
  EXPECT_FALSE(ball->GetNode().ActiveSelf());
  EXPECT_FALSE(ball->isClickFrenzyBall);
  EXPECT_EQ(FieldPool::Instance().ballPool.size(), 1u);
  int damage = 0;
  for (const Brick* brick : field->bricksList)
    damage += 1000 - brick->hp;
  EXPECT_EQ(damage, 4);
  EXPECT_DOUBLE_EQ(Store().Money().ToDouble() - before, 4);
  // The pool hands it out again as any other ball.
  EXPECT_EQ(&FieldPool::Instance().GetBaseBall(field->ballRoot), ball);
}

TEST_F(ClickFrenzyTest, ATapMakesAFreshBallEvenWithBallsInThePool) {
  FieldPool& pool = FieldPool::Instance();
  pool.RecycleBaseBall(&pool.GetBaseBall(field->ballRoot));
  ASSERT_EQ(pool.ballPool.size(), 1u);
  frenzy->OnTap();
  EXPECT_EQ(pool.ballPool.size(), 1u);
  EXPECT_EQ(FrenzyBalls().size(), 1u);
  // Without a camera the finger is read on the reference screen.
  frenzy->mainCamera = nullptr;
  auto& pointer = world.ctx.GetService<engine::PointerInput>();
  pointer.Push({engine::PointerEvent::Phase::Down, {440, 1160}});
  world.Advance(0.02);
  EXPECT_NEAR(frenzy->PointerWorldPosition().x, -1.0f, 1e-5);
  EXPECT_NEAR(frenzy->PointerWorldPosition().y, -2.0f, 1e-5);
}

}  // namespace
}  // namespace pellmire
