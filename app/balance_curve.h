#pragma once

#include <array>
#include <cstdio>
#include <string>
#include <vector>

#include "app/output_file.h"
#include "engine/core/component.h"
#include "game/state/big_number.h"

namespace pellmire {

// One minute of a run, as the curve keeps it: what the store and the field
// held when the minute ended, and the money earned during it.
struct CurveRow {
  double gameSeconds = 0;
  int level = 0;
  BigNumber money;
  BigNumber blackBricks;
  int gold = 0;           // gold of the run (what a claim would pay)
  int spendableGold = 0;  // gold to spend on prestige upgrades
  int skillPoints = 0;
  std::array<int, 6> balls{};  // per kind, BASIC to POISON
  int prestigeCount = 0;
  int bossLevel = 0;
  int powerUpsUsed = 0;  // power-ups started since the program started
  BigNumber moneyEarned;
  int highestLevel = 0;  // the highest level of the minute (a claim sets `level` back)
};

// log10 of a money value, 0 for anything below 1 (a curve drawn on a log
// scale starts at its floor rather than at minus infinity).
double Log10(const BigNumber& value);

// The CSV's first line, the names of the columns, and one row in its form.
std::string CurveCsvHeader();
std::string CurveCsvLine(const CurveRow& row);

// The progress of a run, a row per minute of game clock (--curve, --plot).
// It costs the frames nothing: each row is one scheduled call on the game
// clock, at every whole minute, which reads the store and, when a file is
// open, writes the row there and flushes it, so that a run cut short keeps
// the minutes it played.
class BalanceCurve : public engine::Component {
 public:
  static constexpr double kRowSeconds = 60;

  ~BalanceCurve() override;

  // Takes the opened CSV and writes its header; false with the reason when it
  // cannot.
  bool OpenCsv(OutputFilePtr file, std::string* error);
  // True unless a row could not be written to the CSV.
  bool CsvWritten() const { return csvOk_; }

  const std::vector<CurveRow>& Rows() const { return rows_; }

 protected:
  void Start() override;

 private:
  void TakeRow();
  void ScheduleNextRow();

  std::vector<CurveRow> rows_;
  OutputFilePtr csv_;
  bool csvOk_ = true;
  double nextRowAt_ = kRowSeconds;
};

}  // namespace pellmire
