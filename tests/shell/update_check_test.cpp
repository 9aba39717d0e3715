/*
 * Checks the parts of the update check that need no network: the form and token of the request,
 * the time stamp and the number read from a version. Each test passes fixed values and compares
 * the result, so nothing is sent.
 */
#include "shell/store/update_check.h"

#include <gtest/gtest.h>

#include <chrono>

namespace pellmire {
namespace {

TEST(UpdateCheckRequest, SignsGameIdSecretAndTimeWithTheDecorationInTheStoresOrder) {
  const engine::HttpRequest request =
      BuildUpdateRequest("https://store.invalid/hykb/gave/api/ApiGameActionV2.php", "12345",
                         "1700000000", "0123456789abcdef", "|");
  // An ASSERT, because the checks below index the four fields.
  ASSERT_EQ(request.form.size(), 4u);
  const char* const names[] = {"gameid", "ac", "ts", "token"};
  for (std::size_t i = 0; i < 4; ++i)
    EXPECT_EQ(request.form[i].name, names[i]);
  EXPECT_EQ(request.form[1].value, "readgameversion");
  // MD5 of "12345|0123456789abcdef|1700000000".
  EXPECT_EQ(request.form[3].value, "90c1e4272225f4f3feff670daa808c21");
  EXPECT_EQ(request.secretFields, (std::vector<std::string>{"gameid", "token"}));
}

TEST(GetTimeSpan, IsUnixSecondsRoundedHalfToEven) {
  using namespace std::chrono;
  const system_clock::time_point epoch{};
  EXPECT_EQ(GetTimeSpan(epoch + seconds(1700000000)), "1700000000");
  EXPECT_EQ(GetTimeSpan(epoch + milliseconds(1700000000400)), "1700000000");
  EXPECT_EQ(GetTimeSpan(epoch + milliseconds(1700000000600)), "1700000001");
  // Exact halves go to the even second: 1700000000.5 falls to 1700000000 and 1700000001.5 rises to
  // 1700000002. Rounding halves up would give 1700000001 for the first.
  EXPECT_EQ(GetTimeSpan(epoch + milliseconds(1700000000500)), "1700000000");
  EXPECT_EQ(GetTimeSpan(epoch + milliseconds(1700000001500)), "1700000002");
}

struct VersionCase {
  const char* version;
  int last;
};

class LastVersionNumberTest : public ::testing::TestWithParam<VersionCase> {};

TEST_P(LastVersionNumberTest, ReadsOnlyTheLastPiece) {
  EXPECT_EQ(LastVersionNumber(GetParam().version), GetParam().last);
}

// The piece after the last dot must be a number as a whole, so "7b" gives 0 and not 7. Without a
// dot the entire text is the piece, and an empty piece gives 0.
INSTANTIATE_TEST_SUITE_P(Versions, LastVersionNumberTest,
                         ::testing::Values(VersionCase{"1.0.7", 7}, VersionCase{"1.2.15", 15},
                                           VersionCase{"2.0.3", 3}, VersionCase{"8", 8},
                                           VersionCase{"1.0.x", 0}, VersionCase{"1.0.", 0},
                                           VersionCase{"1.0.7b", 0}, VersionCase{"", 0}));

}  // namespace
}  // namespace pellmire
