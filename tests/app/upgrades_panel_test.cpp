// The upgrades panel over the whole game scene: rows by kind, prices and
// bars, maximum levels, tap damage and lasers, and removing balls.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "engine/graphics/font_library.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/text.h"
#include "engine/widgets/widget_system.h"
#include "game/field/palette.h"
#include "tests/app/panel_fixture.h"

namespace pellmire {
namespace {

using UpgradesPanelTest = PanelTest;

// One parameter per ball kind. It names only what the row's first attribute offers, since the
// second attribute is Power for each kind and is checked against a fixed name.
struct RowCase {
  BallType kind;
  UpgradeBtnType second;
  const char* secondName;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the same namespace as
// RowCase. Without it a failing case would be printed as raw bytes.
void PrintTo(const RowCase& c, std::ostream* os) {
  *os << Name(c.kind) << " with " << c.secondName;
}

// PanelTest already is a test fixture, so only the parameter interface is mixed in. TestWithParam
// would bring in a second ::testing::Test base.
class UpgradeRowTest : public PanelTest, public ::testing::WithParamInterface<RowCase> {};

TEST_P(UpgradeRowTest, EachKindOffersItsSecondStatAndPower) {
  const RowCase c = GetParam();
  // Saved before Start, so the scene comes up already owning two balls of this kind and no other.
  // The key ends in the kind's number, as in "ballCount1" for BASIC.
  Prefs().SetInt("ballCount" + std::to_string(ToInt(c.kind)), 2);
  Start();
  panel->upgradesBtn.Click();
  UpgradePanelItem& row = UpgradeRow(c.kind);
  ASSERT_TRUE(row.ContentShown());
  EXPECT_EQ(row.ballCountText.text, "(X2)");
  EXPECT_EQ(row.att1->btnType, c.second);
  EXPECT_EQ(row.att1->attName.text, c.secondName);
  EXPECT_EQ(row.att2->btnType, UpgradeBtnType::PowerUp);
  EXPECT_EQ(row.att2->attName.text, "Power");
  // Built from the row's own record, not from fixed numbers, because one body serves all six kinds
  // whatever their power is.
  EXPECT_EQ(row.att2->attChange.text, std::to_string(row.att2->Record()->power) + ">>" +
                                          std::to_string(row.att2->Record()->nextPower));
  // Every other kind has no ball and no row.
  for (const BallType other : kShopBallTypes) {
    // The tested kind is skipped, as its row was just required to show its content.
    if (other != c.kind) {
      EXPECT_FALSE(UpgradeRow(other).ContentShown()) << Name(other);
    }
  }
}

// The kind's name becomes the test's suffix, so each kind may appear once here and its name may
// hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Kinds, UpgradeRowTest,
    ::testing::Values(RowCase{BallType::BASIC, UpgradeBtnType::SpeedUp, "Speed"},
                      RowCase{BallType::PLASMA, UpgradeBtnType::RangeUp, "Range"},
                      RowCase{BallType::SNIPER, UpgradeBtnType::SpeedUp, "Speed"},
                      RowCase{BallType::SCATTER, UpgradeBtnType::ExtraBallUp, "Extra balls"},
                      RowCase{BallType::CANNON, UpgradeBtnType::SpeedUp, "Speed"},
                      RowCase{BallType::POISON, UpgradeBtnType::SpeedUp, "Speed"}),
    [](const auto& info) { return std::string(Name(info.param.kind)); });

TEST_F(UpgradesPanelTest, AnUpgradeSpendsItsPriceAndRaisesTheLevel) {
  Prefs().SetInt("ballCount1", 1);
  Start();
  SetMoney(1e6);
  panel->upgradesBtn.Click();
  UpgradePanelAttItem& power = *UpgradeRow(BallType::BASIC).att2;
  // Price and level are copied before the click, because afterwards the same item reports the next
  // level's price and the record holds the new level.
  const BigNumber price = power.UpgradeCost();
  const int level = power.Record()->powerLevel;
  EXPECT_EQ(power.priceText.text, price.ToString());

  power.upgradeBtn.Click();

  // The amount left must match the price shown before the click. Charging the raised price of the
  // new level would fail here.
  EXPECT_EQ(Store().Money(), BigNumber(1e6) - price);
  EXPECT_EQ(power.Record()->powerLevel, level + 1);
  // The level is read back from the prefs as well, so an upgrade that changed only the record in
  // memory would not pass.
  EXPECT_EQ(Prefs().GetInt("powerLevel1", 0), level + 1);
  EXPECT_GT(power.UpgradeCost(), price);
  EXPECT_EQ(power.priceText.text, power.UpgradeCost().ToString());
  EXPECT_EQ(Refusals(), 0);
}

TEST_F(UpgradesPanelTest, TooLittleMoneyRefusesAnUpgrade) {
  Prefs().SetInt("ballCount1", 1);
  Start();
  // Set after Start, so it replaces whatever money a first start gives. The ball saved above is
  // what makes the row show.
  SetMoney(0);
  panel->upgradesBtn.Click();
  UpgradePanelAttItem& speed = *UpgradeRow(BallType::BASIC).att1;
  const int level = speed.Record()->speedLevel;
  speed.upgradeBtn.Click();
  EXPECT_EQ(LastNotice(), "Not enough money!");
  // The notice alone is not enough: the level must also stay where it was before the press.
  EXPECT_EQ(speed.Record()->speedLevel, level);
}

TEST_F(UpgradesPanelTest, AtTheTopRangeLevelTheButtonShowsMaxLevelAndRefuses) {
  Prefs().SetInt("ballCount2", 1);
  // Level 8 is loaded from the save, which puts the range at its top without buying the steps one
  // by one.
  Prefs().SetInt("rangeLevel2", 8);
  Start();
  // With this much money the refusal below can come only from the level, not from the price.
  SetMoney(1e12);
  panel->upgradesBtn.Click();
  UpgradePanelAttItem& range = *UpgradeRow(BallType::PLASMA).att1;
  ASSERT_EQ(range.btnType, UpgradeBtnType::RangeUp);
  EXPECT_TRUE(range.IsMax());
  EXPECT_EQ(range.priceText.text, "MAX LEVEL");
  // At the top there is no next value, so the text is the current range alone, without the ">>"
  // part.
  EXPECT_EQ(range.attChange.text, std::to_string(range.Record()->range));
  EXPECT_EQ(range.priceBar.fillAmount, 0);

  range.upgradeBtn.Click();

  EXPECT_EQ(LastNotice(), "Already at the highest level!");
  // The exact sum is still there, so the refused press charged nothing.
  EXPECT_EQ(Store().Money(), BigNumber(1e12));
  EXPECT_EQ(range.Record()->rangeLevel, 8);
}

TEST_F(UpgradesPanelTest, WithHalfThePriceTheBarIsHalfFullInTheDisabledColour) {
  Prefs().SetInt("ballCount1", 1);
  Start();
  panel->upgradesBtn.Click();
  UpgradePanelAttItem& power = *UpgradeRow(BallType::BASIC).att2;
  // The money changes while the panel is already open, so the bar has to follow it without a
  // click. For a price of 100, holding 50 gives a fill of 0.5; the tolerance covers rounding
  // between BigNumber and double.
  SetMoney(power.UpgradeCost().ToDouble() / 2);
  EXPECT_NEAR(power.priceBar.fillAmount, 0.5f, 1e-4);
  EXPECT_EQ(power.priceBar.color, ColorOf(ColorToken::NotYet));
  // Exactly the price is the boundary: it already counts as affordable and fills the bar
  // completely.
  SetMoney(power.UpgradeCost().ToDouble());
  EXPECT_EQ(power.priceBar.fillAmount, 1);
  EXPECT_EQ(power.priceBar.color, ColorOf(ColorToken::Affordable));
}

TEST_F(UpgradesPanelTest, TapDamageUpgradeAddsOne) {
  Start();
  SetMoney(1e6);
  panel->upgradesBtn.Click();
  // This item belongs to the panel itself and not to a ball's row, so the test saves no ball.
  UpgradePanelAttItem& tap = *upgrades->clickXUpgrade;
  EXPECT_EQ(tap.attName.text, "Tap damage");
  EXPECT_EQ(tap.attChange.text, "1>>2");
  tap.upgradeBtn.Click();
  EXPECT_EQ(Store().Counters().TapDamage(), 2);
  EXPECT_EQ(tap.attChange.text, "2>>3");
}

TEST_F(UpgradesPanelTest, TheLaserUpgradeIsHiddenUntilALaserIsUnlocked) {
  Start();
  panel->upgradesBtn.Click();
  EXPECT_FALSE(upgrades->lasersUpgrade->GetNode().ActiveSelf());
}

TEST_F(UpgradesPanelTest, AnUnlockedLaserOffersFiftyMoreLaserDamage) {
  // The only difference from the hidden case above is this saved level, which unlocks the laser.
  Prefs().SetInt("prestigeLevel3", 1);
  Start();
  SetMoney(1e9);
  panel->upgradesBtn.Click();
  UpgradePanelAttItem& lasers = *upgrades->lasersUpgrade;
  ASSERT_TRUE(lasers.GetNode().ActiveSelf());
  EXPECT_EQ(lasers.attChange.text, "50>>100");
  lasers.upgradeBtn.Click();
  EXPECT_EQ(Store().Counters().LaserDamage(), 100);
  EXPECT_EQ(lasers.attChange.text, "100>>150");
}

// The drawn extent, in screen pixels, of what a text widget lays out.
struct DrawnSpan {
  float left;
  float right;
};
// Takes the union of all laid-out lines, moved from the rect's own space to the screen. A rect 200
// units wide at canvas scale 1.5 that covers 300 pixels gives a factor of 1; covering 330 pixels
// it gives 1.1. The rect must have a width above zero, as it is divided by.
DrawnSpan Drawn(engine::Text& text) {
  const engine::TextLayout& layout = text.CurrentLayout();
  const engine::RectTransform& rect = text.GetRect();
  const engine::Rect screen = rect.ScreenRect();
  // Layout pixels are canvas units at the canvas's scale.
  const float toScreen = screen.width / (rect.Size().x * rect.CanvasScale());
  // Starts inside out, left at the box's right edge and right at its left edge, so that the first
  // line sets both. A text without lines keeps left greater than right.
  DrawnSpan span{screen.Right(), screen.x};
  for (const engine::LaidOutLine& line : layout.lines) {
    span.left = std::min(span.left, screen.x + line.left * toScreen);
    span.right = std::max(span.right, screen.x + (line.left + line.width) * toScreen);
  }
  return span;
}

TEST_F(UpgradesPanelTest, TheSpeedLimitMarkIsDrawnSmallAfterTheNameAndClearOfTheValue) {
  Prefs().SetInt("ballCount1", 1);
  Start();
  // The checks below measure laid-out glyphs, so without the font's atlas there is nothing
  // meaningful to measure.
  if (engine::WidgetSystem::Of(world.ctx).Fonts().Atlas(28) == nullptr) {
    GTEST_SKIP() << "the game's font is not installed";
  }
  // Set before the panel opens, so the row is filled with the mark already in its name.
  Store().speedLimit = true;
  panel->upgradesBtn.Click();
  world.Advance(0.6);  // past the card's pop-in
  const UpgradePanelAttItem& speed = *UpgradeRow(BallType::BASIC).att1;
  ASSERT_EQ(speed.btnType, UpgradeBtnType::SpeedUp);

  // The widget that draws the speed name, and beside it the one that draws
  // the speed's value (made right after it).
  std::vector<engine::Text*> texts;
  for (const auto& root : world.ctx.CurrentScene().Roots())
    root->GetComponentsInChildren<engine::Text>(texts);
  engine::Text* name = nullptr;
  for (engine::Text* text : texts) {
    // Other attributes may use the same node name, so the text must match too. The pointer is to
    // the widget in the scene tree, whose layout is what gets drawn.
    if (text->GetNode().Name() == "AttName" && text->text == speed.attName.text) name = text;
  }
  ASSERT_NE(name, nullptr) << "no widget draws the speed name";
  const auto& siblings = name->GetNode().Parent()->Children();
  // Finds the name's place among its parent's children; the value is expected directly after it.
  // Reordering these nodes breaks the lookup, and the text comparison below then catches the wrong
  // neighbour.
  const auto at = std::find_if(siblings.begin(), siblings.end(),
                               [name](const auto& node) { return node.get() == &name->GetNode(); });
  ASSERT_NE(at + 1, siblings.end());
  engine::Text* value = (*(at + 1))->GetComponent<engine::Text>();
  ASSERT_NE(value, nullptr);
  ASSERT_EQ(value->text, speed.attChange.text);

  // What the player reads: the name at the text's size, then the mark,
  // whole and smaller; no tag shows as text.
  const engine::TextLayout& layout = name->CurrentLayout();
  std::vector<std::pair<std::string, int>> runs;
  for (const engine::LaidOutLine& line : layout.lines) {
    for (const engine::LaidOutRun& run : line.runs) {
      std::string words = run.text;
      // Spaces are dropped and blank runs skipped, so the check does not depend on how the gap
      // between name and mark is split into runs.
      std::erase(words, ' ');
      if (!words.empty()) runs.emplace_back(words, run.pixelSize);
    }
  }
  // Exactly two runs: a tag printed as text would add a run or change the words compared below.
  ASSERT_EQ(runs.size(), 2u);
  EXPECT_EQ(runs[0].first, "Speed");
  EXPECT_EQ(runs[1].first, "ML+2");
  EXPECT_LT(runs[1].second, runs[0].second) << "the mark is drawn smaller than the name";

  // Seen, inside its own box, and clear of the value beside it.
  EXPECT_TRUE(name->GetNode().ActiveInHierarchy());
  EXPECT_GT(name->color.a, 0);
  EXPECT_FALSE(layout.overflows);
  EXPECT_FALSE(layout.truncated);
  // Compared in screen pixels, since each text has its own rect. Touching edges are allowed,
  // overlap is not.
  EXPECT_LE(Drawn(*name).right, Drawn(*value).left) << "the name runs under its value";
}

TEST_F(UpgradesPanelTest, RemovingABallTakesTwoPresses) {
  Prefs().SetInt("ballCount1", 2);
  Start();
  panel->upgradesBtn.Click();
  UpgradePanelItem& row = UpgradeRow(BallType::BASIC);
  EXPECT_EQ(row.deleteBtn.label, "Remove a ball");
  EXPECT_EQ(row.deleteBtn.color, ColorOf(ColorToken::ConfirmFirst));
  // Copied now, because removing a ball lowers the price kept in this same record.
  const BigNumber priceBefore = Row(BallType::BASIC).tbd->newBallCost;

  // The first press only arms the button: label and colour change, while both balls stay in the
  // field.
  row.deleteBtn.Click();
  EXPECT_TRUE(row.DeleteConfirm());
  EXPECT_EQ(row.deleteBtn.label, "Tap again to remove");
  EXPECT_EQ(row.deleteBtn.color, ColorOf(ColorToken::LimitReached));
  EXPECT_EQ(Field().ballList.size(), 2U);

  // The second press removes one ball and disarms the button. Field, store, row text and shop must
  // then all agree on one ball.
  row.deleteBtn.Click();
  EXPECT_FALSE(row.DeleteConfirm());
  EXPECT_EQ(Field().ballList.size(), 1U);
  EXPECT_EQ(Store().GetBallCount(BallType::BASIC), 1);
  EXPECT_EQ(row.ballCountText.text, "(X1)");
  EXPECT_EQ(row.deleteBtn.label, "Remove a ball");
  // The shop's row follows: a lower price and count.
  EXPECT_LT(Row(BallType::BASIC).tbd->newBallCost, priceBefore);
  EXPECT_EQ(Row(BallType::BASIC).countText.text, "1");
  EXPECT_EQ(panel->totalBallCount.text, "BALLS\n1/30");

  // The last ball needs two presses again, and its row goes.
  row.deleteBtn.Click();
  // The earlier removal must not leave the button armed, so this press removes nothing yet.
  EXPECT_EQ(Field().ballList.size(), 1U);
  row.deleteBtn.Click();
  EXPECT_TRUE(Field().ballList.empty());
  EXPECT_FALSE(row.ContentShown());
  EXPECT_EQ(Row(BallType::BASIC).countText.text, "");
}

TEST_F(UpgradesPanelTest, ShowingThePanelAgainForgetsAnArmedDelete) {
  Prefs().SetInt("ballCount1", 2);
  Start();
  panel->upgradesBtn.Click();
  UpgradePanelItem& row = UpgradeRow(BallType::BASIC);
  row.deleteBtn.Click();
  ASSERT_TRUE(row.DeleteConfirm());
  // Closed while the delete is still armed; the same row object is used again after reopening.
  upgrades->btnClose.Click();
  EXPECT_FALSE(upgrades->IsShow());
  panel->upgradesBtn.Click();
  EXPECT_FALSE(row.DeleteConfirm());
  // This press must count as a first one. Had the armed state survived the reopening, it would
  // have removed a ball and left one.
  row.deleteBtn.Click();
  EXPECT_EQ(Field().ballList.size(), 2U);
}

}  // namespace
}  // namespace pellmire
