// The play field as a frame of the whole game shows it: what the field draws
// stays on the field, whatever stands beside it on a wide screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "app/scene_drawer.h"
#include "app/screen_fit.h"
#include "engine/graphics/image.h"
#include "engine/graphics/sdl/sdl_renderer.h"
#include "game/field/brick.h"
#include "game/field/plasma_ball.h"
#include "game/field/view/field_view.h"
#include "game/field/view/game_camera.h"
#include "tests/app/panel_fixture.h"
#include "tests/support/text_recording_renderer.h"
#include "ui/localization_config.h"
#include "ui/panel_view_sync.h"

namespace pellmire {
namespace {

using FieldDrawingTest = PanelTest;

// The plasma splash now growing on the field.
engine::Node* LiveSplash(GamePlayManager& field) {
  engine::Node* splash = nullptr;
  for (const auto& child : field.plasmaDamageRoot->Children()) {
    if (child->ActiveInHierarchy()) splash = child.get();
  }
  return splash;
}

struct TwoFrames {
  engine::Image with;
  engine::Image without;
};

// The whole game drawn offscreen with `node` shown, then with it hidden.
TwoFrames DrawWithAndWithout(engine::Context& ctx, engine::Node& node, engine::PixelSize screen) {
  std::string error;
  auto renderer = engine::SdlRenderer::CreateOffscreen(screen, &error);
  EXPECT_NE(renderer, nullptr) << error;
  if (renderer == nullptr) return {};
  auto& drawer = ctx.GetService<SceneDrawer>();
  TwoFrames frames;
  drawer.DrawFrame(*renderer);
  frames.with = renderer->ReadPixels();
  node.SetActive(false);
  drawer.DrawFrame(*renderer);
  frames.without = renderer->ReadPixels();
  drawer.ReleaseTextures(*renderer);
  return frames;
}

bool Differs(engine::Rgba8 a, engine::Rgba8 b) {
  return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 6;
}

TEST_F(FieldDrawingTest, ASplashAtTheFieldsEdgeIsNotDrawnOverWhatStandsBesideIt) {
  constexpr engine::PixelSize kLandscape{1280, 720};
  Prefs().SetInt("prestigeC", 1);      // no guide step over the field
  Prefs().SetInt("rangeLevel2", 8);    // the widest plasma splash
  Prefs().SetInt("showBallIndex", 6);  // every card of the ball shop beside the field
  Start();
  FitGameToScreen(world.ctx, kLandscape);
  PanelViewSync::SyncAll(world.ctx);

  // A splash on the field's left edge, half of it beyond, grown to its size.
  const FieldGeometry& g = Field().geometry;
  Field().CreatePlasmaSplashDamage(Store().GetTempBallData(BallType::PLASMA),
                                   {g.center.x - g.width / 2, g.center.y, 0});
  world.Advance(PlasmaBall::kGrowSeconds * 0.8);
  engine::Node* splash = LiveSplash(Field());
  ASSERT_NE(splash, nullptr);
  const auto [with, without] = DrawWithAndWithout(world.ctx, *splash, kLandscape);
  ASSERT_FALSE(with.Empty());
  ASSERT_EQ(with.width, without.width);

  // The field's panel on the screen (its dark plate reaches a little past the
  // cells); every pixel the splash changed lies on it.
  const engine::Camera2D& camera = GameCamera::Instance().WorldCamera();
  const engine::Rect area = camera.WorldRectToScreen(g.center, {g.width, g.height});
  const float pad = camera.WorldToPixels(g.cellHeight) * 0.2f + 1;
  int onField = 0;
  int beside = 0;
  for (int y = 0; y < with.height; ++y) {
    for (int x = 0; x < with.width; ++x) {
      if (!Differs(with.Pixel(x, y), without.Pixel(x, y))) continue;
      const bool inside = x >= area.x - pad && x <= area.x + area.width + pad &&
                          y >= area.y - pad && y <= area.y + area.height + pad;
      ++(inside ? onField : beside);
    }
  }
  EXPECT_GT(onField, 100) << "the splash is drawn on the field";
  EXPECT_EQ(beside, 0) << "pixels changed off the field, left of x = " << area.x;
}

// A plasma splash washes over the bricks, never over their numbers: the
// digits of a brick under a splash are drawn as they are without it.
TEST_F(FieldDrawingTest, ASplashIsDrawnUnderTheBrickNumbers) {
  constexpr engine::PixelSize kPortrait{540, 960};
  Prefs().SetInt("prestigeC", 1);    // no guide step over the field
  Prefs().SetInt("rangeLevel2", 8);  // the widest plasma splash
  Prefs().SetInt("gameLevel", 503);  // bricks a splash does not break
  Start();
  FitGameToScreen(world.ctx, kPortrait);
  PanelViewSync::SyncAll(world.ctx);
  const Brick* target = nullptr;
  for (const Brick* brick : Field().bricksList) {
    if (!brick->IsHide()) target = brick;
  }
  ASSERT_NE(target, nullptr);
  Field().CreatePlasmaSplashDamage(Store().GetTempBallData(BallType::PLASMA),
                                   target->GetNode().Position());
  world.Advance(PlasmaBall::kGrowSeconds * 0.8);
  engine::Node* splash = LiveSplash(Field());
  ASSERT_NE(splash, nullptr);
  ASSERT_FALSE(target->IsHide()) << "the splash leaves the brick standing";
  const auto [with, without] = DrawWithAndWithout(world.ctx, *splash, kPortrait);
  ASSERT_FALSE(with.Empty());

  // The digits: the pixels of the brick drawn in the number's own colour.
  const engine::Camera2D& camera = GameCamera::Instance().WorldCamera();
  const engine::Rect rect =
      camera.WorldRectToScreen(target->GetNode().Position().XY(), target->size);
  const auto ink = [&](engine::Rgba8 p) {
    const auto channel = [](float c) { return static_cast<int>(c * 255 + 0.5f); };
    return std::abs(p.r - channel(target->textColor.r)) <= 2 &&
           std::abs(p.g - channel(target->textColor.g)) <= 2 &&
           std::abs(p.b - channel(target->textColor.b)) <= 2;
  };
  int digits = 0;
  int washed = 0;
  int brickWashed = 0;
  for (int y = static_cast<int>(rect.y); y < static_cast<int>(rect.y + rect.height); ++y) {
    for (int x = static_cast<int>(rect.x); x < static_cast<int>(rect.x + rect.width); ++x) {
      const engine::Rgba8 b = without.Pixel(x, y);
      const bool changed = Differs(with.Pixel(x, y), b);
      if (ink(b)) {
        ++digits;
        washed += changed ? 1 : 0;
      } else {
        brickWashed += changed ? 1 : 0;
      }
    }
  }
  ASSERT_GT(digits, 10) << "the number is drawn";
  EXPECT_GT(brickWashed, 10) << "the splash is drawn over the brick";
  EXPECT_EQ(washed, 0) << "of " << digits << " digit pixels, the splash covered some";
}

// Every brick's number stays inside the brick, in a size that can be read:
// all its digits when they fit, else the short form (1.27M).
TEST(FieldNumbers, EveryHitPointNumberFitsItsBrickAtAnyLevelAndScreen) {
  struct Case {
    int level;
    engine::PixelSize screen;
  };
  const Case cases[] = {
      {57, {540, 960}},     {1001, {540, 960}},   {5001, {540, 960}},  {20001, {540, 960}},
      {59001, {540, 960}},  {57, {1280, 720}},    {1001, {1280, 720}}, {5001, {1280, 720}},
      {59001, {1280, 720}}, {5001, {1080, 1920}}, {5000, {540, 960}},  {12990, {1280, 720}},
  };
  constexpr float kReadablePixels = 8;
  for (const Case& c : cases) {
    SCOPED_TRACE("level " + std::to_string(c.level) + " on " + std::to_string(c.screen.width) +
                 "x" + std::to_string(c.screen.height));
    testing_support::TestWorld world;
    LocalizationConfig::Of(world.ctx).commandLineLanguage = LanguageId::English;
    world.prefs->SetInt("gameLevel", c.level);
    world.prefs->SetInt("prestigeC", 1);
    world.ctx.RegisterScene(kGameSceneName, AssembleGameScene);
    world.ctx.LoadScene(kGameSceneName);
    world.Advance(0.2);
    FitGameToScreen(world.ctx, c.screen);

    testing_support::TextRecordingRenderer renderer(c.screen);
    FieldView view;
    const engine::Camera2D& camera = GameCamera::Instance().WorldCamera();
    renderer.BeginFrame(FieldView::kBackground);
    view.Draw(renderer, camera);
    renderer.EndFrame();

    const GamePlayManager& field = GamePlayManager::Instance();
    std::vector<const Brick*> bricks;
    for (const Brick* brick : field.bricksList) {
      if (!brick->IsHide()) bricks.push_back(brick);
    }
    if (field.IsGoldLevel()) bricks.push_back(field.goldBrick);
    int numbered = 0;
    for (const Brick* brick : bricks) {
      const engine::Rect rect =
          camera.WorldRectToScreen(brick->GetNode().Position().XY(), brick->size);
      for (const auto& drawn : renderer.Texts()) {
        // The number stands in the brick's middle (the gold brick's a little
        // above it, over its gold label).
        const engine::Vec2 centre = rect.Center();
        if (drawn.text == brick->textGold || std::abs(drawn.position.x - centre.x) > 0.5f ||
            std::abs(drawn.position.y - centre.y) > rect.height * 0.1f) {
          continue;
        }
        ++numbered;
        const float width = renderer.MeasureText(drawn.text, drawn.style.pixelSize).width;
        ASSERT_LE(width, rect.width * 0.9f) << "'" << drawn.text << "' at " << drawn.style.pixelSize
                                            << " px on a brick of " << rect.width << " px";
        ASSERT_GE(drawn.style.pixelSize, kReadablePixels) << "'" << drawn.text << "'";
        const bool digits = std::all_of(drawn.text.begin(), drawn.text.end(),
                                        [](char ch) { return std::isdigit(ch) != 0; });
        if (digits) {
          ASSERT_EQ(drawn.text, std::to_string(brick->hp));
        } else {
          ASSERT_NE(std::string("KMB").find(drawn.text.back()), std::string::npos) << drawn.text;
        }
      }
    }
    EXPECT_EQ(numbered, field.IsGoldLevel() ? 1 : 100);
  }
}

// Late in the game most bricks show the short form; drawn each at the
// largest size its own text fits, "5.4M" stood out larger than its
// neighbour "4.99M" and the field looked uneven. All short forms of a frame
// share one size.
TEST(FieldNumbers, TheShortFormsOfAFrameShareOneSize) {
  struct Case {
    int level;
    engine::PixelSize screen;
  };
  for (const Case& c : {Case{9001, {1280, 720}}, Case{9001, {540, 960}}, Case{59001, {540, 960}},
                        Case{59001, {1280, 720}}}) {
    SCOPED_TRACE("level " + std::to_string(c.level) + " on " + std::to_string(c.screen.width) +
                 "x" + std::to_string(c.screen.height));
    testing_support::TestWorld world;
    LocalizationConfig::Of(world.ctx).commandLineLanguage = LanguageId::English;
    world.prefs->SetInt("gameLevel", c.level);
    world.prefs->SetInt("prestigeC", 1);
    world.ctx.RegisterScene(kGameSceneName, AssembleGameScene);
    world.ctx.LoadScene(kGameSceneName);
    world.Advance(0.2);
    FitGameToScreen(world.ctx, c.screen);
    // Hits leave some bricks at round figures, whose short forms are short.
    const std::int64_t leftOver[] = {2000000, 3400000, 1230000, 40000};
    std::size_t hit = 0;
    for (Brick* brick : GamePlayManager::Instance().bricksList) {
      if (hit == std::size(leftOver)) break;
      if (brick->IsHide() || brick->hp <= leftOver[hit]) continue;
      brick->ReceiveDamage(brick->hp - leftOver[hit], Brick::DamagePayment::BrickPays, nullptr);
      ASSERT_EQ(brick->hp, leftOver[hit]);
      ++hit;
    }
    ASSERT_EQ(hit, std::size(leftOver));
    testing_support::TextRecordingRenderer renderer(c.screen);
    FieldView view;
    renderer.BeginFrame(FieldView::kBackground);
    view.Draw(renderer, GameCamera::Instance().WorldCamera());
    renderer.EndFrame();
    std::set<float> sizes;
    std::string smallest, largest;
    int shortForms = 0;
    for (const auto& drawn : renderer.Texts()) {
      if (drawn.text.empty() || std::string("KMBT").find(drawn.text.back()) == std::string::npos)
        continue;
      if (!std::all_of(drawn.text.begin(), drawn.text.end() - 1,
                       [](char ch) { return std::isdigit(ch) != 0 || ch == '.'; }))
        continue;
      ++shortForms;
      if (sizes.empty() || drawn.style.pixelSize < *sizes.begin()) smallest = drawn.text;
      if (sizes.empty() || drawn.style.pixelSize > *sizes.rbegin()) largest = drawn.text;
      sizes.insert(drawn.style.pixelSize);
    }
    ASSERT_GT(shortForms, 10) << "the level shows short forms";
    EXPECT_EQ(sizes.size(), 1U) << "from '" << smallest << "' at " << *sizes.begin() << " px to '"
                                << largest << "' at " << *sizes.rbegin() << " px";
  }
}

}  // namespace
}  // namespace pellmire
