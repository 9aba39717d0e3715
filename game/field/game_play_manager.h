#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/scheduler.h"
#include "framework/singleton.h"
#include "game/field/boss_fight.h"
#include "game/field/field_geometry.h"
#include "game/field/field_hooks.h"
#include "game/field/level_templates.h"
#include "game/state/big_number.h"
#include "game/state/game_types.h"

namespace pellmire {

class BaseBall;
class Brick;
class ClickFrenzyCollider;
class DemonCore;
class FreezesTarget;
class TempBallData;

// The play field: its geometry, the hundred bricks of a level, the gold and
// boss bricks, the live balls and the timers. It has no per-frame work: the
// physics moves the balls, contacts reach the bricks, and everything else runs
// on delayed calls. `Instance()` hands out reads only; the writable field is
// `MutableField()` (game/field/field_write_access.h), for game/ only.
class GamePlayManager : public Singleton<GamePlayManager> {
 public:
  static const GamePlayManager& Instance() { return Singleton<GamePlayManager>::Instance(); }

  // Physics layers.
  int ballLayer = 0;
  int cannonBallLayer = 0;

  // Field geometry.
  engine::Node* topLeft = nullptr;
  engine::Node* topRight = nullptr;
  engine::Node* bottomLeft = nullptr;
  engine::Node* bottomRight = nullptr;
  float cellWidth = 0;
  float cellHeight = 0;
  std::vector<engine::Vec3> cellPosList;
  std::vector<LevelTemplate> cellPosTemplateList;
  int posTemplateIndex = 0;
  std::vector<int> startPosIndexList{21, 29, 38, 141, 158, 261, 270, 278};
  std::vector<int> tempStartPosIndexList;
  int curBallPosIndex = 0;
  FieldGeometry geometry;
  bool fieldReady = false;  // SetCornerPoint has run

  // Bricks.
  std::function<engine::Node&(engine::Node& parent)> brickTemplate;
  engine::Node* brickRoot = nullptr;
  std::vector<Brick*> bricksList;
  std::unordered_map<int, Brick*> cellIndexBrickDic;
  int activeBrickCount = 0;
  int activeNormalBrickCount = 0;
  std::array<engine::Color, 10> brickColorList{};
  Brick* goldBrick = nullptr;
  engine::Vec3 goldBrickPos{};
  engine::Vec2 goldBrickScale{};
  Brick* bossBrick = nullptr;
  engine::Vec3 bossBrickPos{};
  engine::Vec2 bossBrickScale{};

  // Balls.
  // Makes a fresh ball under a parent (click-frenzy balls; the pool has its own).
  std::function<engine::Node&(engine::Node& parent)> ballTemplate;
  engine::Node* ballRoot = nullptr;
  std::vector<BaseBall*> ballList;
  std::function<engine::Node&(engine::Node& parent, float radius)> bumpTemplate;
  engine::Node* bumpRoot = nullptr;
  engine::Node* plasmaDamageRoot = nullptr;
  std::vector<engine::Node*> walls;
  BaseBall* snowBall = nullptr;
  TempBallData* randomTempBallData = nullptr;
  // The last sum AllBallTotalPower worked out: a reading kept for whoever
  // looks next, not state, so a read-only caller may refresh it.
  mutable BigNumber allBallTotalDamage;

  // Power-ups. The end counters are whole seconds left, counted down by
  // UpdatePowerUpsCDTime; like the running flags they live in memory only, so
  // a timed power-up ends with the session (gold x2 is the store's, saved).
  ClickFrenzyCollider* clickFrenzyCollider = nullptr;
  DemonCore* demonCore = nullptr;
  std::int64_t cashedUpEndTime = 0;
  std::int64_t clickFrenzyEndTime = 0;
  std::int64_t demonCoreEndTime = 0;
  std::int64_t snowBallEndTime = 0;
  bool powerCashedUp = false;
  bool powerClickFrenzy = false;
  bool powerDemonCore = false;
  bool powerSnowBall = false;
  bool powerCDIng = false;  // the one-second countdown is armed
  int demonCoreDamage = 0;  // of one demon-core pulse; the power-up panel sets it
  // Uses of each power-up in this session, in PowerUpType order (the report).
  std::array<int, kAllPowerUpTypes.size()> powerUpUses{};

  // Boss fight (game_play_manager_boss.cpp).
  FreezesTarget* freezesTarget = nullptr;
  std::vector<BallType> bossHalfDamageBallList;
  std::vector<BallType> bossDoubleDamageBallList;
  bool bossBrickInShield = false;
  BossFight bossFight{*this};

  // Counters for the report and the tests.
  int levelsCompleted = 0;
  // Balls the speed check found outside the field or with a velocity that is
  // not a number (both must stay 0); such a ball is put back on a free cell.
  int escapedBalls = 0;
  int invalidVelocities = 0;
  // Main balls the speed check turned because they had hurt no brick for
  // kTrappedBallSeconds while bricks stood.
  int trappedBallTurns = 0;

  FieldHooks hooks;

