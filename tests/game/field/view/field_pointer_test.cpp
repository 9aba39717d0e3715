/*
 * Sends pointer events through the real input path and checks which bricks lose hit points. Each
 * step starts as a world point, is turned into a screen point by the game camera, waits in the
 * PointerInput service and takes effect when the next frame runs, so a test must advance a frame
 * before it reads a result. Most results are the hit points of the bricks in field->bricksList,
 * compared with a snapshot taken before the press.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/graphics/pointer_input.h"
#include "framework/button_press.h"
#include "framework/save_keys.h"
#include "game/field/view/field_pointer.h"
#include "game/field/view/field_view_scene.h"
#include "game/field/view/game_camera.h"
#include "tests/game/field/field_fixture.h"

namespace pellmire {
namespace {

using Phase = engine::PointerEvent::Phase;

// A field of level 51 (every brick 51 hit points, no balls) with the game
// camera on the reference screen and the field's pointer.
class FieldPointerTest : public FieldTest {
 protected:
  // The level goes into the save before StartField because the field is laid out from it. The view
  // comes after the field, and one frame runs before a test sends its first press.
  void SetUp() override {
    Prefs().SetInt(SaveKeys::Name(SaveKey::GameLevel), 51);
    StartField();
    BuildFieldView(world.ctx.CurrentScene());
    Frame();
  }

  // One fixed step, so 50 calls make one second and each call 0.02 s; the hold tests count time
  // this way.
  void Frame() { world.Advance(engine::GameTime::kFixedStep); }

  // A pointer step at a world point, taken at the next frame.
  void Pointer(Phase phase, engine::Vec2 world) {
    const engine::Vec2 screen = GameCamera::Instance().WorldCamera().WorldToScreen(world);
    // The parameter hides the fixture's member of the same name, so the member needs this-> here.
    this->world.ctx.GetService<engine::PointerInput>().Push({phase, screen});
  }

  engine::Vec2 CentreOf(const Brick& brick) { return brick.GetNode().Position().XY(); }

  // Entry i belongs to bricksList[i], so a test can change one entry and compare the whole field.
  // A hidden brick reads as -1, which keeps it apart from a standing brick whatever hp it still
  // holds.
  std::vector<int> HitPoints() const {
    std::vector<int> hp;
    for (const Brick* brick : field->bricksList)
      hp.push_back(brick->IsHide() ? -1 : brick->hp);
    return hp;
  }

  // The centre of a cell the level left empty.
  engine::Vec2 EmptyCell() const {
    for (int cell = 0; cell < kCellCount; ++cell) {
      if (!field->cellIndexBrickDic.contains(cell)) {
        return field->cellPosList[static_cast<std::size_t>(cell)].XY();
      }
    }
    // The function returns a value, so a fatal ASSERT cannot be used here. The failure is recorded
    // and the test runs on with the origin as its point.
    ADD_FAILURE() << "the layout fills every cell";
    return {};
  }
};

TEST_F(FieldPointerTest, ATapReachesTheBrickUnderThePointerAndNothingElse) {
  Brick& target = *field->bricksList[37];
  const std::vector<int> before = HitPoints();
  const BigNumber money = Store().Money();
  // Off centre, still inside the brick's box.
  Pointer(Phase::Down, CentreOf(target) + engine::Vec2{field->cellWidth * 0.4f, 0});
  Frame();
  Pointer(Phase::Up, CentreOf(target));
  Frame();
  // Only entry 37 is lowered, so the comparison also fails if a neighbour is hit. The money check
  // below expects one unit of money for each hit point taken.
  std::vector<int> expected = before;
  expected[37] -= Store().Counters().TapDamage();
  EXPECT_EQ(HitPoints(), expected);
  EXPECT_DOUBLE_EQ((Store().Money() - money).ToDouble(), Store().Counters().TapDamage());
}

TEST_F(FieldPointerTest, ATapOnEmptyFieldOrOutsideItHitsNothing) {
  const std::vector<int> before = HitPoints();
  const BigNumber money = Store().Money();
  for (const engine::Vec2 at : {EmptyCell(), engine::Vec2{0, 8.5f}, engine::Vec2{-5.3f, 0}}) {
    Pointer(Phase::Down, at);
    Frame();
    Pointer(Phase::Up, at);
    Frame();
    EXPECT_EQ(FieldPointer::BrickAt(at), nullptr);
  }
  EXPECT_EQ(HitPoints(), before);
  EXPECT_DOUBLE_EQ((Store().Money() - money).ToDouble(), 0);
}

// Both events are queued before a single frame, so the release must not cancel the press that came
// with it. The second frame shows that the tap is counted once and leaves no hold behind.
TEST_F(FieldPointerTest, APressAndReleaseBetweenTwoFramesStillTaps) {
  Brick& target = *field->bricksList[5];
  const int hp = target.hp;
  Pointer(Phase::Down, CentreOf(target));
  Pointer(Phase::Up, CentreOf(target));
  Frame();
  EXPECT_EQ(target.hp, hp - 1);
  Frame();
  EXPECT_EQ(target.hp, hp - 1);
}

TEST_F(FieldPointerTest, AHeldPointerTapsAgainOnlyWithTheHoldSkill) {
  struct Case {
    bool skill;
    bool repeats;
  };
  for (const Case c : {Case{false, false}, Case{true, true}}) {
    Store().longPressDamage = c.skill;
    // Each case has its own brick, 61 without the skill and 60 with it, so the hits of one case
    // cannot show up in the other.
    Brick& target = *field->bricksList[c.skill ? 60 : 61];
    const int hp = target.hp;
    Pointer(Phase::Down, CentreOf(target));
    for (int frame = 0; frame < 50; ++frame)
      Frame();  // one second held
    // Read before the release is sent. The last check of the loop compares against it, so a hit
    // caused by the release or by the two frames after it would fail.
    const int taken = hp - target.hp;
    Pointer(Phase::Up, CentreOf(target));
    Frame();
    Frame();
    if (c.repeats) {
      // The press, then about ten a second.
      EXPECT_GE(taken, 8);
      EXPECT_LE(taken, 11);
    } else {
      EXPECT_EQ(taken, 1);
    }
    EXPECT_EQ(hp - target.hp, taken) << "nothing after the release";
  }
}

TEST_F(FieldPointerTest, SlidingOffTheBrickEndsTheHold) {
  Store().longPressDamage = true;
  Brick& target = *field->bricksList[40];
  Pointer(Phase::Down, CentreOf(target));
  for (int frame = 0; frame < 10; ++frame)
    Frame();
  Pointer(Phase::Move, EmptyCell());
  Frame();
  // Taken after the frame that handles the move, so hits from the 0.2 s of holding are already in
  // it. The 20 frames that follow last 0.4 s, long enough for about four more taps if the hold
  // went on.
  const std::vector<int> slid = HitPoints();
  for (int frame = 0; frame < 20; ++frame)
    Frame();
  EXPECT_EQ(HitPoints(), slid);
  // The finger is still down at this point; leaving the brick alone must have ended its press.
  EXPECT_FALSE(target.GetNode().GetComponent<ButtonPress>()->IsPress());
  Pointer(Phase::Up, EmptyCell());
  Frame();
  EXPECT_EQ(HitPoints(), slid);
}

TEST_F(FieldPointerTest, TheLastBrickBrokenUnderAHeldFingerLeavesTheNextLevelAlone) {
  Store().longPressDamage = true;
  Brick& last = *field->bricksList[99];
  for (Brick* brick : field->bricksList) {
    // Damage equal to a brick's own hit points breaks it at once. The last brick is left out so
    // that the level does not end before the tap.
    if (brick != &last) brick->ReceiveDamage(brick->hp, Brick::DamagePayment::BrickPays, nullptr);
  }
  last.hp = 1;
  // Read after the other bricks are gone, so the rise checked below can come only from the tap.
  const int level = Store().curLevel;
  Pointer(Phase::Down, CentreOf(last));
  Frame();
  ASSERT_EQ(Store().curLevel, level + 1) << "the tap broke the level's last brick";
  // These are the new level's bricks, taken in the frame that changed the level. A hold carried
  // over for the next 30 frames, 0.6 s, would take about six taps off one of them.
  const std::vector<int> fresh = HitPoints();
  for (int frame = 0; frame < 30; ++frame)
    Frame();  // the finger stays down
  EXPECT_EQ(HitPoints(), fresh) << "no brick of the new level is tapped by the old hold";
  Pointer(Phase::Up, CentreOf(last));
  Frame();
}

}  // namespace
}  // namespace pellmire

namespace pellmire {
namespace {

TEST_F(FieldPointerTest, APressThatTheInterfaceTakesNeverReachesABrick) {
  FieldPointer* pointer = world.ctx.FindObjectOfType<FieldPointer>();
  ASSERT_NE(pointer, nullptr);
  Brick& target = *field->bricksList[12];
  const engine::Vec2 covered = GameCamera::Instance().WorldCamera().WorldToScreen(CentreOf(target));
  pointer->pressBlocked = [covered](engine::Vec2 screen) {
    // The callback gets screen points, which is why the covered centre is converted first. Only
    // presses less than one screen unit from it are blocked, so the brick pressed later stays
    // reachable.
    return (screen - covered).SqrLength() < 1;
  };
  const std::vector<int> before = HitPoints();
  Pointer(Phase::Down, CentreOf(target));
  Frame();
  Pointer(Phase::Up, CentreOf(target));
  Frame();
  EXPECT_EQ(HitPoints(), before);
  // Elsewhere the field takes presses as before.
  Brick& other = *field->bricksList[40];
  Pointer(Phase::Down, CentreOf(other));
  Frame();
  Pointer(Phase::Up, CentreOf(other));
  Frame();
  // The snapshot still holds for this brick, because the blocked press was just shown to change
  // nothing.
  EXPECT_EQ(other.hp, before[40] - Store().Counters().TapDamage());
}

}  // namespace
}  // namespace pellmire
