/*
 * Computes where the main panel's parts stand for a given screen size. MainPanelLayout::For
 * chooses portrait or landscape, places the parts in canvas units around a field of fixed shape,
 * then scales them to screen pixels. PackSystemButtons works on those pixels afterwards and can be
 * called again by itself when buttons appear or labels change. Slot gives the finished rectangles
 * by number.
 */
#include "ui/main_panel_layout.h"

#include <algorithm>

#include "game/field/reference_screen.h"

namespace pellmire {

namespace {

constexpr float kMargin = 20;
constexpr float kGap = 12;
// A portrait system button is at most this wide, and at least its label
// with a margin either side (canvas units).
constexpr float kSystemButtonMaxWidth = 280;
constexpr float kSystemButtonMargin = 20;
// In landscape the system buttons stand in two columns, in as many rows as
// all of them fill.
constexpr int kLandscapeColumns = 2;
// Rounds up: six buttons in two columns make (6 + 2 - 1) / 2 = 3 rows, and a seventh would add a
// fourth.
constexpr int kLandscapeRows =
    (MainPanelLayout::kCount + kLandscapeColumns - 1) / kLandscapeColumns;
// The field's cells are square: 15 columns by 20 rows.
constexpr float kFieldAspect = 15.0f / 20.0f;

// The largest rectangle of the field's shape inside `room`, centred in it.
engine::Rect FitField(const engine::Rect& room) {
  // Tries the full width first. A room of 1040 by 1000 would need a height of about 1387, so the
  // height becomes 1000 and the width 750.
  float width = room.width;
  float height = width / kFieldAspect;
  if (height > room.height) {
    height = room.height;
    width = height * kFieldAspect;
  }
  return engine::Rect::FromCenter(room.Center(), width, height);
}

// A width of 0 stands for a label not measured yet and claims no room, not even its margins; a
// label of 100 claims 140.
float LabelRoom(float labelWidth) {
  return labelWidth > 0 ? labelWidth + 2 * kSystemButtonMargin : 0;
}

}  // namespace

engine::Rect CanvasToScreen(const engine::Rect& units, float canvasScale) {
  const float s = canvasScale;
  return {units.x * s, units.y * s, units.width * s, units.height * s};
}

// The smaller ratio wins, so the reference area fits in both directions and the other direction
// may have canvas units to spare. A square screen counts as portrait. Sizes below 1 are raised to
// 1, which keeps the scale above zero for the divisions in For.
float PanelCanvasScale(engine::PixelSize screen) {
  const float sw = std::max(1.0f, static_cast<float>(screen.width));
  const float sh = std::max(1.0f, static_cast<float>(screen.height));
  const bool landscape = sw > sh;
  const float refW = landscape ? kReferenceLongSide : kReferenceShortSide;
  const float refH = landscape ? kReferenceShortSide : kReferenceLongSide;
  return std::min(sw / refW, sh / refH);
}

MainPanelLayout MainPanelLayout::For(engine::PixelSize screen) {
  MainPanelLayout out;
  const float sw = std::max(1.0f, static_cast<float>(screen.width));
  const float sh = std::max(1.0f, static_cast<float>(screen.height));
  out.landscape = sw > sh;
  const float s = PanelCanvasScale(screen);
  out.canvasScale = s;
  const float w = sw / s;  // canvas units across the whole screen
  const float h = sh / s;

  if (!out.landscape) {
    out.levelText = {kMargin, 20, 330, 56};
    out.blackBrickText = {kMargin, 80, 330, 50};
    out.moneyText = {w / 2 - 190, 18, 380, 90};
    out.ballCountText = {w - kMargin - 300, 20, 300, 110};
    const float badgeW = (w - 2 * kMargin - 4 * kGap) / 5;
    for (int i = 0; i < 5; ++i) {
      out.powerUpBadges[static_cast<std::size_t>(i)] = {
          kMargin + static_cast<float>(i) * (badgeW + kGap), 140, badgeW, 54};
    }
    // Portrait is stacked from the bottom up: buttons, then shop rows, and the field takes what is
    // left below the top texts. With w = 1080 and h = 1920, buttonTop is 1780, rowTop 1538, and
    // the room 1040 by 1316, where the field becomes 987 wide.
    const float buttonH = 120;
    const float buttonTop = h - kMargin - buttonH;
    out.systemButtonArea = {kMargin, buttonTop, w - 2 * kMargin, buttonH};
    const float rowH = 230;
    const float rowTop = buttonTop - kGap - rowH;
    const float rowW = (w - 2 * kMargin - 5 * kGap) / 6;
    out.ballInfoSize = {520, 300};
    for (int i = 0; i < 6; ++i) {
      const auto k = static_cast<std::size_t>(i);
      out.ballRows[k] = {kMargin + static_cast<float>(i) * (rowW + kGap), rowTop, rowW, rowH};
      // ballInfoPos is the popup's centre, so half its width is kept clear of both edges. With w =
      // 1080 the first row's centre, about 102, moves to 280.
      const float cx = std::clamp(out.ballRows[k].Center().x, kMargin + out.ballInfoSize.x / 2,
                                  w - kMargin - out.ballInfoSize.x / 2);
      out.ballInfoPos[k] = {cx, rowTop - kGap - out.ballInfoSize.y / 2};
    }
    const engine::Rect room{kMargin, 210, w - 2 * kMargin, rowTop - kGap - 210};
    out.playArea = FitField(room);
    out.exitBossButton = {w - kMargin - 260, out.playArea.y + 10, 240, 80};
  } else {
    // Landscape places the field first, in the middle, and the side columns share the rest. With w
    // = 1920 and h = 1080 the field is 780 by 1040 at x = 570, which leaves 530 for each column.
    const engine::Rect room{0, kMargin, w, h - 2 * kMargin};
    out.playArea = FitField(room);
    const float leftW = out.playArea.x - 2 * kMargin;
    const float rightX = out.playArea.Right() + kMargin;
    const float rightW = w - kMargin - rightX;
    out.levelText = {kMargin, 30, leftW, 60};
    out.moneyText = {kMargin, 100, leftW, 90};
    out.blackBrickText = {kMargin, 200, leftW, 54};
    out.ballCountText = {kMargin, 260, leftW, 110};
    const float badgeW = (leftW - kGap) / 2;
    // Two badges to a row: the fifth (i = 4) stands alone in the third row, at 390 + 2 * 66 = 522.
    for (int i = 0; i < 5; ++i) {
      out.powerUpBadges[static_cast<std::size_t>(i)] = {
          kMargin + static_cast<float>(i % 2) * (badgeW + kGap),
          390 + static_cast<float>(i / 2) * (54 + kGap), badgeW, 54};
    }
    const float buttonH = 110;
    const float gridHeight = static_cast<float>(kLandscapeRows) * buttonH +
                             static_cast<float>(kLandscapeRows - 1) * kGap;
    const float gridTop = h - kMargin - gridHeight;
    out.systemButtonArea = {kMargin, gridTop, leftW, gridHeight};
    const float rowH = (h - 2 * kMargin - 5 * kGap) / 6;
    out.ballInfoSize = {520, 300};
    for (int i = 0; i < 6; ++i) {
      const auto k = static_cast<std::size_t>(i);
      out.ballRows[k] = {rightX, kMargin + static_cast<float>(i) * (rowH + kGap), rightW, rowH};
      // The popup stands beside its row, over the field, so here its height is what has to be kept
      // inside the screen: the first row's popup is centred at 170 rather than at the row's own
      // centre.
      const float cy = std::clamp(out.ballRows[k].Center().y, kMargin + out.ballInfoSize.y / 2,
                                  h - kMargin - out.ballInfoSize.y / 2);
      out.ballInfoPos[k] = {rightX - kGap - out.ballInfoSize.x / 2, cy};
    }
    out.exitBossButton = {out.playArea.Right() - 250, out.playArea.y + 10, 240, 80};
  }
  // Portrait: the banner stands at the top of the field, just below the top
  // texts: late in the game it is up almost all the time, and in the field's
  // upper third it hid the bricks the balls were breaking. Landscape has room
  // beside the field: the banner stands in the left column between the
  // power-up badges and the system buttons, so no brick is ever under it.
  const float bannerHeight = 104;
  if (!out.landscape) {
    out.banner = {out.playArea.Center().x - std::min(out.playArea.width - 40, 900.0f) / 2,
                  out.playArea.y + 14, std::min(out.playArea.width - 40, 900.0f), bannerHeight};
  } else {
    const float badgesBottom = out.powerUpBadges.back().Bottom();
    const float top = badgesBottom + kGap;
    // With h = 1080 the badges end at 576 and the buttons start at 706, so the room is 106 and the
    // banner of 104 just fits. In a smaller room the banner shrinks to it.
    const float room = out.systemButtonArea.y - kGap - top;
    out.banner = {kMargin, top + std::max(0.0f, room - bannerHeight) / 2,
                  out.playArea.x - 2 * kMargin, std::min(room, bannerHeight)};
  }

  // Canvas units to screen pixels.
  for (engine::Rect* r :
       {&out.systemButtonArea, &out.playArea, &out.levelText, &out.moneyText, &out.blackBrickText,
        &out.ballCountText, &out.exitBossButton, &out.banner}) {
    *r = CanvasToScreen(*r, s);
  }
  for (auto& r : out.powerUpBadges)
    r = CanvasToScreen(r, s);
  for (auto& r : out.ballRows)
    r = CanvasToScreen(r, s);
  for (auto& p : out.ballInfoPos)
    p = {p.x * s, p.y * s};
  out.ballInfoSize = {out.ballInfoSize.x * s, out.ballInfoSize.y * s};
  std::array<bool, kCount> all{};
  all.fill(true);
  out.PackSystemButtons(all);
  return out;
}

// In portrait a button gets its label's room plus an equal share of the spare width, up to the
// maximum, and the row is centred. At scale 1, in an area 1040 wide, two unlabelled buttons could
// take 514 each but stop at 280, and the row starts 234 in from the area's left edge. With no
// button shown the loops skip their bodies, so nothing is divided by a count of zero.
void MainPanelLayout::PackSystemButtons(const std::array<bool, kCount>& shown,
                                        const std::array<float, kCount>& labelWidths) {
  int count = 0;
  float needed = 0;  // screen pixels the shown labels need, with their margins
  for (std::size_t i = 0; i < shown.size(); ++i) {
    if (!shown[i]) continue;
    ++count;
    needed += LabelRoom(labelWidths[i]) * canvasScale;
  }
  const engine::Rect& area = systemButtonArea;
  const float gap = kGap * canvasScale;
  const float room = area.width - static_cast<float>(count - 1) * gap;
  // More than the row holds: every button gives up the same share.
  const float squeeze = needed > room ? room / needed : 1.0f;
  const float spare = needed > room ? 0.0f : room - needed;
  const float widest = kSystemButtonMaxWidth * canvasScale;
  std::array<float, kCount> widths{};
  float used = static_cast<float>(count - 1) * gap;
  for (std::size_t i = 0; i < shown.size(); ++i) {
    if (!shown[i]) continue;
    const float need = LabelRoom(labelWidths[i]) * canvasScale * squeeze;
    // The outer max lets a long label go beyond the maximum width, which limits just the spare
    // share.
    widths[i] = std::max(need, std::min(need + spare / static_cast<float>(count), widest));
    used += widths[i];
  }
  float left = area.x + (area.width - used) / 2;
  int slot = 0;
  for (std::size_t i = 0; i < shown.size(); ++i) {
    if (!shown[i]) {
      // A hidden button keeps its index with an empty rectangle, so an index stands for the same
      // button whatever is shown.
      systemButtons[i] = {};
      continue;
    }
    if (!landscape) {
      systemButtons[i] = {left, area.y, widths[i], area.height};
      left += widths[i] + gap;
    } else {
      // Landscape ignores the label widths: the cells have one size, set by the full grid, and do
      // not grow when buttons are hidden.
      constexpr auto columns = static_cast<float>(kLandscapeColumns);
      const float width = (area.width - (columns - 1) * gap) / columns;
      const float height = (area.height - static_cast<float>(kLandscapeRows - 1) * gap) /
                           static_cast<float>(kLandscapeRows);
      // The rows of the shown buttons stand at the bottom of the grid.
      const int rows = (count + kLandscapeColumns - 1) / kLandscapeColumns;
      const float top =
          area.Bottom() - static_cast<float>(rows) * height - static_cast<float>(rows - 1) * gap;
      systemButtons[i] = {area.x + static_cast<float>(slot % kLandscapeColumns) * (width + gap),
                          top + static_cast<float>(slot / kLandscapeColumns) * (height + gap),
                          width, height};
    }
    // slot counts shown buttons only, so hidden ones leave no hole: slot 3 is the second column of
    // the second row.
    ++slot;
  }
}

engine::Rect MainPanelLayout::Slot(int slot, int copy) const {
  // A negative copy turns into a huge index and fails the bounds checks below, giving the empty
  // rectangle like a copy past the end. Slots with a single rectangle ignore copy.
  const auto k = static_cast<std::size_t>(copy);
  switch (slot) {
    case MainPanelSlot::Level:
      return levelText;
    case MainPanelSlot::Money:
      return moneyText;
    case MainPanelSlot::BlackBricks:
      return blackBrickText;
    case MainPanelSlot::BallCount:
      return ballCountText;
    case MainPanelSlot::Badge:
      return k < powerUpBadges.size() ? powerUpBadges[k] : engine::Rect{};
    case MainPanelSlot::BallRow:
      return k < ballRows.size() ? ballRows[k] : engine::Rect{};
    case MainPanelSlot::SystemButton:
      return k < systemButtons.size() ? systemButtons[k] : engine::Rect{};
    case MainPanelSlot::ExitBoss:
      return exitBossButton;
    case MainPanelSlot::Banner:
      return banner;
    default:
      return {};
  }
}

}  // namespace pellmire