  // Start order and geometry.
  void SetCornerPoint(engine::Vec3 topLeftPoint, engine::Vec3 topRightPoint,
                      engine::Vec3 bottomLeftPoint, engine::Vec3 bottomRightPoint);
  // The play area moved or changed size (the window was resized): the same
  // level and the same balls in the new rectangle. Bricks keep their hit
  // points and cells, balls are placed again on free cells and keep their
  // velocity. Before the first SetCornerPoint it is SetCornerPoint.
  void RefitCorners(engine::Vec3 topLeftPoint, engine::Vec3 topRightPoint,
                    engine::Vec3 bottomLeftPoint, engine::Vec3 bottomRightPoint);

  // Grid and levels.
  void InitCellPosIndexTemplate();
  void CreateBricksList();
  void UpdateLevelBricks();
  void UpdateTempPosList(const LevelTemplate& cells);
  void OnBrickHide(BrickType type);
  bool IsGoldLevel() const;
  bool IsBossLevel() const;
  engine::Color GetBrickColor(int hp) const;
  engine::Vec3 GetStartPos() const;
  void OnPrestigeClaim();

  // Balls.
  void InitSpawnBalls();
  void InitSpawnBalls(TempBallData* data, int count);
  BaseBall* AddBall(TempBallData* data, bool isInit);
  void RemoveBall(BallType kind);
  void ResetBallPosition();
  void CheckSpeed();
  void CreateOffsetCollider(float width, float height);
  void CreatePlasmaSplashDamage(TempBallData* data, engine::Vec3 position);
  Brick* GetNearestBrick(engine::Vec2 position) const;
  static std::string_view GetBallTag(BallType kind);
  int GetBallLayer(BallType kind) const;
  BigNumber AllBallTotalPower() const;
  void UpdateBallTrail();

  // Power-ups.
  int CashedUpAddition() const { return powerCashedUp ? 2 : 1; }
  // Starts a power-up: its effect and sound, the charge spent, the main
  // panel's badges, the countdown armed if it was idle, the achievement told.
  void UsePowerUps(PowerUpType type);
  // One tick of the countdown: each running timed power-up either ends (its
  // counter is down to 0) or loses a second; while any still counts the next
  // tick comes 1 s later.
  void UpdatePowerUpsCDTime();
  // The field's side of a prestige claim: every timed power-up ends now, by its
  // own end step, and the click-frenzy area goes off. Gold x2 stays.
  void EndPowerUpsAtClaim();
  // Whether a power-up runs (gold x2: the store's flag is on), and the seconds
  // its counter still holds (0 for gold x2 and for one not running).
  bool PowerUpRunning(PowerUpType type, std::int64_t* remainingSeconds = nullptr) const;
  // One pulse's damage: a tenth of the level, plus 1.
  int GetDemonCoreDamage() const;
  void SetDemonCoreDamage(int damage);

  // Boss fights. A fight is bought with black bricks (BuyBossFight, or the
  // boss panel pays and calls ShowBossBrick) and fights the boss of the
  // current boss level. Both refuse (false) during a fight, while its result
  // shows, and for a boss without hit points.
  bool CanStartBossFight() const;
  bool BuyBossFight();
  bool ShowBossBrick();
  // Ends the fight on: result true won; exitBtn true the player left (the
  // price is not refunded, the boss level stays).
  void HideBossBrick(bool result, bool exitBtn);
  void ExitBossFight() { HideBossBrick(false, true); }
  // The result screen was closed: the level comes back.
  void CloseBossResult();
  // Pays the skill's price and disables it for the rest of the fight.
  DisableBossSkillResult DisableBossSkill(BossSkillType type);
  void InitBossDamageSkill(const BossBrickData& data);
  void ClearBossDamageSkill();
  // Freezes or thaws every main ball of a kind (extra balls fly on).
  void FreezesBall(BallType kind, bool freeze);
  std::string GetDisableSkillDesc(BossSkillType type) const;
  // Full hit points of the fight the current boss level would start.
  BigNumber NextFightHp() const;

  // Balls found outside the field rectangle (they must never be).
  int CountEscapedBalls() const;
  int LiveExtraBallCount() const;

 private:
  void PlaceWalls();
  void ApplyGeometry(engine::Vec3 topLeftPoint, engine::Vec3 topRightPoint,
                     engine::Vec3 bottomLeftPoint, engine::Vec3 bottomRightPoint);
  // The safety net of the speed check: a ball outside the field or with a broken
  // velocity is counted, logged and brought back.
  void Recover(BaseBall& ball);
  void MoveBallTo(BaseBall& ball, engine::Vec3 position);
  void ScheduleCheckSpeed(double delay);
  // The effect and sound of a power-up; false for a value outside the enumeration.
  bool StartPowerUp(PowerUpType type);
  void ActivateSnowBall();
  // The snow ball's size and first place, once the cells are known.
  void PlaceSnowBall();
  // The level's bricks (and a gold brick) and the level text come back after a fight.
  void ReturnToLevel();
  // Runs a change of bodies now, or after the contacts of the step when a
  // contact asked for it (a fight won by a hit).
  void AfterContacts(std::function<void()> change);
  void ThawAllBalls();

  bool goldBrickHeldByFight_ = false;  // a gold level's brick waits for the fight's end

  engine::InvokeHandle powerCDHandle_ = engine::kNoInvoke;  // the countdown's next tick
};

}  // namespace pellmire
