#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

#include "engine/physics/circle_sweep.h"

namespace {

using engine::FirstTouch;
using engine::SweepObstacle;
using engine::SweepTouch;
using engine::Vec2;

SweepObstacle Box(Vec2 center, Vec2 halfExtents, float skin = 0.0f) {
  return {SweepObstacle::Kind::Box, center, halfExtents, skin};
}

SweepObstacle Circle(Vec2 center, float radius) {
  return {SweepObstacle::Kind::Circle, center, {}, radius};
}

struct TouchCase {
  std::string name;
  SweepObstacle obstacle;
  Vec2 from;
  Vec2 move;
  float radius;
  std::optional<SweepTouch> expected;
};

void PrintTo(const TouchCase& c, std::ostream* os) {
  *os << c.name;
}

class FirstTouchTable : public ::testing::TestWithParam<TouchCase> {};

// Where a moving circle first meets a fixed shape, and which way the surface
// faces there; nothing when it never reaches it, or leaves it.
TEST_P(FirstTouchTable, FindsTheFractionAndNormalOfTheFirstTouch) {
  const TouchCase& c = GetParam();
  const std::optional<SweepTouch> touch = FirstTouch(c.obstacle, c.from, c.move, c.radius);
  ASSERT_EQ(touch.has_value(), c.expected.has_value());
  if (!c.expected) return;
  EXPECT_NEAR(touch->fraction, c.expected->fraction, 1e-5f);
  EXPECT_NEAR(touch->normal.x, c.expected->normal.x, 1e-5f);
  EXPECT_NEAR(touch->normal.y, c.expected->normal.y, 1e-5f);
}

const SweepObstacle kWide = Box({0, 0}, {1, 0.5f});
const SweepObstacle kSquare = Box({0, 0}, {1, 1});
const SweepObstacle kDisc = Circle({0, 0}, 1);

INSTANTIATE_TEST_SUITE_P(
    Shapes, FirstTouchTable,
    ::testing::Values(
        // The centre stops 1.5 from the box's middle: 1.5 of a 4-unit move.
        TouchCase{
            "HeadOnIntoTheLeftFace", kWide, {-3, 0}, {4, 0}, 0.5f, SweepTouch{0.375f, {-1, 0}}},
        // The skin rounds the box out by 0.1: the top face is met at y = 1.
        TouchCase{"HeadOnIntoTheTopFaceThroughTheSkin",
                  Box({0, 0}, {1, 0.5f}, 0.1f),
                  {0.3f, 2},
                  {0, -2},
                  0.4f,
                  SweepTouch{0.5f, {0, 1}}},
        TouchCase{"HeadOnIntoABoxAwayFromTheOrigin",
                  Box({5, -2}, {0.5f, 0.5f}),
                  {5, 2},
                  {0, -4},
                  0.25f,
                  SweepTouch{0.8125f, {0, 1}}},
        // Starting inside the box grown by the reach all round, but off its
        // rounded corner: the corner is still met (x = 1 + sqrt(0.25 - 0.45^2)).
        TouchCase{"FromInsideTheOuterBoundsOffTheCorner",
                  kSquare,
                  {1.45f, 1.45f},
                  {-2, 0},
                  0.5f,
                  SweepTouch{0.1160275f, {0.4358899f, 0.9f}}},
        // Passing 0.3 above the top face, the circle meets the rounded corner
        // at x = 1.4 (a square corner would stop it at 1.5, facing right).
        TouchCase{"AtACornerTheCornerIsRound",
                  kSquare,
                  {2, 1.3f},
                  {-2, 0},
                  0.5f,
                  SweepTouch{0.3f, {0.8f, 0.6f}}},
        TouchCase{"DiagonallyIntoACorner",
                  kSquare,
                  {3, 3},
                  {-2, -2},
                  0.5f,
                  SweepTouch{0.8232233f, {0.7071068f, 0.7071068f}}},
        TouchCase{"GrazingPastATopFace", kSquare, {2, 1.51f}, {-4, 0}, 0.5f, std::nullopt},
        // The path passes the corner 0.52 away, nearest at (1.37, 1.37).
        TouchCase{"GrazingPastACorner", kSquare, {2.2354f, 0.5f}, {-1, 1}, 0.5f, std::nullopt},
        TouchCase{"TouchingAndMovingAway", kWide, {1.5f, 0}, {1, 0}, 0.5f, std::nullopt},
        TouchCase{
            "TouchingAndSlidingAlongTheFace", kWide, {1.5f, 0}, {0, 0.3f}, 0.5f, std::nullopt},
        TouchCase{"OverlappingAFaceAndMovingIn",
                  kWide,
                  {1.3f, 0},
                  {-1, 0.2f},
                  0.5f,
                  SweepTouch{0.0f, {1, 0}}},
        TouchCase{"OverlappingACornerAndMovingIn",
                  kSquare,
                  {1.15f, 1.2f},
                  {-1, -1},
                  0.5f,
                  SweepTouch{0.0f, {0.6f, 0.8f}}},
        TouchCase{"OverlappingAndMovingOut", kWide, {1.3f, 0}, {1, 0.1f}, 0.5f, std::nullopt},
        // The centre inside the box itself: out through the nearest face.
        TouchCase{"CentreInsideMovingIn",
                  kWide,
                  {0.8f, 0.1f},
                  {-0.5f, 0},
                  0.1f,
                  SweepTouch{0.0f, {1, 0}}},
        TouchCase{"CentreInsideNearTheBottomMovingIn",
                  kWide,
                  {-0.2f, -0.45f},
                  {0.3f, 0.2f},
                  0.1f,
                  SweepTouch{0.0f, {0, -1}}},
        TouchCase{"CentreInsideMovingOut", kWide, {0.8f, 0.1f}, {0.5f, 0}, 0.1f, std::nullopt},
        TouchCase{"MoveEndsShortOfTheBox", kWide, {-3, 0}, {1.4f, 0}, 0.5f, std::nullopt},
        // The skin is met after 1.4, before the bare face at 1.5.
        TouchCase{"TheSkinIsMetBeforeTheFace",
                  Box({0, 0}, {1, 0.5f}, 0.1f),
                  {-3, 0},
                  {1.45f, 0},
                  0.5f,
                  SweepTouch{0.9655172f, {-1, 0}}},
        TouchCase{"CircleHeadOn", kDisc, {-3, 0}, {4, 0}, 0.5f, SweepTouch{0.375f, {-1, 0}}},
        // Centre line 0.9 off the disc's: met at x = -1.2, 1.8 into the move.
        TouchCase{
            "CircleOffCentre", kDisc, {-3, 0.9f}, {4, 0}, 0.5f, SweepTouch{0.45f, {-0.8f, 0.6f}}},
        TouchCase{"CircleGrazedPast", kDisc, {-3, 1.6f}, {6, 0}, 0.5f, std::nullopt},
        TouchCase{
            "CircleOverlappedMovingIn", kDisc, {1, 0}, {-1, 0.5f}, 0.5f, SweepTouch{0.0f, {1, 0}}},
        TouchCase{"CircleOverlappedMovingOut", kDisc, {1, 0}, {1, 0.5f}, 0.5f, std::nullopt},
        TouchCase{"CircleMoveEndsShort", kDisc, {-3, 0}, {1.4f, 0}, 0.5f, std::nullopt},
        TouchCase{"CircleMovingAway", kDisc, {-3, 0}, {-4, 0}, 0.5f, std::nullopt}),
    [](const ::testing::TestParamInfo<TouchCase>& info) { return info.param.name; });

struct BounceCase {
  std::string name;
  Vec2 velocity;
  Vec2 normal;
  float restitution;
  Vec2 expected;
};

void PrintTo(const BounceCase& c, std::ostream* os) {
  *os << c.name;
}

class BounceTable : public ::testing::TestWithParam<BounceCase> {};

// The normal part of the velocity is reversed and scaled by the restitution;
// the part along the surface stays. A velocity already leaving is kept.
TEST_P(BounceTable, ReversesTheNormalPartByTheRestitution) {
  const BounceCase& c = GetParam();
  const Vec2 after = engine::Bounce(c.velocity, c.normal, c.restitution);
  EXPECT_NEAR(after.x, c.expected.x, 1e-5f);
  EXPECT_NEAR(after.y, c.expected.y, 1e-5f);
}

INSTANTIATE_TEST_SUITE_P(
    Restitutions, BounceTable,
    ::testing::Values(BounceCase{"FloorFull", {3, -4}, {0, 1}, 1.0f, {3, 4}},
                      BounceCase{"FloorHalf", {3, -4}, {0, 1}, 0.5f, {3, 2}},
                      // (0, -5) has -4 along (0.6, 0.8) and 3 across it.
                      BounceCase{"SlopeFull", {0, -5}, {0.6f, 0.8f}, 1.0f, {4.8f, 1.4f}},
                      BounceCase{"SlopeHalf", {0, -5}, {0.6f, 0.8f}, 0.5f, {3.6f, -0.2f}},
                      BounceCase{"AlreadyLeaving", {3, 4}, {0, 1}, 1.0f, {3, 4}},
                      BounceCase{"Sliding", {3, 0}, {0, 1}, 0.5f, {3, 0}}),
    [](const ::testing::TestParamInfo<BounceCase>& info) { return info.param.name; });

}  // namespace
