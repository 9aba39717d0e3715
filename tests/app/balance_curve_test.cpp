// The balance curve through the whole program: a CSV row per minute of game
// clock with its columns named, the same seed giving the same curve, and the
// picture of it.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "app/curve_plot.h"
#include "engine/graphics/image.h"
#include "engine/graphics/sdl/png_file.h"
#include "game/state/big_number.h"
#include "tests/support/run_program.h"
#include "tests/support/temp_dir.h"

namespace pellmire {
namespace {

namespace fs = std::filesystem;
using testing_support::ReadFileBytes;
using testing_support::RunProgram;
using testing_support::TempDir;

constexpr int kCurveNotWritten = 9;

std::vector<std::string> Split(const std::string& line) {
  std::vector<std::string> cells;
  std::stringstream in(line);
  std::string cell;
  while (std::getline(in, cell, ','))
    cells.push_back(cell);
  return cells;
}

std::vector<std::vector<std::string>> Lines(const std::string& text) {
  std::vector<std::vector<std::string>> lines;
  std::stringstream in(text);
  std::string line;
  while (std::getline(in, line))
    lines.push_back(Split(line));
  return lines;
}

// The autoplayer from a fresh save for `seconds`, with the curve and its plot.
int RunCurve(const TempDir& dir, const std::string& name, const std::string& seconds,
             const std::string& seed) {
  return RunProgram({"--headless", "--quiet", "--autoplay", "--sim-seconds", seconds, "--seed",
                     seed, "--data-dir", (dir / (name + "-save")).string(), "--curve",
                     (dir / (name + ".csv")).string(), "--plot", (dir / (name + ".png")).string()});
}

TEST(BalanceCurve, FiveMinutesWriteTheNamedColumnsAndARowAMinute) {
  const TempDir dir;
  ASSERT_EQ(RunCurve(dir, "run", "300", "4"), 0);
  const auto lines = Lines(ReadFileBytes(dir / "run.csv"));
  const std::vector<std::string> header = {
      "gameSeconds", "level",         "money",       "log10Money",       "blackBricks",
      "gold",        "spendableGold", "skillPoints", "ballsBASIC",       "ballsPLASMA",
      "ballsSNIPER", "ballsSCATTER",  "ballsCANNON", "ballsPOISON",      "prestigeCount",
      "bossLevel",   "powerUpsUsed",  "moneyEarned", "log10MoneyEarned", "highestLevel"};
  ASSERT_EQ(lines.size(), 6u) << "a header and a row for each of the five minutes";
  EXPECT_EQ(lines[0], header);
  bool spentSome = false;
  BigNumber before;
  for (std::size_t i = 1; i < lines.size(); ++i) {
    const std::vector<std::string>& row = lines[i];
    ASSERT_EQ(row.size(), header.size()) << "row " << i;
    EXPECT_EQ(row[0], std::to_string(60 * i));
    EXPECT_GE(std::stoi(row[1]), 1);
    const BigNumber money = BigNumber::Parse(row[2]);
    // The log is of the money itself; the string form cuts its coefficient
    // to hundredths ("0.3M" for 308K), so the two agree to that.
    const double unit = 0.01 * std::pow(1000.0, money.magnitude);
    EXPECT_NEAR(std::pow(10.0, std::stod(row[3])), money.ToDouble(), unit + 0.01 * money.ToDouble())
        << row[2] << " " << row[3];
    // The money earned in the minute is what the play paid, whatever was
    // spent: never less than the balance grew, and more when it bought.
    const BigNumber earned = BigNumber::Parse(row[17]);
    EXPECT_GT(earned, BigNumber()) << "row " << i;
    const BigNumber grown = money - before;
    EXPECT_GE(earned * 1.0001, grown) << "row " << i;
    if (earned > grown * 1.01) spentSome = true;
    before = money;
  }
  EXPECT_TRUE(spentSome) << "the player buys balls, so some minute earned more than it kept";
  int balls = 0;
  for (std::size_t k = 8; k < 14; ++k)
    balls += std::stoi(lines.back()[k]);
  EXPECT_GT(balls, 0);
}

// A claim sets the level back to 1 within its minute; the minute's row still
// shows the level the run reached before it, which a claim needs to be 100 or
// more (the balance summary's times to a level read it).
TEST(BalanceCurve, TheMinuteOfAClaimKeepsTheLevelItWasClaimedAt) {
  const TempDir dir;
  ASSERT_EQ(RunCurve(dir, "claim", "900", "4"), 0);
  const auto lines = Lines(ReadFileBytes(dir / "claim.csv"));
  ASSERT_EQ(lines.size(), 16u);
  const std::size_t level = 1;
  const std::size_t claims = 14;
  const std::size_t highest = lines[0].size() - 1;
  ASSERT_EQ(lines[0][highest], "highestLevel");
  bool sawClaim = false;
  for (std::size_t i = 1; i < lines.size(); ++i) {
    const std::vector<std::string>& row = lines[i];
    EXPECT_GE(std::stoi(row[highest]), std::stoi(row[level])) << "row " << i;
    const int claimsBefore = i == 1 ? 0 : std::stoi(lines[i - 1][claims]);
    if (!sawClaim && std::stoi(row[claims]) > claimsBefore) {
      sawClaim = true;
      EXPECT_GE(std::stoi(row[highest]), 100) << "the claim's minute, row " << i;
      EXPECT_LT(std::stoi(row[level]), 100) << "the claim's minute, row " << i;
    }
  }
  EXPECT_TRUE(sawClaim) << "seed 4 claims within 15 minutes of a fresh save";
}

TEST(BalanceCurve, TheSameSeedGivesTheSameCurve) {
  const TempDir dir;
  ASSERT_EQ(RunCurve(dir, "a", "240", "7"), 0);
  ASSERT_EQ(RunCurve(dir, "b", "240", "7"), 0);
  const std::string a = ReadFileBytes(dir / "a.csv");
  EXPECT_EQ(Lines(a).size(), 5u);
  EXPECT_EQ(a, ReadFileBytes(dir / "b.csv"));
}

// Pixels within a few steps of a colour.
int PixelsOf(const engine::Image& image, engine::Color color) {
  const engine::Rgba8 c = engine::ToRgba8(color);
  int count = 0;
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      const engine::Rgba8 p = image.Pixel(x, y);
      if (std::abs(p.r - c.r) <= 8 && std::abs(p.g - c.g) <= 8 && std::abs(p.b - c.b) <= 8) {
        ++count;
      }
    }
  }
  return count;
}

