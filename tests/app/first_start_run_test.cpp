/*
 * Starts the program headless on a new save and checks how consent is asked for, answered and
 * remembered. StartOnce writes a script, runs the program for four seconds and reads back two
 * reports, one from before any scripted answer and one from the end. A second call with the same
 * directory starts on the save the first one left, which shows what was stored.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "tests/support/run_program.h"
#include "tests/support/temp_dir.h"

namespace {

using testing_support::ReadReport;
using testing_support::RunProgram;
using testing_support::TempDir;
using testing_support::WriteFileBytes;

constexpr const char* kAgree = "StartupCanvas/PrivacyUI/Root/CardHolder/Card/Buttons/OKBtn";
constexpr const char* kRefuse = "StartupCanvas/PrivacyUI/Root/CardHolder/Card/Buttons/CancelBtn";

// A first start of the program that asks for consent, its script answering
// the dialog by the buttons' paths; the report at 1 s and at the end.
struct FirstStart {
  nlohmann::json atOne;
  nlohmann::json end;
  int exit = -1;
};

// The callers' presses come at 2 s, so the report at 1 s shows the dialog still unanswered and the
// one at 4 s shows what the answer led to. With empty answers nothing is pressed.
FirstStart StartOnce(const TempDir& dir, const std::string& answers, const std::string& consent) {
  WriteFileBytes(dir.Path() / "session.txt",
                 "at 1 report " + (dir.Path() / "at1.json").string() + "\n" + answers);
  FirstStart run;
  run.exit =
      RunProgram({"--headless", "--quiet", "--consent", consent, "--sim-seconds", "4", "--data-dir",
                  (dir.Path() / "save").string(), "--script", (dir.Path() / "session.txt").string(),
                  "--report", (dir.Path() / "end.json").string()});
  run.atOne = ReadReport(dir.Path() / "at1.json");
  run.end = ReadReport(dir.Path() / "end.json");
  return run;
}

TEST(FirstStartRun, AScriptAgreesAndTheGameFollowsOnceAndForAll) {
  TempDir dir;
  const FirstStart first = StartOnce(dir, std::string("at 2 press ") + kAgree + "\n", "ask");
  ASSERT_EQ(first.exit, 0);
  EXPECT_EQ(first.atOne["shell"]["consent"], "asking");
  EXPECT_FALSE(first.atOne.contains("field")) << "no game scene under the unanswered dialog";
  EXPECT_EQ(first.end["shell"]["consent"], "agreed");
  EXPECT_TRUE(first.end.contains("field"));
  EXPECT_EQ(first.end["script"]["refused"].size(), 0u);
  // The user id is made on the first start and found again on the next, hence "made" here and
  // "kept" below.
  EXPECT_EQ(first.end["shell"]["userId"], "made");

  // The answer is kept: the next start asks nothing.
  const FirstStart second = StartOnce(dir, "", "ask");
  EXPECT_EQ(second.atOne["shell"]["consent"], "agreedBefore");
  EXPECT_TRUE(second.atOne.contains("field"));
  EXPECT_EQ(second.end["shell"]["userId"], "kept");
  EXPECT_EQ(second.end["shell"]["enterGameNumber"], 2);
}

TEST(FirstStartRun, ARefusalKeepsTheDialogAndTheRunStillEndsAndReports) {
  TempDir dir;
  const FirstStart refused = StartOnce(dir, std::string("at 2 press ") + kRefuse + "\n", "ask");
  ASSERT_EQ(refused.exit, 0);
  EXPECT_EQ(refused.end["shell"]["consent"], "asking");
  EXPECT_EQ(refused.end["shell"]["consentRefusals"], 1);
  EXPECT_FALSE(refused.end.contains("field"));
  // No ad may be requested while consent is still open, even after a refusal.
  EXPECT_EQ(refused.end["ads"]["requests"], 0);
}

TEST(FirstStartRun, AHeadlessRunAgreesForItselfAndSavesNoAnswer) {
  TempDir dir;
  // "agree" counts for this run only: the state is agreedForRun, where a stored answer gives
  // agreedBefore.
  const FirstStart first = StartOnce(dir, "", "agree");
  EXPECT_EQ(first.atOne["shell"]["consent"], "agreedForRun");
  const FirstStart second = StartOnce(dir, std::string("at 2 press ") + kAgree + "\n", "ask");
  EXPECT_EQ(second.atOne["shell"]["consent"], "asking") << "nothing was saved the first time";
  EXPECT_EQ(second.end["shell"]["consent"], "agreed");
}

}  // namespace
