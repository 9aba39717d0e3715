// The shell's day and file helpers: the first entry of a local day, the
// first entry ever, and a file's MD5.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>

#include "engine/core/local_clock.h"
#include "engine/net/digests.h"
#include "shell/privacy/util.h"
#include "tests/support/temp_dir.h"
#include "tests/support/test_context.h"

namespace pellmire {
namespace {

class UtilDaysTest : public ::testing::Test {
 protected:
  UtilDaysTest() {
    world.ctx.Clock().SetStandIn([this] { return now; });
  }
  void At(int year, int month, int day, int hour, int minute) {
    now = engine::SecondsSinceYear1(year, month, day, hour, minute, 0);
  }
  bool FirstToday() { return Util::IsTodayFirstEnterGame(world.ctx); }

  testing_support::TestWorld world;
  std::int64_t now = 0;
};

TEST_F(UtilDaysTest, TheFirstEntryOfALocalDayIsTrueOnceThatDay) {
  At(2026, 12, 31, 0, 0);
  EXPECT_TRUE(FirstToday());
  EXPECT_EQ(world.prefs->GetInt("lastEnterYear", 0), 2026);
  EXPECT_EQ(world.prefs->GetInt("lastEnterMonth", 0), 12);
  EXPECT_EQ(world.prefs->GetInt("lastEnterDay", 0), 31);
  At(2026, 12, 31, 12, 30);
  EXPECT_FALSE(FirstToday());
  At(2026, 12, 31, 23, 59);
  EXPECT_FALSE(FirstToday());
  // Midnight starts the next day, also across a year.
  At(2027, 1, 1, 0, 0);
  EXPECT_TRUE(FirstToday());
  EXPECT_FALSE(FirstToday());
}

TEST_F(UtilDaysTest, AnyOtherDateCountsAsANewDay) {
  struct Case {
    const char* what;
    int year, month, day;
  };
  // The saved day is 2027-03-15; each date differs in one part only.
  const Case cases[] = {
      {"the same day a year later", 2028, 3, 15},
      {"the same day of another month", 2027, 4, 15},
      {"the day before (the clock set back)", 2027, 3, 14},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    world.prefs->SetInt("lastEnterYear", 2027);
    world.prefs->SetInt("lastEnterMonth", 3);
    world.prefs->SetInt("lastEnterDay", 15);
    At(c.year, c.month, c.day, 9, 0);
    EXPECT_TRUE(FirstToday());
    EXPECT_FALSE(FirstToday());
  }
  // A saved day that is today: not the first entry.
  world.prefs->SetInt("lastEnterYear", 2027);
  world.prefs->SetInt("lastEnterMonth", 3);
  world.prefs->SetInt("lastEnterDay", 15);
  At(2027, 3, 15, 9, 0);
  EXPECT_FALSE(FirstToday());
}

TEST_F(UtilDaysTest, TheFirstEntryEverIsTrueOnceAndSaved) {
  EXPECT_TRUE(Util::IsFirstEnterGame(world.ctx));
  EXPECT_EQ(world.prefs->GetInt("IsFirstEnterGame", 0), 1);
  EXPECT_FALSE(Util::IsFirstEnterGame(world.ctx));
  // A value not above 0 reads as never entered; any value above 0 as entered.
  for (const int stored : {0, -1}) {
    world.prefs->SetInt("IsFirstEnterGame", stored);
    EXPECT_TRUE(Util::IsFirstEnterGame(world.ctx)) << stored;
    EXPECT_FALSE(Util::IsFirstEnterGame(world.ctx)) << stored;
  }
  world.prefs->SetInt("IsFirstEnterGame", 7);
  EXPECT_FALSE(Util::IsFirstEnterGame(world.ctx));
}

TEST(UtilMd5, AFilesDigestIsItsBytesMd5AndEmptyOnAnyError) {
  const testing_support::TempDir dir;
  testing_support::WriteFileBytes(dir / "abc.txt", "abc");
  testing_support::WriteFileBytes(dir / "empty.txt", "");
  std::string big(300000, '\0');
  for (std::size_t i = 0; i < big.size(); ++i)
    big[i] = static_cast<char>(i * 7 % 251);
  testing_support::WriteFileBytes(dir / "big.bin", big);

  EXPECT_EQ(Util::GetMD5HashFromFile(dir / "abc.txt"), "900150983cd24fb0d6963f7d28e17f72");
  EXPECT_EQ(Util::GetMD5HashFromFile(dir / "empty.txt"), "d41d8cd98f00b204e9800998ecf8427e");
  EXPECT_EQ(Util::GetMD5HashFromFile(dir / "big.bin"), engine::Md5Hex(big));
  EXPECT_EQ(Util::GetMD5HashFromFile(dir / "missing.txt"), "");
  EXPECT_EQ(Util::GetMD5HashFromFile(dir.Path()), "");
}

}  // namespace
}  // namespace pellmire
