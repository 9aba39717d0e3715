// The ball side of the play field: adding, removing, placing and steadying balls.
#include <algorithm>
#include <cmath>

#include "engine/core/context.h"
#include "engine/core/log.h"
#include "engine/core/node.h"
#include "engine/physics/rigidbody_2d.h"
#include "game/field/base_ball.h"
#include "game/field/brick.h"
#include "game/field/field_pool.h"
#include "game/field/field_tags.h"
#include "game/field/game_play_manager.h"
#include "game/field/plasma_ball.h"
#include "game/state/data_manager.h"
#include "game/state/store_write_access.h"

namespace pellmire {

namespace {
// The kinds a saved game holds balls of, in the order they are re-created.
constexpr BallType kMainBallKinds[] = {BallType::BASIC,   BallType::PLASMA, BallType::SNIPER,
                                       BallType::SCATTER, BallType::CANNON, BallType::POISON};
}  // namespace

// Places a ball for AddBall, ResetBallPosition and Recover alike. It sets no velocity, so a caller
// that wants a new one must set it itself. With a body only x and y are used; position.z counts
// only for a ball without one.
void GamePlayManager::MoveBallTo(BaseBall& ball, engine::Vec3 position) {
  // The body moves its node with it; a ball without one is only a node.
  if (ball.rb != nullptr) {
    ball.rb->SetPosition(position.XY());
  } else {
    ball.GetNode().SetPosition(position);
  }
}

// The counts come from the store, so the balls are added with isInit true. Otherwise AddBall would
// count each of them a second time.
void GamePlayManager::InitSpawnBalls() {
  DataManager& store = MutableStore();
  for (const BallType kind : kMainBallKinds) {
    TempBallData* data = store.GetTempBallData(kind);
    if (data != nullptr) InitSpawnBalls(data, store.GetBallCount(kind));
  }
}

void GamePlayManager::InitSpawnBalls(TempBallData* data, int count) {
  for (int i = 0; i < count; ++i)
    AddBall(data, true);
}

// Takes a ball from the pool, puts it on the next start cell and appends it to ballList. The start
// cell list must not be empty. Without data nothing is taken from the pool and the result is null.
BaseBall* GamePlayManager::AddBall(TempBallData* data, bool isInit) {
  if (data == nullptr) return nullptr;
  BaseBall& ball = FieldPool::Instance().GetBaseBall(ballRoot);
  // ResetBallPosition moves the same index on and may leave it past the end of this list, so it is
  // wrapped before use, not after the step.
  if (curBallPosIndex >= static_cast<int>(startPosIndexList.size())) curBallPosIndex = 0;
  const int cell = startPosIndexList[static_cast<std::size_t>(curBallPosIndex)];
  MoveBallTo(ball, cellPosList[static_cast<std::size_t>(cell)]);
  ++curBallPosIndex;
  // A pooled ball may have served as another kind before, so tag and layer are set on every add.
  ball.GetNode().SetTag(std::string(GetBallTag(data->ballType)));
  ball.GetNode().SetLayer(GetBallLayer(data->ballType));
  ball.Init(data);
  ballList.push_back(&ball);
  // Only a newly gained ball raises the stored count; one re-created from a save is already in it.
  if (!isInit) MutableStore().AddBallCount(data->ballType, 1);
  return &ball;
}

// Takes out the first ball of the kind in ballList, which is the one added earliest. When there is
// none, the stored count stays as it is.
void GamePlayManager::RemoveBall(BallType kind) {
  const auto found = std::find_if(ballList.begin(), ballList.end(), [kind](const BaseBall* ball) {
    return ball->tempBallData != nullptr && ball->tempBallData->ballType == kind;
  });
  if (found == ballList.end()) return;
  BaseBall* ball = *found;
  FieldPool& pool = FieldPool::Instance();
  for (BaseBall* extra : ball->extraBallList)
    pool.RecycleBaseBall(extra);
  // The extras now belong to the pool. Were the pointers kept, the recycled ball would still refer
  // to balls that the pool can hand out again.
  ball->extraBallList.clear();
  pool.RecycleBaseBall(ball);
  ballList.erase(found);
  MutableStore().RemoveBallCount(kind, 1);
}

// Spreads the balls over the free cells from wherever curBallPosIndex stands; it does not start
// again at 0. With five cells and the index at 0, plain balls go to entries 0, 2 and 4, and the
// fourth wraps from 6 back to 0.
void GamePlayManager::ResetBallPosition() {
  // Only the first layout after a start can be a gold level with no free cells yet.
  const std::vector<int>& cells =
      tempStartPosIndexList.empty() ? startPosIndexList : tempStartPosIndexList;
  // Must run before each cellCentre, since the steps of one and two can both carry the index past
  // the last cell.
  const auto wrap = [&] {
    if (curBallPosIndex >= static_cast<int>(cells.size())) curBallPosIndex = 0;
  };
  const auto cellCentre = [&] {
    return cellPosList[static_cast<std::size_t>(cells[static_cast<std::size_t>(curBallPosIndex)])];
  };
  for (BaseBall* ball : ballList) {
    // Extras take neighbouring entries ahead of their own ball. From index 0 in a long enough
    // list, two extras go to 0 and 1, the ball to 2, and the next ball starts at 4.
    if (ball->tempBallData != nullptr && ball->tempBallData->ballType == BallType::SCATTER) {
      for (BaseBall* extra : ball->extraBallList) {
        wrap();
        MoveBallTo(*extra, cellCentre());
        ++curBallPosIndex;
      }
    }
    wrap();
    MoveBallTo(*ball, cellCentre());
    curBallPosIndex += 2;
  }
}

// Starts the repeating check: each CheckSpeed books the next one. No handle is kept to cancel it,
// so a second start would run a second chain beside the first.
void GamePlayManager::ScheduleCheckSpeed(double delay) {
  Ctx().Invoke(this, delay, [this] { CheckSpeed(); });
}

void GamePlayManager::CheckSpeed() {
  // A ball is trapped only where there are bricks it misses.
  const bool bricksStand = activeBrickCount > 0 || IsBossLevel();
  const double now = Ctx().Time().Now();
  for (BaseBall* ball : ballList) {
    // Recovery comes first, so that the speed check works on a finite velocity and a ball inside
    // the field.
    Recover(*ball);
    ball->CheckSpeed();
    // With no bricks standing the trap test is not even called. Extras get the recovery and the
    // speed check below, but not this test.
    if (bricksStand && ball->TurnIfTrapped(now)) ++trappedBallTurns;
    if (ball->tempBallData != nullptr && ball->tempBallData->ballType == BallType::SCATTER) {
      for (BaseBall* extra : ball->extraBallList) {
        Recover(*extra);
        extra->CheckSpeed();
      }
    }
  }
  ScheduleCheckSpeed(2.0);
}

// Puts a ball back on the first free cell when its velocity is NaN or infinite, or when it has
// left the field. Both can be true at once; then both counters rise and the log names only the
// position.
void GamePlayManager::Recover(BaseBall& ball) {
  const engine::Vec2 velocity = ball.Velocity();
  const bool broken = !std::isfinite(velocity.x) || !std::isfinite(velocity.y);
  const bool outside = !geometry.Contains(ball.GetNode().Position().XY());
  if (!broken && !outside) return;
  if (broken) ++invalidVelocities;
  if (outside) ++escapedBalls;
  // Logged before the move, so the message shows where the ball was found.
  spdlog::warn("a ball was found {} at ({:.2f}, {:.2f}); it is put back on the field",
               outside ? "outside the field" : "with a broken velocity",
               ball.GetNode().Position().x, ball.GetNode().Position().y);
  const std::vector<int>& cells =
      tempStartPosIndexList.empty() ? startPosIndexList : tempStartPosIndexList;
  MoveBallTo(ball, cellPosList[static_cast<std::size_t>(cells.front())]);
  // A ball that merely left the field keeps its velocity; only an unusable one is replaced.
  if (broken) ball.SetVelocity(ball.startSpeed);
}

// Lines the four edges with bumps, one at every fifth bump width. With cellHeight 10 and width
// 100, r is 3 and s is 6, so across is 16 and the bumps stand at 0, 30, 60 and 90.
void GamePlayManager::CreateOffsetCollider(float width, float height) {
  if (!bumpTemplate || topLeft == nullptr) return;
  const float r = cellHeight * 0.3f;
  const float s = 2 * r;
  const int across = static_cast<int>(width / s);
  const int down = static_cast<int>(height / s);
  // The offset is local to the marker, so the bumps follow their corner.
  const auto bump = [&](engine::Node& marker, engine::Vec3 offset) {
    engine::Node& node = bumpTemplate(marker, r);
    node.localPosition = offset;
  };
  for (int i = 0; i < across; i += 5) {
    bump(*topLeft, {s * static_cast<float>(i), 0, 0});
    bump(*bottomLeft, {s * static_cast<float>(i), 0, 0});
  }
  // The right edge is built upwards from its bottom corner and the left edge downwards from its
  // top corner, hence the opposite signs.
  for (int i = 0; i < down; i += 5) {
    bump(*bottomRight, {0, s * static_cast<float>(i), 0});
    bump(*topLeft, {0, -s * static_cast<float>(i), 0});
  }
}

// The splash starts with no width or height. With cellHeight 10 and a range of 3, Init receives
// 15, half the side, and a size of 30 by 30.
void GamePlayManager::CreatePlasmaSplashDamage(TempBallData* data, engine::Vec3 position) {
  PlasmaBall& splash = FieldPool::Instance().GetPlasmaBall(plasmaDamageRoot);
  splash.GetNode().localScale = {0, 0, 1};
  splash.GetNode().SetPosition(position);
  const float range = static_cast<float>(data->range);
  splash.Init(cellHeight * (range * 0.5f), {cellHeight * range, cellHeight * range});
}

// Returns null when no brick qualifies, so callers must allow for that.
Brick* GamePlayManager::GetNearestBrick(engine::Vec2 position) const {
  // The fight first: a gold level's brick waits hidden under it.
  if (IsBossLevel()) return bossBrick;
  if (IsGoldLevel()) return goldBrick;
  Brick* nearest = nullptr;
  float best = 0;
  // The bricks share a parent: its place is walked once for a run of them.
  const engine::Node* placed = nullptr;
  engine::Node::Placement parentPlace;
  for (Brick* brick : bricksList) {
    if (brick->IsHide()) continue;
    // Black bricks become targets only once no normal brick is active.
    if (activeNormalBrickCount > 0 && brick->brickType == BrickType::Black) continue;
    const engine::Node& node = brick->GetNode();
    const engine::Node* parent = node.Parent();
    if (parent != nullptr && parent != placed) {
      parentPlace = parent->WorldPlacement();
      placed = parent;
    }
    const engine::Vec2 at =
        parent != nullptr ? node.PositionIn(parentPlace).XY() : node.Position().XY();
    // Squared distances order the same way as real ones and need no root: an offset of (3, 4)
    // gives 25 and beats (0, 6) with 36. On a tie the earlier brick in the list stays.
    const float distance = (at - position).SqrLength();
    if (nearest == nullptr || distance < best) {
      nearest = brick;
      best = distance;
    }
  }
  return nearest;
}

std::string_view GamePlayManager::GetBallTag(BallType kind) {
  return GetBallTagText(kind);
}

int GamePlayManager::GetBallLayer(BallType kind) const {
  return kind == BallType::CANNON ? cannonBallLayer : ballLayer;
}

// Sums finalPower over ballList, without the extras, and also keeps the sum in allBallTotalDamage,
// although the method is const.
BigNumber GamePlayManager::AllBallTotalPower() const {
  BigNumber total;
  for (const BaseBall* ball : ballList) {
    if (ball->tempBallData != nullptr) total += BigNumber(ball->tempBallData->finalPower);
  }
  allBallTotalDamage = total;
  return total;
}

void GamePlayManager::UpdateBallTrail() {
  for (BaseBall* ball : ballList) {
    ball->UpdateTrail();
    if (ball->tempBallData != nullptr && ball->tempBallData->ballType == BallType::SCATTER) {
      for (BaseBall* extra : ball->extraBallList)
        extra->UpdateTrail();
    }
  }
  // The snow ball is held apart from ballList, so the loop above does not reach it.
  if (snowBall != nullptr) snowBall->UpdateTrail();
}

int GamePlayManager::LiveExtraBallCount() const {
  int count = 0;
  for (const BaseBall* ball : ballList)
    count += static_cast<int>(ball->extraBallList.size());
  return count;
}

// Applies the same outside test as Recover but only counts, moving nothing. Before the field is
// ready there is no geometry to test against, so the answer is 0.
int GamePlayManager::CountEscapedBalls() const {
  if (!fieldReady) return 0;
  int escaped = 0;
  const auto outside = [&](const BaseBall* ball) {
    return !geometry.Contains(ball->GetNode().Position().XY());
  };
  for (const BaseBall* ball : ballList) {
    escaped += outside(ball) ? 1 : 0;
    for (const BaseBall* extra : ball->extraBallList)
      escaped += outside(extra) ? 1 : 0;
  }
  return escaped;
}

}  // namespace pellmire
