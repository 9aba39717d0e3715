/*
 * Checks that the game's icon files load into an engine context, that the paths built from the
 * game's enumerations are all in the icon list, and that one bad file is reported without losing
 * the others. The loading tests register icons in a fresh TestWorld and then look them up by path;
 * the fixture gives the bad-file test its own copy of the icon folder to damage.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "engine/widgets/sprite.h"
#include "game/state/boss_data.h"
#include "tests/support/temp_dir.h"
#include "tests/support/test_context.h"
#include "ui/game_icons.h"

namespace pellmire {
namespace {

namespace fs = std::filesystem;

TEST(GameIcons, EveryPictureTheGameNamesLoadsFromTheAssets) {
  testing_support::TestWorld world;
  ASSERT_FALSE(FindIconDir().empty());
  const std::vector<std::string> problems = RegisterGameIcons(world.ctx);
  // The message is evaluated only on failure, so front() is not called on an empty list.
  EXPECT_TRUE(problems.empty()) << problems.front();
  for (const std::string& path : AllGameIconPaths()) {
    EXPECT_NE(GameIcon(world.ctx, path), nullptr) << path;
  }
}

TEST(GameIcons, EveryKindOfEveryGroupHasItsOwnPicture) {
  const std::vector<std::string> all = AllGameIconPaths();
  const std::set<std::string> unique(all.begin(), all.end());
  EXPECT_EQ(unique.size(), all.size()) << "no picture is listed twice";
  std::vector<std::string> named;
  for (const PowerUpType kind : kAllPowerUpTypes)
    named.push_back(PowerUpIconPath(kind));
  for (const BallType kind : kShopBallTypes)
    named.push_back(BallIconPath(kind));
  for (int i = 0; i < kBossTypeCount; ++i)
    named.push_back(BossIconPath(static_cast<BossType>(i)));
  // Relies on None following the last real skill, with values running from 0 without gaps.
  for (int i = 0; i < ToInt(SkillType::None); ++i) {
    named.push_back(SkillIconPath(static_cast<SkillType>(i)));
  }
  for (const BossSkillType kind : kAllBossSkillTypes)
    named.push_back(BossSkillIconPath(kind));
  // Inclusive, unlike the loops above: the bound is itself an achievement. One added after it
  // would go unchecked until the bound is moved.
  for (int i = 0; i <= ToInt(AchievementType::UnlockLasersCount); ++i) {
    named.push_back(AchievementIconPath(static_cast<AchievementType>(i)));
  }
  for (const AdRewardType kind :
       {AdRewardType::SkillPoint, AdRewardType::Gold, AdRewardType::Money}) {
    named.push_back(RewardIconPath(kind));
  }
  // Checks one direction only: a listed picture that no kind names still passes.
  for (const std::string& path : named) {
    EXPECT_TRUE(unique.contains(path)) << path << " is named but not among the pictures";
  }
  EXPECT_EQ(BallIconPath(BallType::None), "");
  EXPECT_EQ(SkillIconPath(SkillType::None), "");
}

// A copy of the game's pictures with one of them spoiled.
class SpoiledIcons : public ::testing::Test {
 protected:
  // Works on a copy, so the cases can delete and overwrite files without touching the real assets.
  void SetUp() override {
    fs::copy(FindIconDir(), dir.Path() / "icons", fs::copy_options::recursive);
  }
  fs::path File(const std::string& path) const { return dir.Path() / "icons" / (path + ".svg"); }

  testing_support::TempDir dir;
};

TEST_F(SpoiledIcons, AMissingOrBrokenPictureIsReportedAndTheOthersStillLoad) {
  struct Case {
    const char* what;
    std::string bytes;  // empty: the file is removed
  };
  const Case cases[] = {
      {"missing", ""},
      {"not an svg", "GIF89a this is no picture"},
      {"draws nothing", R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 64 64"></svg>)"},
      {"cut short", R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 64 64"><circ)"},
  };
  const std::string spoiled = BossIconPath(BossType::Octopus);
  // Read before the first case spoils the file, to be put back after each one.
  const std::string original = testing_support::ReadFileBytes(File(spoiled));
  for (const Case& c : cases) {
    if (c.bytes.empty()) {
      fs::remove(File(spoiled));
    } else {
      testing_support::WriteFileBytes(File(spoiled), c.bytes);
    }
    // A new world for each case, so a picture registered in an earlier one cannot hide a failure.
    testing_support::TestWorld world;
    const std::vector<std::string> problems = RegisterGameIcons(world.ctx, dir.Path() / "icons");
    // Asserted, since the next line needs an element to read.
    ASSERT_EQ(problems.size(), 1U) << c.what;
    // rfind from position 0 matches only at the start, so this tests that the message begins with
    // the path.
    EXPECT_EQ(problems.front().rfind(spoiled + ": ", 0), 0U) << problems.front();
    EXPECT_EQ(GameIcon(world.ctx, spoiled), nullptr) << c.what;
    EXPECT_NE(GameIcon(world.ctx, BossIconPath(BossType::Robot)), nullptr) << c.what;
    // Also recreates the file the "missing" case removed, so the next case again has exactly one
    // bad picture.
    testing_support::WriteFileBytes(File(spoiled), original);
  }
}

}  // namespace
}  // namespace pellmire
