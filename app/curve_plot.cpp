/*
 * Draws a run's rows as a chart with two vertical scales over one time axis, and can save it as a
 * PNG. ScaleOf first derives the axis ends and tick steps from the rows; the axes, marks and
 * curves then all place their points through that one Scale, which keeps them aligned.
 * DrawCurvePlot works on whatever renderer it is handed, while WriteCurvePlot supplies an
 * offscreen one, reads the pixels back and writes the file.
 */
#include "app/curve_plot.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "app/output_file.h"
#include "engine/graphics/renderer.h"
#include "engine/graphics/sdl/png_file.h"
#include "engine/graphics/sdl/sdl_renderer.h"

namespace pellmire {

namespace {

using engine::Color;
using engine::HAlign;
using engine::TextStyle;
using engine::VAlign;

// The picture's colours: dark ink on a light ground, one colour per line.
constexpr Color kBackground{0.98f, 0.98f, 0.97f, 1};
constexpr Color kInk{0.12f, 0.12f, 0.14f, 1};
constexpr Color kGrid{0.86f, 0.86f, 0.86f, 1};
constexpr Color kLevel = kCurvePlotLevelColor;
constexpr Color kMoney = kCurvePlotMoneyColor;
constexpr Color kEarned{0.20f, 0.62f, 0.30f, 1};
constexpr Color kClaim{0.55f, 0.20f, 0.65f, 1};
constexpr Color kBossWin{0.85f, 0.10f, 0.15f, 1};

constexpr float kTitleSize = 24;
constexpr float kLabelSize = 17;
constexpr float kTickSize = 16;

// The plot area inside the picture: room on the left for the level's
// labels, on the right for the money's, above for the title and the legend.
constexpr engine::Rect kArea{96, 104, 1280 - 96 - 104, 720 - 104 - 72};

// A step of 1, 2 or 5 times a power of ten that cuts 0..top into at most
// `most` parts.
double NiceStep(double top, int most) {
  // With top 104 and most 8, raw is 13 and power 10, so 10 is too small and 20 is chosen. The
  // floor of 1 on top keeps the logarithm finite, and the floor of 1 on the result keeps ticks on
  // whole numbers, since their labels print no decimals.
  const double raw = std::max(top, 1.0) / most;
  const double power = std::pow(10.0, std::floor(std::log10(raw)));
  for (const double m : {1.0, 2.0, 5.0, 10.0}) {
    if (m * power >= raw) return std::max(1.0, m * power);
  }
  // Reached only when rounding leaves ten times the power just under raw.
  return 10 * power;
}

// Minutes of game clock between the time axis's ticks.
double TimeStepMinutes(double totalMinutes) {
  // The first step giving at most 12 intervals wins: 90 minutes would make 18 of 5, so it gets 9
  // of 10.
  for (const double step : {1.0, 2.0, 5.0, 10.0, 15.0, 30.0, 60.0, 120.0, 240.0, 480.0, 720.0}) {
    if (totalMinutes / step <= 12) return step;
  }
  // Past 8640 minutes (six days) there is one tick a day, however many that makes.
  return 1440;
}

std::string ClockLabel(double minutes) {
  // Rounded before it is split, so 59.6 minutes reads 1:00 and not 0:60; 125 reads 2:05.
  const int whole = static_cast<int>(std::lround(minutes));
  return fmt::format("{}:{:02}", whole / 60, whole % 60);
}

// Maps game values to pixels inside kArea. Screen y grows downwards, so heights are taken off the
// bottom edge: with levelMax 120, level 60 lies at 648 - 272 = 376. All three maxima are divisors
// and must be above zero.
struct Scale {
  double xMax;  // game seconds at the right edge
  double levelMax;
  double logMax;
  float X(double seconds) const {
    return kArea.x + static_cast<float>(seconds / xMax) * kArea.width;
  }
  float YLevel(double level) const {
    return kArea.Bottom() - static_cast<float>(level / levelMax) * kArea.height;
  }
  float YLog(double log) const {
    return kArea.Bottom() - static_cast<float>(log / logMax) * kArea.height;
  }
};

Scale ScaleOf(const std::vector<CurveRow>& rows, double& levelStep, double& logStep) {
  // These starting values are the least the axes span, so an empty run or one of zeros still gives
  // a Scale that can be divided by.
  double seconds = 60;
  double level = 1;
  double log = 1;
  for (const CurveRow& row : rows) {
    seconds = std::max(seconds, row.gameSeconds);
    level = std::max(level, static_cast<double>(row.level));
    log = std::max({log, Log10(row.money), Log10(row.moneyEarned)});
  }
  // A little room above the highest point, so that no line runs along the
  // frame's top edge.
  level *= 1.04;
  log += 0.25;
  // The steps go back to the caller because the ends are rounded up to multiples of them. A
  // highest level of 100 becomes 104, the step 20 and the axis end 120, so the top tick falls
  // exactly on the frame.
  levelStep = NiceStep(level, 8);
  logStep = NiceStep(log, 8);
  return {seconds, std::ceil(level / levelStep) * levelStep, std::ceil(log / logStep) * logStep};
}

void DrawAxes(engine::Renderer& r, const Scale& s, double levelStep, double logStep) {
  const TextStyle levelTick{kTickSize, kLevel, HAlign::Right, VAlign::Middle};
  // The small allowance keeps the last tick when repeated adding has drifted slightly past the
  // end.
  for (double v = 0; v <= s.levelMax + 1e-9; v += levelStep) {
    const float y = s.YLevel(v);
    r.DrawLine({kArea.x, y}, {kArea.Right(), y}, kGrid, 1);
    r.DrawText(fmt::format("{:.0f}", v), {kArea.x - 8, y}, levelTick);
  }
  const TextStyle logTick{kTickSize, kMoney, HAlign::Left, VAlign::Middle};
  for (double v = 0; v <= s.logMax + 1e-9; v += logStep) {
    const float y = s.YLog(v);
    // Money gets short ticks outside the frame instead of grid lines, as its steps need not line
    // up with the level's.
    r.DrawLine({kArea.Right(), y}, {kArea.Right() + 5, y}, kMoney, 2);
    r.DrawText(fmt::format("1e{:.0f}", v), {kArea.Right() + 9, y}, logTick);
  }
  const double minutes = s.xMax / 60;
  const double step = TimeStepMinutes(minutes);
  const TextStyle timeTick{kTickSize, kInk, HAlign::Center, VAlign::Top};
  // The right edge is the last game second, not a multiple of the step, so ticks may stop short of
  // it: 95 minutes has its last at 90.
  for (double m = 0; m <= minutes + 1e-9; m += step) {
    const float x = s.X(m * 60);
    r.DrawLine({x, kArea.y}, {x, kArea.Bottom()}, kGrid, 1);
    r.DrawLine({x, kArea.Bottom()}, {x, kArea.Bottom() + 5}, kInk, 2);
    r.DrawText(ClockLabel(m), {x, kArea.Bottom() + 8}, timeTick);
  }
  // Drawn after the grid so that the frame covers the ends of its lines.
  r.StrokeRect(kArea, kInk, 1.5f);
  r.DrawText("game clock (h:mm)", {kArea.Center().x, kArea.Bottom() + 34},
             {kLabelSize, kInk, HAlign::Center, VAlign::Top});
  r.DrawText("level", {kArea.x - 8, kArea.y - 10},
             {kLabelSize, kLevel, HAlign::Right, VAlign::Bottom});
  r.DrawText("money", {kArea.Right() + 9, kArea.y - 10},
             {kLabelSize, kMoney, HAlign::Left, VAlign::Bottom});
}

// The minutes in which a claim was made, as lines across the plot.
void DrawClaims(engine::Renderer& r, const Scale& s, const std::vector<CurveRow>& rows) {
  for (std::size_t i = 1; i < rows.size(); ++i) {
    // Only a rise over the row before counts, so several claims within one row make one line, and
    // the first row is never marked.
    if (rows[i].prestigeCount <= rows[i - 1].prestigeCount) continue;
    const float x = s.X(rows[i].gameSeconds);
    r.DrawLine({x, kArea.y}, {x, kArea.Bottom()}, {kClaim.r, kClaim.g, kClaim.b, 0.55f}, 2);
  }
}

// The minutes in which a boss was beaten, as dots on the level's line and
// marks on the time axis.
void DrawBossWins(engine::Renderer& r, const Scale& s, const std::vector<CurveRow>& rows) {
  for (std::size_t i = 1; i < rows.size(); ++i) {
    // A higher bossLevel than in the row before is what counts as a win; as with claims, the first
    // row has nothing to compare with.
    if (rows[i].bossLevel <= rows[i - 1].bossLevel) continue;
    const float x = s.X(rows[i].gameSeconds);
    r.FillCircle({x, s.YLevel(rows[i].level)}, 5.5f, kBossWin);
    r.FillTriangle({x - 6, kArea.Bottom() - 1}, {x + 6, kArea.Bottom() - 1},
                   {x, kArea.Bottom() - 11}, kBossWin);
  }
}

// `y` turns a row into a pixel height, which lets one routine draw curves on either vertical
// scale.
template <class Y>
void DrawPolyline(engine::Renderer& r, const Scale& s, const std::vector<CurveRow>& rows, Y y,
                  Color color, float width) {
  for (std::size_t i = 1; i < rows.size(); ++i) {
    r.DrawLine({s.X(rows[i - 1].gameSeconds), y(rows[i - 1])},
               {s.X(rows[i].gameSeconds), y(rows[i])}, color, width);
  }
  // A single row has no segment to draw, so a dot stands in for the curve.
  if (rows.size() == 1) r.FillCircle({s.X(rows[0].gameSeconds), y(rows[0])}, width, color);
}

void DrawLegend(engine::Renderer& r) {
  struct Entry {
    const char* text;
    Color color;
    int mark;  // 0 line, 1 vertical line, 2 dot
  };
  constexpr Entry kEntries[] = {
      {"level (left)", kLevel, 0},
      {"log10 money held (right)", kMoney, 0},
      {"log10 money earned per minute (right)", kEarned, 0},
      {"prestige claim", kClaim, 1},
      {"boss won", kBossWin, 2},
  };
  float x = kArea.x;
  const float y = 68;
  const TextStyle style{kTickSize, kInk, HAlign::Left, VAlign::Middle};
  for (const Entry& e : kEntries) {
    if (e.mark == 0) r.DrawLine({x, y}, {x + 28, y}, e.color, 3);
    if (e.mark == 1) r.DrawLine({x + 14, y - 10}, {x + 14, y + 10}, e.color, 2);
    if (e.mark == 2) r.FillCircle({x + 14, y}, 5.5f, e.color);
    r.DrawText(e.text, {x + 36, y}, style);
    // Each entry moves the next by its own measured width: a text 80 wide advances x by 36 + 80 +
    // 28 = 144.
    x += 36 + r.MeasureText(e.text, kTickSize).width + 28;
  }
}

}  // namespace

void DrawCurvePlot(engine::Renderer& r, const std::vector<CurveRow>& rows,
                   const std::string& title) {
  // Covers the whole output, though the chart itself keeps the fixed kArea layout at any output
  // size.
  r.FillRect(
      {0, 0, static_cast<float>(r.OutputSize().width), static_cast<float>(r.OutputSize().height)},
      kBackground);
  r.DrawText(title, {kArea.x, 18}, {kTitleSize, kInk, HAlign::Left, VAlign::Top});
  double levelStep = 1;
  double logStep = 1;
  const Scale s = ScaleOf(rows, levelStep, logStep);
  DrawAxes(r, s, levelStep, logStep);
  DrawLegend(r);
  // Axes and legend are already drawn by now, so an empty run still yields a readable chart with
  // the notice in its middle.
  if (rows.empty()) {
    r.DrawText("no whole minute of game clock was played", kArea.Center(),
               {kLabelSize, kInk, HAlign::Center, VAlign::Middle});
    return;
  }
  // Clipping keeps thick strokes and dots from spilling over the labels. What is drawn later lies
  // on top: claims lowest, then earned, held money and level, with the boss dots last. The clip
  // must be popped before returning.
  r.PushClip(kArea);
  DrawClaims(r, s, rows);
  DrawPolyline(
      r, s, rows, [&s](const CurveRow& row) { return s.YLog(Log10(row.moneyEarned)); }, kEarned,
      1.5f);
  DrawPolyline(
      r, s, rows, [&s](const CurveRow& row) { return s.YLog(Log10(row.money)); }, kMoney, 2.5f);
  DrawPolyline(
      r, s, rows, [&s](const CurveRow& row) { return s.YLevel(row.level); }, kLevel, 2.5f);
  DrawBossWins(r, s, rows);
  r.PopClip();
}

bool WriteCurvePlot(const std::vector<CurveRow>& rows, const std::string& title,
                    const std::string& path, const std::filesystem::path& dataDir,
                    std::string* error) {
  auto renderer = engine::SdlRenderer::CreateOffscreen(kCurvePlotSize, error);
  if (!renderer) return false;
  renderer->BeginFrame(kBackground);
  DrawCurvePlot(*renderer, rows, title);
  renderer->EndFrame();
  const engine::Image picture = renderer->ReadPixels();
  std::string why;
  OutputFilePtr file = OpenOutputFile(path, dataDir, why);
  // Each step runs only if the one before succeeded, and `why` keeps the reason. Closing counts as
  // part of writing, since buffered data may fail to reach the disk only then.
  const bool written = file != nullptr && engine::SaveImagePng(picture, file.get(), &why) &&
                       CloseOutputFile(std::move(file), why);
  if (!written && error != nullptr) *error = why;
  return written;
}

}  // namespace pellmire
