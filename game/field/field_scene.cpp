#include "game/field/field_scene.h"
#include "game/field/reference_screen.h"

#include "engine/core/context.h"
#include "engine/core/node.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/physics/circle_collider_2d.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody_2d.h"
#include "framework/button_press.h"
#include "game/field/base_ball.h"
#include "game/field/brick.h"
#include "game/field/click_frenzy_collider.h"
#include "game/field/demon_core.h"
#include "game/field/field_pool.h"
#include "game/field/field_tags.h"
#include "game/field/freezes_target.h"
#include "game/field/game_play_manager.h"
#include "game/field/laser.h"
#include "game/field/laser_manager.h"
#include "game/field/palette.h"
#include "game/field/plasma_ball.h"
#include "game/field/view/ball_trail.h"
#include "game/state/data_manager.h"
#include "game/state/store_write_access.h"

namespace pellmire {

namespace {

// Brick tints by the last digit of the hit points.
constexpr std::array<engine::Color, 10> kBrickColors = {{
    ColorOf(ColorToken::BrickAmber),       // 0
    ColorOf(ColorToken::BrickSky),         // 1
    ColorOf(ColorToken::BrickLime),        // 2
    ColorOf(ColorToken::BrickCoral),       // 3
    ColorOf(ColorToken::BrickLilac),       // 4
    ColorOf(ColorToken::BrickLemon),       // 5
    ColorOf(ColorToken::BrickTeal),        // 6
    ColorOf(ColorToken::BrickPink),        // 7
    ColorOf(ColorToken::BrickPeriwinkle),  // 8
    ColorOf(ColorToken::BrickPeach),       // 9
}};

// Which layers touch. Balls never touch balls. A cannon ball flies through
// bricks and hurts every brick its trigger passes; it bounces only off walls.
// Splashes and the cannon trigger reach bricks and nothing else. The boss's
// freeze target flies over everything and bounces off the walls alone.
void SetUpLayers(engine::PhysicsWorld& physics) {
  const int ball = physics.LayerIndex(kLayerBall);
  const int cannon = physics.LayerIndex(kLayerCannon);
  const int brick = physics.LayerIndex(kLayerBrick);
  const int wall = physics.LayerIndex(kLayerWall);
  const int splash = physics.LayerIndex(kLayerSplash);
  const int target = physics.LayerIndex(kLayerFreezesTarget);
  const int layers[] = {engine::PhysicsLayers::kDefault, ball, cannon, brick, wall, splash, target};
  for (const int a : layers) {
    for (const int b : layers)
      physics.SetLayerCollision(a, b, false);
  }
  physics.SetLayerCollision(ball, brick, true);
  physics.SetLayerCollision(ball, wall, true);
  physics.SetLayerCollision(cannon, wall, true);
  physics.SetLayerCollision(splash, brick, true);
  physics.SetLayerCollision(target, wall, true);
}

engine::Node& MakeBrick(engine::Node& parent, int brickLayer) {
  engine::Node& node = parent.CreateChild("Brick");
  node.SetTag(std::string(kTagBrick));
  node.SetLayer(brickLayer);
  node.AddComponent<engine::BoxCollider2D>(engine::Vec2{1, 1});
  Brick& brick = node.AddComponent<Brick>();
  // A press taps the brick; a held pointer tells it once per frame.
  auto& press = node.AddComponent<ButtonPress>();
  press.OnDownEvent.AddListener([&brick] { brick.OnTap(); });
  press.m_voidEvent.AddListener([&brick] { brick.OnPress(brick.Ctx().Time().DeltaTime()); });
  return node;
}

engine::Node& MakeWall(engine::Node& parent, int wallLayer, const char* name) {
  engine::Node& node = parent.CreateChild(name);
  node.SetTag(std::string(kTagWall));
  node.SetLayer(wallLayer);
  node.AddComponent<engine::BoxCollider2D>(engine::Vec2{1, 1});
  return node;
}

// The lasers of the scene in list order: the first unlocked laser runs along
// the top, then the bottom, the left and the right edge.
constexpr struct {
  LaserPos pos;
  const char* name;
} kLaserOrder[] = {{LaserPos::Top, "LaserTop"},
                   {LaserPos::Down, "LaserDown"},
                   {LaserPos::Left, "LaserLeft"},
                   {LaserPos::Right, "LaserRight"}};

void BuildLasers(engine::Scene& scene, GamePlayManager& field) {
  engine::Node& root = scene.CreateNode("LaserManager");
  LaserManager& manager = root.AddComponent<LaserManager>();
  LaserManager::SetInstance(&manager);
  for (const auto& entry : kLaserOrder) {
    engine::Node& node = root.CreateChild(entry.name);
    Laser& laser = node.AddComponent<Laser>();
    laser.pos = entry.pos;
    node.SetActive(false);  // hidden until it is started
    manager.laserList.push_back(&laser);
  }
  // The field hands its geometry over while it sets itself up, in its own order.
  LaserManager* lasers = &manager;
  field.hooks.laserInitGoldBrickInfo = [lasers](engine::Vec3 centre, float width, float height) {
    lasers->InitGoldBrickInfo(centre, width, height);
  };
  field.hooks.laserInitBossBrickInfo = [lasers](engine::Vec3 centre, float width, float height) {
    lasers->InitBossBrickInfo(centre, width, height);
  };
  field.hooks.laserInitLaser = [lasers](float cw, float ch, engine::Vec3 tl, engine::Vec3 tr,
                                        engine::Vec3 bl, engine::Vec3 br) {
    lasers->InitLaser(cw, ch, tl, tr, bl, br);
  };
  // A laser prestige level bought starts the newly unlocked laser.
  MutableStore().hooks.laserManagerUpdateShowLaser = [lasers] { lasers->UpdateShowLaser(); };
}

}  // namespace

const std::array<engine::Color, 10>& DefaultBrickColors() {
  return kBrickColors;
}

FieldCorners DefaultPortraitCorners() {
  constexpr float kHalfWidth = 5.0f;
  constexpr float kHeight = kHalfWidth * 2 * kGridRows / kGridColumns;
  constexpr float kTop = 6.0f;
  return {{-kHalfWidth, kTop, 0},
          {kHalfWidth, kTop, 0},
          {-kHalfWidth, kTop - kHeight, 0},
          {kHalfWidth, kTop - kHeight, 0}};
}

engine::Camera2D ReferenceCamera() {
  return engine::Camera2D({0, 0}, kReferenceLongSide / 2 / kReferencePixelsPerUnit,
                          {0, 0, kReferenceShortSide, kReferenceLongSide});
}

GamePlayManager& BuildPlayField(engine::Scene& scene) {
  engine::Context& ctx = engine::Context::Current();
  auto& physics = ctx.GetService<engine::PhysicsWorld>();
  SetUpLayers(physics);
  const int brickLayer = physics.LayerIndex(kLayerBrick);
  const int wallLayer = physics.LayerIndex(kLayerWall);
  const int splashLayer = physics.LayerIndex(kLayerSplash);
  const int ballLayer = physics.LayerIndex(kLayerBall);

  engine::Node& root = scene.CreateNode("GamePlayManager");
  GamePlayManager& field = root.AddComponent<GamePlayManager>();
  GamePlayManager::SetInstance(&field);
  field.brickColorList = kBrickColors;
  // Damage pays double while the cash-up power-up runs.
  MutableStore().hooks.cashedUpAddition = [&field] { return field.CashedUpAddition(); };

  field.topLeft = &root.CreateChild("TopLeft");
  field.topRight = &root.CreateChild("TopRight");
  field.bottomLeft = &root.CreateChild("BottomLeft");
  field.bottomRight = &root.CreateChild("BottomRight");
  field.brickRoot = &root.CreateChild("BrickRoot");
  field.ballRoot = &root.CreateChild("BallRoot");  // at the origin, unit scale
  field.plasmaDamageRoot = &root.CreateChild("PlasmaDamageRoot");
  engine::Node& wallRoot = root.CreateChild("Walls");
  for (const char* name : {"WallTop", "WallBottom", "WallLeft", "WallRight"}) {
    field.walls.push_back(&MakeWall(wallRoot, wallLayer, name));
  }

  field.brickTemplate = [brickLayer](engine::Node& parent) -> engine::Node& {
    return MakeBrick(parent, brickLayer);
  };
  engine::Node& gold = MakeBrick(root, brickLayer);
  gold.SetName("GoldBrick");
  field.goldBrick = gold.GetComponent<Brick>();
  gold.SetActive(false);
  engine::Node& boss = MakeBrick(root, brickLayer);
  boss.SetName("BossBrick");
  field.bossBrick = boss.GetComponent<Brick>();
  boss.SetActive(false);

  field.bumpTemplate = [wallLayer](engine::Node& parent, float radius) -> engine::Node& {
    engine::Node& node = parent.CreateChild("Bump");
    node.SetTag(std::string(kTagWall));
    node.SetLayer(wallLayer);
    node.AddComponent<engine::CircleCollider2D>(radius);
    return node;
  };

  engine::Node& poolNode = scene.CreateNode("FieldPool");
  FieldPool& pool = poolNode.AddComponent<FieldPool>();
  FieldPool::SetInstance(&pool);
  pool.baseBallRoot = &poolNode.CreateChild("BaseBallRoot");
  pool.plasmaBallRoot = &poolNode.CreateChild("PlasmaBallRoot");
  GamePlayManager* fieldPtr = &field;
  field.ballTemplate = [fieldPtr, ballLayer, splashLayer](engine::Node& parent) -> engine::Node& {
    const float radius = kBallRadiusCells * fieldPtr->cellHeight;
    engine::Node& node = parent.CreateChild("Ball");
    node.SetLayer(ballLayer);
    auto& body = node.AddComponent<engine::Rigidbody2D>(engine::BodyType::Dynamic);
    body.SetFixedRotation(true);
    // Balls meet only the static bricks, walls and bumps: the world's own
    // sweep moves them, at a fraction of Box2D's cost for a fast circle.
    body.SetSweptBounce(true);
    auto& circle = node.AddComponent<engine::CircleCollider2D>(radius);
    circle.SetRestitution(1);
    circle.SetFriction(0);
    engine::Node& trigger = node.CreateChild("CannonTrigger");
    trigger.SetTag(std::string(kTagCannon));
    trigger.SetLayer(splashLayer);
    trigger.AddComponent<engine::CircleCollider2D>(radius * kCannonTriggerScale).SetTrigger(true);
    trigger.SetActive(false);
    auto& ball = node.AddComponent<BaseBall>();
    ball.cannonTrigger = &trigger;
    node.AddComponent<BallTrail>();
    return node;
  };
  pool.baseBallTemplate = field.ballTemplate;
  pool.plasmaBallTemplate = [splashLayer](engine::Node& parent) -> engine::Node& {
    engine::Node& node = parent.CreateChild("PlasmaSplash");
    node.SetTag(std::string(kTagPlasmaRange));
    node.SetLayer(splashLayer);
    // A dynamic body (a sensor on a static body would never meet the static
    // bricks), standing still; the world tests its circle against the bricks.
    node.AddComponent<engine::Rigidbody2D>(engine::BodyType::Dynamic).SetSweptBounce(true);
    node.AddComponent<engine::CircleCollider2D>(0.5f).SetTrigger(true);
    node.AddComponent<PlasmaBall>();
    return node;
  };

  engine::Node& frenzy = root.CreateChild("ClickFrenzyCollider");
  field.clickFrenzyCollider = &frenzy.AddComponent<ClickFrenzyCollider>();
  frenzy.SetActive(false);  // only while the power-up runs

  // The demon core, hidden until its power-up runs; the circle is its pulse.
  engine::Node& core = root.CreateChild("DemonCore");
  DemonCore& demonCore = core.AddComponent<DemonCore>();
  demonCore.circleObj = &core.CreateChild("Circle");
  demonCore.circleObj->localScale = {0, 0, 1};
  demonCore.defaultColor = ColorOf(ColorToken::DemonCorePulse);
  demonCore.circleColor = demonCore.defaultColor;
  field.demonCore = &demonCore;
  core.SetActive(false);

  // The snow ball: a ball of its own, outside the ball root (it is no main
  // ball), hidden until its power-up runs. It first appears at the field's
  // centre, then wherever it was when its last run ended.
  engine::Node& snow = field.ballTemplate(root);
  snow.SetName("SnowBall");
  snow.SetTag(std::string(kTagSnow));
  field.snowBall = snow.GetComponent<BaseBall>();
  snow.SetActive(false);

  // The boss's freeze target, hidden until a boss with the skill is fought. It
  // bounces like a ball, off the walls only.
  engine::Node& target = root.CreateChild("FreezesTarget");
  target.SetLayer(physics.LayerIndex(kLayerFreezesTarget));
  auto& targetBody = target.AddComponent<engine::Rigidbody2D>(engine::BodyType::Dynamic);
  targetBody.SetFixedRotation(true);
  targetBody.SetSweptBounce(true);
  auto& targetCircle = target.AddComponent<engine::CircleCollider2D>(0.1f);
  targetCircle.SetRestitution(1);
  targetCircle.SetFriction(0);
  field.freezesTarget = &target.AddComponent<FreezesTarget>();
  target.SetActive(false);

  BuildLasers(scene, field);
  return field;
}

}  // namespace pellmire
