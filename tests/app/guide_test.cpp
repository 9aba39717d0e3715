// The first run's guide in the assembled scene: which step shows at start-up
// and on reaching a level, what hides it, and where its pointer stands on
// the screen, also after the screen changes.
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "app/node_path.h"
#include "engine/graphics/screen.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/text.h"
#include "game/field/view/game_camera.h"
#include "tests/app/offer_fixture.h"
#include "tests/support/pointer_press.h"
#include "ui/guide_layout.h"
#include "ui/guide_manager.h"

namespace pellmire {
namespace {

constexpr const char* kArrowPath = "GuideCanvas/Root/Arrow";
constexpr const char* kTextPath = "GuideCanvas/Root/Bubble/Text";

// Fixture for the guide's tests. The inherited world, save and panel run the game, while the
// helpers here read the shown step from the guide manager and its picture from the scene's nodes,
// so that a test can compare the two.
class GuideTest : public OfferTest {
 protected:
  GuideManager& Guide() { return GuideManager::Instance(); }

  // Lays the widgets out before the lookup, so that a rectangle read from the node is current even
  // right after a press or a resize. The result may be null: PointerShown and ShownText check for
  // that, ArrowTip does not and needs the arrow to exist.
  const engine::Node* GuideNode(const char* path) {
    engine::WidgetSystem::Of(world.ctx).UpdateLayout();
    return FindNodeByPath(world.ctx, path);
  }
  bool PointerShown() {
    const engine::Node* arrow = GuideNode(kArrowPath);
    return arrow != nullptr && arrow->ActiveInHierarchy();
  }
  // The point the drawn arrow's tip touches.
  engine::Vec2 ArrowTip() {
    const engine::Rect r =
        GuideNode(kArrowPath)->GetComponent<engine::RectTransform>()->ScreenRect();
    // Screen y grows downwards, so an arrow whose centre has the larger y stands below its target
    // and points up. Its tip is then the top edge, otherwise the bottom one, taken one pixel
    // inside the box. With a box from y 100 to 140 and a target centred at y 60, the tip is at y
    // 101.
    const bool up = r.Center().y > Guide().GetGuidePosTsf(Guide().curShowGuide).Center().y;
    return {r.Center().x, up ? r.y + 1 : r.Bottom() - 1};
  }
  std::string ShownText() {
    const engine::Node* text = GuideNode(kTextPath);
    return text == nullptr ? "" : text->GetComponent<engine::Text>()->text;
  }
  // Plays on by clearing levels one after another, and does nothing when the level is already
  // reached. The wait after each clear, the last included, gives the game time to react before the
  // test looks at the guide.
  void ClearLevelsUpTo(int level) {
    while (Store().curLevel < level) {
      ClearLevel();
      world.Advance(0.3);
    }
  }
  engine::Rect ButtonRect(const PanelButton& button) { return panel->ButtonRect(button); }
};

TEST_F(GuideTest, ANewPlayerIsShownABrickToTapAndOnlyATapHidesIt) {
  // Pays for the ball bought further down; the save holds no ball, which the check after the start
  // confirms.
  Prefs().SetString("money", "1K");
  StartAt(1);
  ASSERT_TRUE(Field().ballList.empty());
  EXPECT_EQ(Guide().curShowGuide, GuideType::ClickBrick);
  ASSERT_TRUE(PointerShown());
  EXPECT_EQ(ShownText(), "Tap a brick to break it!");
  // The tip touches a standing brick.
  const engine::Vec2 tip = ArrowTip();
  const Brick* under = nullptr;
  const engine::Camera2D& camera = GameCamera::Instance().WorldCamera();
  // The arrow is laid out in screen pixels and the bricks stand in world units, so the tip is
  // converted before they are compared.
  const engine::Vec2 inWorld = camera.ScreenToWorld(tip);
  for (const Brick* brick : Field().bricksList) {
    const engine::Vec2 at = brick->GetNode().Position().XY();
    // A brick counts as touched when the tip is less than half a cell from its centre on both
    // axes. Hidden bricks are passed over, since pointing at an empty cell would help nobody.
    if (!brick->IsHide() && std::abs(inWorld.x - at.x) < Field().geometry.cellWidth / 2 &&
        std::abs(inWorld.y - at.y) < Field().geometry.cellHeight / 2)
      under = brick;
  }
  EXPECT_NE(under, nullptr) << "the arrow's tip touches no brick";

  // Buying a ball does not hide it.
  ASSERT_TRUE(Press("MainPanelCanvas/Root/BallRow[0]"));
  ASSERT_EQ(Field().ballList.size(), 1U);
  EXPECT_EQ(Guide().curShowGuide, GuideType::ClickBrick);
  EXPECT_TRUE(PointerShown());

  // A tap on a brick does; the pointer lets the press through to it.
  testing_support::PressAt(world, Guide().GetGuidePosTsf(GuideType::ClickBrick).Center());
  EXPECT_EQ(Guide().curShowGuide, GuideType::None);
  EXPECT_FALSE(PointerShown());
}

// What the save holds before the game starts. Each of the two cases sets just one of the numbers,
// so each is shown to be enough on its own to keep the tap step away.
struct StartCase {
  const char* name;
  int balls;
  int claims;
};
// GoogleTest finds this by the argument's namespace, so it must stay beside the struct; without it
// a failure would print the raw bytes of the case.
void PrintTo(const StartCase& c, std::ostream* os) {
  *os << c.name;
}

// The fixture already descends from GoogleTest's Test class, so only the parameter interface is
// added; TestWithParam would bring in a second Test base.
class GuideAtStart : public GuideTest, public ::testing::WithParamInterface<StartCase> {};

TEST_P(GuideAtStart, NoTapStepForAPlayerWithBallsOrAfterAClaim) {
  Prefs().SetInt("ballCount1", GetParam().balls);
  Prefs().SetInt("prestigeC", GetParam().claims);
  StartAt(1);
  EXPECT_EQ(Guide().curShowGuide, GuideType::None);
  EXPECT_FALSE(PointerShown());
}

INSTANTIATE_TEST_SUITE_P(Players, GuideAtStart,
                         ::testing::Values(StartCase{"BallOnTheField", 1, 0},
                                           StartCase{"ClaimMade", 0, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

struct LevelCase {
  int level;
  GuideType step;
  // A pointer to member, because the cases are built before any panel exists. The test applies it
  // to its own panel with panel->*c.button.
  PanelButton MainPanel::*button;
  const char* text;
  int claims;
};
void PrintTo(const LevelCase& c, std::ostream* os) {
  *os << Name(c.step) << " with " << c.claims << " claims";
}

class GuideAtLevel : public GuideTest, public ::testing::WithParamInterface<LevelCase> {};

TEST_P(GuideAtLevel, EachSystemButtonsLevelShowsItsStepAtTheButtonOnlyBeforeTheFirstClaim) {
  const LevelCase& c = GetParam();
  Prefs().SetInt("ballCount1", 1);
  Prefs().SetInt("prestigeC", c.claims);
  // Starts one level short, so that the step comes from reaching the level in play and not from
  // the start-up. The ball saved above keeps the tap step away, hence no step yet.
  StartAt(c.level - 1);
  ASSERT_EQ(Guide().curShowGuide, GuideType::None);
  ClearLevelsUpTo(c.level);
  ASSERT_EQ(Store().curLevel, c.level);
  // After a claim the same level must bring no step at all, so there is no text or arrow left to
  // compare.
  if (c.claims > 0) {
    EXPECT_EQ(Guide().curShowGuide, GuideType::None);
    EXPECT_FALSE(PointerShown());
    return;
  }
  EXPECT_EQ(Guide().curShowGuide, c.step);
  ASSERT_TRUE(PointerShown());
  EXPECT_EQ(ShownText(), c.text);
  const engine::Rect button = ButtonRect(panel->*c.button);
  // Tells a button without a place on the screen apart from an arrow that misses its button.
  ASSERT_FALSE(button.Empty());
  EXPECT_TRUE(button.Contains(ArrowTip()));
}

LevelCase Level(int level, GuideType step, PanelButton MainPanel::*button, const char* text,
                int claims) {
  return {level, step, button, text, claims};
}

// The lambda is called on the spot and yields eight cases: four steps, each with no claim and with
// one.
INSTANTIATE_TEST_SUITE_P(Steps, GuideAtLevel, ::testing::ValuesIn([] {
                           std::vector<LevelCase> cases;
                           for (const int claims : {0, 1}) {
                             cases.push_back(Level(7, GuideType::PowerUp, &MainPanel::powerUpsBtn,
                                                   "You have a power-up. Try it!", claims));
                             cases.push_back(Level(11, GuideType::Achievement,
                                                   &MainPanel::achievementBtn,
                                                   "Check your achievements here", claims));
                             cases.push_back(Level(21, GuideType::Prestige, &MainPanel::prestigeBtn,
                                                   "Claim here to grow stronger", claims));
                             cases.push_back(Level(101, GuideType::Boss, &MainPanel::bossBtn,
                                                   "Bosses and skills are open!", claims));
                           }
                           return cases;
                         }()),
                         [](const auto& info) {
                           // Each step occurs twice in the list, and GoogleTest needs unique
                           // names, so the claim count is added.
                           return std::string(Name(info.param.step)) + "_claims" +
                                  std::to_string(info.param.claims);
                         });

TEST_F(GuideTest, OnlyTheNamedButtonHidesAStepAndANewStepReplacesTheShownOne) {
  Prefs().SetInt("ballCount1", 1);
  // Needed because the achievements button is pressed at level 7, well before its own step at
  // level 11.
  Prefs().SetInt("reach101", 1);  // every system button is out already
  StartAt(6);
  ClearLevelsUpTo(7);
  ASSERT_EQ(Guide().curShowGuide, GuideType::PowerUp);
  ASSERT_TRUE(Press("MainPanelCanvas/Root/SystemButton[2]"));  // achievements
  EXPECT_EQ(Guide().curShowGuide, GuideType::PowerUp);
  // The press opened this panel; it is closed again before play goes on.
  panel->achievementPanel->Hide();
  world.Advance(0.1);

  ClearLevelsUpTo(11);
  // The power-up step was never dismissed, so this shows that the new step takes its place without
  // waiting for it.
  EXPECT_EQ(Guide().curShowGuide, GuideType::Achievement);
  EXPECT_TRUE(ButtonRect(panel->achievementBtn).Contains(ArrowTip()));
  ASSERT_TRUE(Press("MainPanelCanvas/Root/SystemButton[1]"));  // power-ups
  EXPECT_EQ(Guide().curShowGuide, GuideType::Achievement);
  panel->powerUpPanel->Hide();
  world.Advance(0.1);
  ASSERT_TRUE(Press("MainPanelCanvas/Root/SystemButton[2]"));
  EXPECT_EQ(Guide().curShowGuide, GuideType::None);
  EXPECT_FALSE(PointerShown());
}

// A step's bubble and arrow stand clear of the ball shop's prices: the
// player reads them all, and buys past them. Each button's step, on both
// screens.
class GuideBubble : public GuideTest, public ::testing::WithParamInterface<LevelCase> {};

// One game is carried through three screen sizes with the step still showing, so bubble and arrow
// have to be placed anew each time, and no size may depend on a fresh start.
TEST_P(GuideBubble, TheBubbleLeavesEveryBallPriceInSight) {
  const LevelCase& c = GetParam();
  Prefs().SetInt("ballCount1", 1);
  Prefs().SetInt("showBallIndex", 6);  // every card of the shop
  StartAt(c.level - 1);
  ClearLevelsUpTo(c.level);
  ASSERT_EQ(Guide().curShowGuide, c.step);
  for (const engine::PixelSize screen : {engine::PixelSize{1080, 1920}, {540, 960}, {1280, 720}}) {
    SCOPED_TRACE(std::to_string(screen.width) + "x" + std::to_string(screen.height));
    // The new size is set first, then the camera and the panel are fitted to it, and the short
    // wait lets the guide follow before anything is measured.
    world.ctx.GetService<engine::Screen>().SetSize(screen);
    GameCamera::Instance().Refit();
    panel->OnScreenResize(screen);
    world.Advance(0.1);
    ASSERT_TRUE(PointerShown());
    const engine::Rect bubble =
        GuideNode("GuideCanvas/Root/Bubble")->GetComponent<engine::RectTransform>()->ScreenRect();
    // The arrow as it is painted: its shaft and its head, ink edges included.
    const engine::Rect arrowBox =
        GuideNode(kArrowPath)->GetComponent<engine::RectTransform>()->ScreenRect();
    // The same rule as in ArrowTip: an arrow below its button points up. The shape needs the
    // direction to know at which end of the box the head lies.
    const bool up = arrowBox.Center().y > ButtonRect(panel->*c.button).Center().y;
    const ArrowShape arrow = ArrowShape::In(arrowBox, up);
    int prices = 0;
    for (int row = 0; row < 6; ++row) {
      const engine::Node* price =
          GuideNode(("MainPanelCanvas/Root/BallRow[" + std::to_string(row) + "]/PriceBg").c_str());
      ASSERT_NE(price, nullptr) << "row " << row;
      // A hidden price cannot be covered and is skipped; the count after the loop makes sure that
      // none of the six was.
      if (!price->ActiveInHierarchy()) continue;
      ++prices;
      const engine::Rect r = price->GetComponent<engine::RectTransform>()->ScreenRect();
      EXPECT_TRUE(bubble.Intersect(r).Empty())
          << "the bubble at y " << bubble.y << ".." << bubble.Bottom()
          << " covers the price of row " << row << " at y " << r.y << ".." << r.Bottom();
      // Shaft and head are tested apart, because the box around both also takes in the empty space
      // beside the shaft, where a price may well show.
      for (const engine::Rect& part : {arrow.shaft, arrow.head}) {
        EXPECT_TRUE(part.Intersect(r).Empty())
            << "the arrow's part at x " << part.x << ".." << part.Right() << ", y " << part.y
            << ".." << part.Bottom() << " covers the price of row " << row << " at x " << r.x
            << ".." << r.Right() << ", y " << r.y << ".." << r.Bottom();
      }
    }
    EXPECT_EQ(prices, 6);
    EXPECT_TRUE(ButtonRect(panel->*c.button).Contains(ArrowTip())) << "it still points at it";
  }
}

// Only cases without a claim, since a claim leaves no bubble to measure. Each step occurs once, so
// its name alone is unique.
INSTANTIATE_TEST_SUITE_P(
    Steps, GuideBubble,
    ::testing::Values(
        Level(7, GuideType::PowerUp, &MainPanel::powerUpsBtn, "You have a power-up. Try it!", 0),
        Level(11, GuideType::Achievement, &MainPanel::achievementBtn,
              "Check your achievements here", 0),
        Level(21, GuideType::Prestige, &MainPanel::prestigeBtn, "Claim here to grow stronger", 0),
        Level(101, GuideType::Boss, &MainPanel::bossBtn, "Bosses and skills are open!", 0)),
    [](const auto& info) { return std::string(Name(info.param.step)); });

TEST_F(GuideTest, ThePointerFollowsItsButtonToANewScreen) {
  Prefs().SetInt("ballCount1", 1);
  StartAt(6);
  ClearLevelsUpTo(7);
  ASSERT_EQ(Guide().curShowGuide, GuideType::PowerUp);
  const engine::Rect before = ButtonRect(panel->powerUpsBtn);
  ASSERT_TRUE(before.Contains(ArrowTip()));
  world.ctx.GetService<engine::Screen>().SetSize({1280, 720});
  GameCamera::Instance().Refit();
  panel->OnScreenResize({1280, 720});
  world.Advance(0.1);
  const engine::Rect after = ButtonRect(panel->powerUpsBtn);
  // Without a button that really moved, the last check would also pass for an arrow that stayed
  // where it was.
  ASSERT_FALSE(after == before);
  EXPECT_TRUE(after.Contains(ArrowTip()));
}

}  // namespace
}  // namespace pellmire
