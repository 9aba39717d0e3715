// Click frenzy in the assembled game scene: a tap is read through the camera
// the field is drawn with, whatever the screen.
#include <gtest/gtest.h>

#include <vector>

#include "engine/graphics/pointer_input.h"
#include "engine/graphics/screen.h"
#include "game/field/base_ball.h"
#include "game/field/click_frenzy_collider.h"
#include "game/field/view/game_camera.h"
#include "tests/app/panel_fixture.h"

namespace pellmire {
namespace {

class ClickFrenzySceneTest : public PanelTest {
 protected:
  std::vector<const BaseBall*> FrenzyBalls() {
    std::vector<const BaseBall*> balls;
    for (const auto& child : Field().ballRoot->Children()) {
      const auto* ball = child->GetComponent<BaseBall>();
      if (ball != nullptr && ball->GetNode().ActiveSelf() && ball->isClickFrenzyBall)
        balls.push_back(ball);
    }
    return balls;
  }
};

TEST_F(ClickFrenzySceneTest, ATapThrowsTheBallInUnderTheFingerOnEveryScreen) {
  struct Case {
    engine::PixelSize screen;
    float fx, fy;  // where in the field, as fractions of its width and height
  };
  const Case cases[] = {
      {{540, 960}, 0.3f, 0.2f},
      {{1280, 720}, 0.75f, 0.6f},
      {{1080, 2400}, 0.5f, 0.9f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.screen.width << "x" << c.screen.height);
    world.ctx.GetService<engine::Screen>().SetSize(c.screen);
    if (panel == nullptr) Start();
    GameCamera::Instance().Refit();
    panel->OnScreenResize(c.screen);
    world.Advance(0.1);

    GamePlayManager& field = Field();
    ClickFrenzyCollider* frenzy = field.clickFrenzyCollider;
    ASSERT_NE(frenzy, nullptr);
    frenzy->SetAreaActive(true);
    const engine::Vec2 target{
        field.geometry.topLeft.x + c.fx * field.geometry.width,
        field.geometry.topLeft.y - c.fy * field.geometry.height,
    };
    const engine::Vec2 pixel = GameCamera::Instance().WorldCamera().WorldToScreen(target);
    const std::size_t before = FrenzyBalls().size();
    auto& pointer = world.ctx.GetService<engine::PointerInput>();
    pointer.Push({engine::PointerEvent::Phase::Down, pixel});
    pointer.Push({engine::PointerEvent::Phase::Up, pixel});
    world.ctx.Frame(0.02f);

    const std::vector<const BaseBall*> balls = FrenzyBalls();
    ASSERT_EQ(balls.size(), before + 1);
    // The newest ball is the last child made; within one frame it moved at most a step.
    const BaseBall& ball = *balls.back();
    const float step = static_cast<float>(ball.tempBallData->finalSpeed) * 0.02f + 0.01f;
    EXPECT_NEAR(ball.GetNode().Position().x, target.x, step);
    EXPECT_NEAR(ball.GetNode().Position().y, target.y, step);
    frenzy->SetAreaActive(false);
  }
}

}  // namespace
}  // namespace pellmire
