/*
 * Builds one JSON object by walking the ball list and the brick list once each, then adding
 * counters kept by the field and the physics world. The field is only read.
 */
#include "app/report/field_report.h"

#include "engine/core/context.h"
#include "engine/physics/physics_world.h"
#include "game/field/base_ball.h"
#include "game/field/brick.h"
#include "game/field/game_play_manager.h"
#include "game/state/temp_ball_data.h"

namespace pellmire {

nlohmann::json BuildFieldReport(const GamePlayManager& field, engine::Context& ctx) {
  nlohmann::json balls = nlohmann::json::object();
  // Starting at zero keeps a kind without live balls in the report. It also gives the count below
  // a number to read: a key not seeded here would come back as null, and get<int> throws on null.
  for (const BallType kind : kShopBallTypes)
    balls[std::string(Name(kind))] = 0;
  for (const BaseBall* ball : field.ballList) {
    if (ball->tempBallData != nullptr) {
      balls[std::string(Name(ball->tempBallData->ballType))] =
          balls[std::string(Name(ball->tempBallData->ballType))].get<int>() + 1;
    }
  }
  int standing = 0;
  double hitPoints = 0;  // a late level's sum passes an int
  for (const Brick* brick : field.bricksList) {
    if (brick->IsHide()) continue;
    ++standing;
    hitPoints += brick->hp;
  }
  // A gold level adds one to the standing count but nothing to the hit points: three visible
  // bricks are reported as four.
  if (field.IsGoldLevel()) ++standing;
  const auto* physics = ctx.FindService<engine::PhysicsWorld>();
  return {
      {"liveMainBalls", balls},
      {"extraBalls", field.LiveExtraBallCount()},
      {"bricksStanding", standing},
      {"hitPointsStanding", hitPoints},
      {"activeBrickCount", field.activeBrickCount},
      {"activeNormalBrickCount", field.activeNormalBrickCount},
      {"posTemplateIndex", field.posTemplateIndex},
      {"isGoldLevel", field.IsGoldLevel()},
      {"levelsCompleted", field.levelsCompleted},
      {"contactsHandled", physics != nullptr ? physics->ContactsDispatched() : 0},
      // Found outside by the speed checks during the run, and at its end.
      {"escapedBalls", field.escapedBalls + field.CountEscapedBalls()},
      {"invalidVelocities", field.invalidVelocities},
      {"trappedBallTurns", field.trappedBallTurns},
  };
}

}  // namespace pellmire
