// The upgrades panel's card fits its rows on every screen: it grows by a row
// for each row shown and no more, stays on the screen, and keeps its rows
// apart; a landscape screen stacks them in two columns.
#include <gtest/gtest.h>

#include <array>
#include <set>
#include <vector>

#include "tests/support/print_engine_types.h"
#include "ui/upgrades_panel_layout.h"

namespace pellmire {
namespace {

using Shown = std::array<bool, UpgradesPanelLayout::kRows>;

// Half a unit of slack on each edge keeps float rounding from failing a rectangle that ends
// exactly on the outer one's border.
bool Inside(const engine::Rect& inner, const engine::Rect& outer) {
  constexpr float kSlack = 0.5f;
  return inner.x >= outer.x - kSlack && inner.y >= outer.y - kSlack &&
         inner.Right() <= outer.Right() + kSlack && inner.Bottom() <= outer.Bottom() + kSlack;
}

// Both sides of the shared area must exceed half a unit, so rows that merely touch do not count as
// overlapping.
bool Overlap(const engine::Rect& a, const engine::Rect& b) {
  const engine::Rect both = a.Intersect(b);
  return both.width > 0.5f && both.height > 0.5f;
}

int Count(const Shown& shown) {
  int n = 0;
  for (const bool on : shown)
    n += on ? 1 : 0;
  return n;
}

class UpgradesPanelLayoutTest : public ::testing::TestWithParam<engine::PixelSize> {};

// Measures the card with no row and with one, takes the difference as the height of a line, and
// predicts the height of each case from that.
TEST_P(UpgradesPanelLayoutTest, TheCardFitsItsRowsAndKeepsThemApart) {
  const engine::PixelSize screen = GetParam();
  const engine::Rect whole{0, 0, static_cast<float>(screen.width),
                           static_cast<float>(screen.height)};
  // The case without rows must stay first, since cases.front() gives the base height below. The
  // others show 2, 3, 5 and 6 rows.
  const std::vector<Shown> cases = {
      {false, false, false, false, false, false}, {true, false, true, false, false, false},
      {true, true, true, false, false, false},    {true, true, true, true, false, true},
      {true, true, true, true, true, true},
  };
  // A square screen, such as 1000 x 1000, counts as portrait and gets one column.
  const int columns = screen.width > screen.height ? 2 : 1;
  const UpgradesPanelLayout none = UpgradesPanelLayout::For(screen, cases.front());
  // Sets the first flag only; the rest of the array is initialised to false.
  const UpgradesPanelLayout one = UpgradesPanelLayout::For(screen, {true});
  const float rowStep = one.card.height - none.card.height;  // a line of rows and its gap
  ASSERT_GT(rowStep, one.rows[0].height);
  for (const Shown& shown : cases) {
    const UpgradesPanelLayout l = UpgradesPanelLayout::For(screen, shown);
    // Rounds up: five rows in two columns make (5 + 1) / 2 = 3 lines, in one column 5.
    const int lines = (Count(shown) + columns - 1) / columns;
    EXPECT_TRUE(Inside(l.card, whole));
    // No room left for a row that is not there.
    EXPECT_NEAR(l.card.height, none.card.height + static_cast<float>(lines) * rowStep, 0.5f)
        << Count(shown) << " rows";
    EXPECT_TRUE(Inside(l.globalRow, l.card));
    std::vector<engine::Rect> rows;
    // Distinct left edges, cut to whole units, stand for the columns in use.
    std::set<int> lefts;
    for (std::size_t i = 0; i < shown.size(); ++i) {
      if (!shown[i]) {
        EXPECT_TRUE(l.rows[i].Empty());
        continue;
      }
      EXPECT_TRUE(Inside(l.rows[i], l.card));
      EXPECT_FALSE(Overlap(l.rows[i], l.globalRow));
      EXPECT_LT(l.rows[i].Bottom(), l.globalRow.y);
      for (const engine::Rect& other : rows)
        EXPECT_FALSE(Overlap(l.rows[i], other));
      rows.push_back(l.rows[i]);
      lefts.insert(static_cast<int>(l.rows[i].x));
    }
    // A single row can fill only one column, so the column count is checked from two rows on.
    if (Count(shown) >= 2) {
      EXPECT_EQ(static_cast<int>(lefts.size()), columns);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Screens, UpgradesPanelLayoutTest,
    ::testing::Values(engine::PixelSize{540, 960}, engine::PixelSize{1080, 1920},
                      engine::PixelSize{1080, 2400}, engine::PixelSize{1000, 1000},
                      engine::PixelSize{1280, 720}, engine::PixelSize{2560, 1080}),
    [](const ::testing::TestParamInfo<engine::PixelSize>& info) {
      // gtest allows only letters, digits and underscores in these names, hence "540x960".
      return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
    });

}  // namespace
}  // namespace pellmire