TEST(BalanceCurve, ThePlotIsA1280By720PngWithTheLevelAndTheMoneyDrawn) {
  const TempDir dir;
  ASSERT_EQ(RunCurve(dir, "run", "300", "4"), 0);
  std::string error;
  const engine::Image plot = engine::LoadImagePng((dir / "run.png").string(), &error);
  ASSERT_FALSE(plot.Empty()) << error;
  EXPECT_EQ(plot.width, 1280);
  EXPECT_EQ(plot.height, 720);
  // Four segments of each line over a plot a thousand pixels wide, plus the
  // legend's swatch and the axis's labels.
  EXPECT_GT(PixelsOf(plot, kCurvePlotLevelColor), 500);
  EXPECT_GT(PixelsOf(plot, kCurvePlotMoneyColor), 500);
}

TEST(BalanceCurve, ACurveThatCannotBeWrittenStopsTheRunBeforeItPlays) {
  const TempDir dir;
  EXPECT_EQ(RunProgram({"--headless", "--quiet", "--sim-seconds", "60", "--data-dir",
                        (dir / "save").string(), "--curve", (dir / "no" / "c.csv").string(),
                        "--report", (dir / "end.json").string()}),
            kCurveNotWritten);
  EXPECT_FALSE(fs::exists(dir / "end.json"));
  // So does a plot into a folder that is not there, though the plot is
  // drawn only at the end.
  EXPECT_EQ(RunProgram({"--headless", "--quiet", "--sim-seconds", "60", "--data-dir",
                        (dir / "plot-save").string(), "--plot", (dir / "no" / "p.png").string(),
                        "--report", (dir / "end.json").string()}),
            kCurveNotWritten);
  EXPECT_FALSE(fs::exists(dir / "end.json"));
  EXPECT_FALSE(fs::exists(dir / "plot-save" / "prefs.sqlite3")) << "the run did not start";
}

}  // namespace
}  // namespace pellmire
