/*
 * Lays out the play field from its four corners and carries it from level to level. SetCornerPoint
 * does the first setup; after it, UpdateLevelBricks reads the store's current level, shows either
 * one gold brick or a full template of bricks, and lists the free cells. OnBrickHide counts bricks
 * down and, at the last one, advances the store and lays out the next level, so levels follow each
 * other without a per-frame check. A prestige claim empties the field and schedules a new layout.
 * Geometry must come first, since brick sizes, cell positions, walls and the snow ball all derive
 * from it.
 */
#include "game/field/game_play_manager.h"

#include "engine/core/context.h"
#include "engine/core/node.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/physics/circle_collider_2d.h"
#include "engine/physics/physics_world.h"
#include "framework/call_hook.h"
#include "game/field/base_ball.h"
#include "game/field/brick.h"
#include "game/field/field_pool.h"
#include "game/field/field_scene.h"
#include "game/field/field_tags.h"
#include "game/field/game_manager.h"
#include "game/state/data_manager.h"
#include "game/state/store_write_access.h"

namespace pellmire {

namespace {
// The walls stand just outside the field, two cells thick, and reach past the corners.
constexpr float kWallThicknessCells = 2.0f;
}  // namespace

// The order matters: bricks take their size from the cell size ApplyGeometry sets, and
// UpdateLevelBricks indexes both the cell positions and the templates, so all three must exist
// before it runs.
void GamePlayManager::SetCornerPoint(engine::Vec3 topLeftPoint, engine::Vec3 topRightPoint,
                                     engine::Vec3 bottomLeftPoint, engine::Vec3 bottomRightPoint) {
  auto& physics = Ctx().GetService<engine::PhysicsWorld>();
  ballLayer = physics.LayerIndex(kLayerBall);
  cannonBallLayer = physics.LayerIndex(kLayerCannon);

  ApplyGeometry(topLeftPoint, topRightPoint, bottomLeftPoint, bottomRightPoint);

  InitCellPosIndexTemplate();
  CreateBricksList();
  // Set before the first layout, so whatever that layout calls already finds the field ready.
  fieldReady = true;
  UpdateLevelBricks();

  InitSpawnBalls();
  PlaceSnowBall();
  CreateOffsetCollider(geometry.width, geometry.height);
  CallHook(hooks.laserInitLaser, cellWidth, cellHeight, topLeftPoint, topRightPoint,
           bottomLeftPoint, bottomRightPoint);
  ScheduleCheckSpeed(3.0);
}

void GamePlayManager::ApplyGeometry(engine::Vec3 topLeftPoint, engine::Vec3 topRightPoint,
                                    engine::Vec3 bottomLeftPoint, engine::Vec3 bottomRightPoint) {
  topLeft->SetPosition(topLeftPoint);
  topRight->SetPosition(topRightPoint);
  bottomLeft->SetPosition(bottomLeftPoint);
  bottomRight->SetPosition(bottomRightPoint);

  geometry =
      FieldGeometry::FromCorners(topLeftPoint, topRightPoint, bottomLeftPoint, bottomRightPoint);
  cellWidth = geometry.cellWidth;
  cellHeight = geometry.cellHeight;
  goldBrickPos = geometry.goldBrickPos;
  goldBrickScale = geometry.goldBrickScale;
  bossBrickPos = geometry.bossBrickPos;
  bossBrickScale = geometry.bossBrickScale;
  if (goldBrick != nullptr) {
    goldBrick->GetNode().SetPosition(goldBrickPos);
    goldBrick->SetSize(goldBrickScale);
  }
  if (bossBrick != nullptr) {
    bossBrick->GetNode().SetPosition(bossBrickPos);
    bossBrick->SetSize(bossBrickScale);
  }
  CallHook(hooks.laserInitGoldBrickInfo, goldBrickPos, goldBrickScale.x, goldBrickScale.y);
  CallHook(hooks.laserInitBossBrickInfo, bossBrickPos, bossBrickScale.x, bossBrickScale.y);
  PlaceWalls();

  cellPosList.assign(geometry.cellPosList.begin(), geometry.cellPosList.end());
}

void GamePlayManager::PlaceWalls() {
  const float thickness = kWallThicknessCells * cellHeight;
  const float w = geometry.width;
  const float h = geometry.height;
  const engine::Vec2 c = geometry.center;
  struct Side {
    engine::Vec3 position;
    engine::Vec2 size;
  };
  const Side sides[4] = {
      {{c.x, geometry.topLeft.y + thickness / 2, 0}, {w + 2 * thickness, thickness}},
      {{c.x, geometry.bottomLeft.y - thickness / 2, 0}, {w + 2 * thickness, thickness}},
      {{geometry.topLeft.x - thickness / 2, c.y, 0}, {thickness, h + 2 * thickness}},
      {{geometry.topRight.x + thickness / 2, c.y, 0}, {thickness, h + 2 * thickness}},
  };
  // Walls are matched by position in the list: top, bottom, left, right. Extra entries stay
  // untouched.
  for (std::size_t i = 0; i < walls.size() && i < 4; ++i) {
    walls[i]->SetPosition(sides[i].position);
    if (auto* box = walls[i]->GetComponent<engine::BoxCollider2D>()) box->SetSize(sides[i].size);
  }
}

void GamePlayManager::InitCellPosIndexTemplate() {
  const auto& templates = LevelTemplates();
  cellPosTemplateList.assign(templates.begin(), templates.end());
}

void GamePlayManager::CreateBricksList() {
  if (!bricksList.empty() || !brickTemplate) return;  // made once, reused by every level
  for (std::size_t i = 0; i < kBricksPerLevel; ++i) {
    engine::Node& node = brickTemplate(*brickRoot);
    node.localPosition = {};
    node.localScale = {1, 1, 1};
    Brick* brick = node.GetComponent<Brick>();
    brick->SetSize({cellWidth, cellHeight});
    node.SetActive(false);
    bricksList.push_back(brick);
  }
}

void GamePlayManager::UpdateLevelBricks() {
  const int level = MutableStore().curLevel;
  // Cleared for gold levels too, so no lookup by cell finds a brick of the previous level.
  cellIndexBrickDic.clear();
  CallHook(hooks.mainPanelSetLevelText, level);
  // A reward offer on every even level up to 199 and on every gold level:
  // once per layout, even where both hold.
  if ((level <= 199 && level % 2 == 0) || IsGoldLevelNumber(level)) {
    CallHook(hooks.adRewardShowBtn);
  }
  if (IsGoldLevelNumber(level)) {
    activeBrickCount = 1;
    if (goldBrick != nullptr) {
      // Laid out during a fight (a claim's layout comes 0.1 s later), the
      // gold brick waits with the level's bricks for the fight's end.
      const bool held = bossFight.phase != BossFightPhase::None;
      goldBrick->GetNode().SetActive(!held);
      goldBrickHeldByFight_ = held;
      goldBrick->UpdateBrick(level, BrickType::Gold);
    }
  } else {
    const int black = BlackBrickCount(level);
    activeBrickCount = static_cast<int>(kBricksPerLevel);
    activeNormalBrickCount = static_cast<int>(kBricksPerLevel) - black;
    // The layouts repeat from the first once all have been used. Only levels that are not gold
    // move the index on.
    if (posTemplateIndex >= static_cast<int>(cellPosTemplateList.size())) posTemplateIndex = 0;
    const LevelTemplate& cells = cellPosTemplateList[static_cast<std::size_t>(posTemplateIndex)];
    UpdateTempPosList(cells);
    for (std::size_t i = 0; i < bricksList.size(); ++i) {
      Brick* brick = bricksList[i];
      brick->GetNode().SetActive(true);
      cellIndexBrickDic[cells[i]] = brick;
      brick->GetNode().SetPosition(cellPosList[static_cast<std::size_t>(cells[i])]);
      // The first bricks in template order become the black ones: with 3 black bricks, indexes 0
      // to 2 are black and the rest normal, which matches the count of normal bricks set above.
      brick->UpdateBrick(level, static_cast<int>(i) < black ? BrickType::Black : BrickType::Normal);
    }
    ++posTemplateIndex;
  }
  ResetBallPosition();
}

// Collects the even-numbered cells without a brick, in one pass over the grid and the template
// together. For a template starting 0, 3, 4, 7 the list starts with 2 and 6: cells 0 and 4 are
// taken, the others up to 7 are odd. An unsorted template would make used cells look free.
void GamePlayManager::UpdateTempPosList(const LevelTemplate& cells) {
  tempStartPosIndexList.clear();
  std::size_t next = 0;  // the template ascends: walk it alongside
  for (int cell = 0; cell < kCellCount; ++cell) {
    while (next < cells.size() && cells[next] < cell)
      ++next;
    const bool used = next < cells.size() && cells[next] == cell;
    if (cell % 2 == 0 && !used) tempStartPosIndexList.push_back(cell);
  }
}

// Only the step from 1 to 0 ends the level, so a further hide at 0 or below cannot advance it
// again.
void GamePlayManager::OnBrickHide(BrickType type) {
  const int before = activeBrickCount;
  --activeBrickCount;
  if (type == BrickType::Normal) --activeNormalBrickCount;
  if (before != 1) return;
  // The last brick of the level: pay the bonus, advance, lay out the next level now.
  DataManager& store = MutableStore();
  CallHook(hooks.mainPanelShowLevelCompleteReward, store.prestigeLevelCompleteCashBonus);
  ++levelsCompleted;
  // The level must change before the layout, which reads it back from the store and sets new brick
  // counts.
  store.UpdateCurLevel(store.curLevel + 1);
  UpdateLevelBricks();
}

void GamePlayManager::PlaceSnowBall() {
  if (snowBall == nullptr) return;
  // Made before the cells had a size: it takes a ball's radius now.
  if (auto* circle = snowBall->GetNode().GetComponent<engine::CircleCollider2D>())
    circle->SetRadius(kBallRadiusCells * cellHeight);
  MoveBallTo(*snowBall, {geometry.center.x, geometry.center.y, 0});
}

// Goes by the gold brick being active, not by the level number, so it is false on a gold level
// while a boss fight holds the brick back.
bool GamePlayManager::IsGoldLevel() const {
  return goldBrick != nullptr && goldBrick->GetNode().ActiveSelf();
}

bool GamePlayManager::IsBossLevel() const {
  return bossFight.InFight();
}

// The second remainder keeps the index within 0 to 9 for negative values as well: 27 gives 7, and
// -3 gives -3, then 7.
engine::Color GamePlayManager::GetBrickColor(int hp) const {
  return brickColorList[static_cast<std::size_t>(((hp % 10) + 10) % 10)];
}

engine::Vec3 GamePlayManager::GetStartPos() const {
  return cellPosList.empty() ? engine::Vec3{}
                             : cellPosList[static_cast<std::size_t>(startPosIndexList.front())];
}

void GamePlayManager::OnPrestigeClaim() {
  const PrestigeAdType adType = GameManager::Instance().prestigeAdType;
  for (Brick* brick : bricksList)
    brick->HideBrick();
  if (goldBrick != nullptr && !goldBrick->IsHide()) goldBrick->HideBrick();
  if (adType == PrestigeAdType::KeepABall) {
    if (!ballList.empty()) {
      const int pick = Ctx().Rand().Range(0, static_cast<int>(ballList.size()));
      // Picked while the list is still full, because the balls are recycled and the list emptied
      // below.
      randomTempBallData = ballList[static_cast<std::size_t>(pick)]->tempBallData;
    } else {
      randomTempBallData = nullptr;
    }
  }
  FieldPool& pool = FieldPool::Instance();
  for (BaseBall* ball : ballList) {
    ball->GetNode().SetActive(false);
    for (BaseBall* extra : ball->extraBallList)
      pool.RecycleBaseBall(extra);
    // Emptied before the ball itself goes to the pool, so a reused ball does not still list extras
    // that were recycled.
    ball->extraBallList.clear();
    pool.RecycleBaseBall(ball);
  }
  ballList.clear();
  posTemplateIndex = 0;
  // Every timed power-up ends at once, each by its own end step.
  EndPowerUpsAtClaim();
  // The level is read when this call runs, not now, so the layout uses the store's level at that
  // moment.
  Ctx().Invoke(this, 0.1, [this] { UpdateLevelBricks(); });
}

}  // namespace pellmire
