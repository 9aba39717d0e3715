/*
 * Records a run as rows taken at whole minutes of the game clock and turns them into CSV text.
 * Start books the first row; TakeRow books its successor, copies the store's values, keeps the row
 * in memory and, while the CSV is good, appends it there. The header and the line builder list the
 * columns separately, so a new column has to go to the same place in both.
 */
#include "app/balance_curve.h"

#include <fmt/format.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>

#include "engine/core/context.h"
#include "game/field/game_play_manager.h"
#include "game/ops/earnings_ops.h"
#include "game/state/data_manager.h"
#include "game/state/game_types.h"

namespace pellmire {

namespace {

// The order fixes both the ball columns' names and the slots of CurveRow::balls. TakeRow indexes
// this list by that array's size, so the two lengths must agree.
constexpr BallType kCurveBallTypes[] = {BallType::BASIC,   BallType::PLASMA, BallType::SNIPER,
                                        BallType::SCATTER, BallType::CANNON, BallType::POISON};

}  // namespace

// The magnitude counts powers of a thousand: coefficient 2.5 with magnitude 2 is 2.5e6, and gives
// 0.398 + 6 = 6.398.
double Log10(const BigNumber& value) {
  if (value.coefficient <= 0) return 0;
  // Summed rather than through ToDouble, which overflows past 1e308.
  const double log = std::log10(value.coefficient) + 3.0 * value.magnitude;
  return log > 0 ? log : 0;
}

std::string CurveCsvHeader() {
  std::string header =
      "gameSeconds,level,money,log10Money,blackBricks,gold,spendableGold,skillPoints";
  for (const BallType type : kCurveBallTypes) {
    header += ",balls";
    header += Name(type);
  }
  header += ",prestigeCount,bossLevel,powerUpsUsed,moneyEarned,log10MoneyEarned,highestLevel";
  return header;
}

std::string CurveCsvLine(const CurveRow& row) {
  std::string line = fmt::format("{:.0f},{},{},{:.3f},{},{},{},{}", row.gameSeconds, row.level,
                                 row.money.ToString(), Log10(row.money), row.blackBricks.ToString(),
                                 row.gold, row.spendableGold, row.skillPoints);
  for (const int count : row.balls)
    line += fmt::format(",{}", count);
  line += fmt::format(",{},{},{},{},{:.3f},{}", row.prestigeCount, row.bossLevel, row.powerUpsUsed,
                      row.moneyEarned.ToString(), Log10(row.moneyEarned), row.highestLevel);
  return line;
}

BalanceCurve::~BalanceCurve() = default;

// Keeps the file even when the header fails; csvOk_ is then false and TakeRow writes nothing to
// it. The flush makes a buffered write error show here.
bool BalanceCurve::OpenCsv(OutputFilePtr file, std::string* error) {
  csv_ = std::move(file);
  const std::string header = CurveCsvHeader() + "\n";
  csvOk_ = std::fputs(header.c_str(), csv_.get()) >= 0 && std::fflush(csv_.get()) == 0;
  if (!csvOk_ && error != nullptr) *error = std::strerror(errno);
  return csvOk_;
}

void BalanceCurve::Start() {
  // The first minute counts from here: what came before belongs to no row.
  if (DataManager::HasInstance()) {
    ops::TakeEarningsWindow();  // the first row counts from here
  }
  ScheduleNextRow();
}

void BalanceCurve::ScheduleNextRow() {
  // On the whole minute of the game clock, whenever the component started.
  const double now = Ctx().Time().Now();
  // Started at 130 s, this steps 60, 120, 180 and waits 50 s. A call at exactly 120 s also moves
  // on to 180, so a minute is not booked twice.
  while (nextRowAt_ <= now)
    nextRowAt_ += kRowSeconds;
  Ctx().Invoke(this, nextRowAt_ - now, [this] { TakeRow(); });
}

void BalanceCurve::TakeRow() {
  // Booked before the store is checked: a minute without a store loses its row but does not end
  // the chain.
  ScheduleNextRow();
  if (!DataManager::HasInstance()) return;
  const DataManager& store = DataManager::Instance();
  CurveRow row;
  row.gameSeconds = Ctx().Time().Now();
  row.level = store.curLevel;
  row.money = store.Money();
  row.blackBricks = store.BlackBricks();
  row.gold = store.RunGold();
  row.spendableGold = store.SpendableGold();
  row.skillPoints = store.SkillPoints();
  for (std::size_t i = 0; i < row.balls.size(); ++i)
    row.balls[i] = store.GetBallCount(kCurveBallTypes[i]);
  row.prestigeCount = store.prestigeCount;
  row.bossLevel = store.Bosses().Level();
  if (GamePlayManager::HasInstance()) {
    for (const int uses : GamePlayManager::Instance().powerUpUses)
      row.powerUpsUsed += uses;
  }
  const ops::EarningsWindow earned = ops::TakeEarningsWindow();
  row.moneyEarned = earned.moneyEarned;
  row.highestLevel = earned.highestLevel;
  rows_.push_back(row);
  // After one failed write the CSV gets no more rows, while rows_ keeps growing.
  if (csv_ != nullptr && csvOk_) {
    const std::string line = CurveCsvLine(row) + "\n";
    csvOk_ = std::fputs(line.c_str(), csv_.get()) >= 0 && std::fflush(csv_.get()) == 0;
  }
}

}  // namespace pellmire
