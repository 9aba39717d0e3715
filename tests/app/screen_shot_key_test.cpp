/*
 * Checks that the screenshot component writes its pictures under the right names and inside its
 * own folder. A small world with a fixed clock, a fixed screen size and a temporary folder is
 * built anew for each case. Pictures are asked for in two ways, by a typed letter sent through the
 * window's event path and by calling the component directly, and the results are read from its
 * counter, its last path and the files on disk.
 */
#include "app/screen_shot_key.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/local_clock.h"
#include "engine/core/node.h"
#include "engine/graphics/screen.h"
#include "engine/graphics/window_event.h"
#include "engine/widgets/window_input.h"
#include "tests/support/temp_dir.h"
#include "tests/support/test_context.h"

namespace pellmire {
namespace {

struct ShotWorld {
  ShotWorld() {
    // The time is fixed at 09:05:07, which the file name gives as 9_5_7, without leading zeros.
    world.ctx.Clock().SetStandIn([] { return engine::SecondsSinceYear1(2026, 3, 4, 9, 5, 7); });
    world.ctx.GetService<engine::Screen>().SetSize({540, 960});
    shots = &world.ctx.CurrentScene().CreateNode("ScreenShot").AddComponent<ScreenShot>();
    shots->channelType = EChannelType::TapTap;
    shots->folder = dir.Path() / "data" / "screenshots";
  }
  testing_support::TestWorld world;
  testing_support::TempDir dir;
  ScreenShot* shots = nullptr;
};

TEST(ScreenShot, TheKeyWritesAPictureNamedByChannelSizeAndTime) {
  ShotWorld shot;
  shot.shots->prefix = "Pellmire_";
  // The window's typed letters, with no text field taking them.
  engine::WindowEvent typed;
  typed.type = engine::WindowEvent::Type::TextInput;
  typed.text = "a";
  engine::ForwardWindowEvent(shot.world.ctx, typed);
  // Another letter must take no picture; the counter moves only with the "s" below.
  EXPECT_EQ(shot.shots->i, 0);
  typed.text = "s";
  engine::ForwardWindowEvent(shot.world.ctx, typed);
  EXPECT_EQ(shot.shots->i, 1);
  const std::filesystem::path expected = shot.shots->folder / "Pellmire_TapTap_540X960_9_5_7.png";
  EXPECT_EQ(shot.shots->LastPath(), expected);
  EXPECT_TRUE(std::filesystem::is_regular_file(expected));
  // The same second and size: the same name, the second picture replaces the first.
  shot.shots->ScreenShotEvent();
  EXPECT_EQ(shot.shots->i, 2);
  EXPECT_EQ(shot.shots->LastPath(), expected);
  shot.shots->ScreenShotEvent("cover");
  EXPECT_EQ(shot.shots->LastPath(), shot.shots->folder / "cover.png");
}

TEST(ScreenShot, APrefixFromTheBuildNeverLeavesTheFolder) {
  for (const char* prefix : {"../../outside_", "/tmp/x_", "a/b\\c", ".."}) {
    ShotWorld shot;
    shot.shots->prefix = prefix;
    shot.shots->ScreenShotEvent();
    // The same text is tried as a whole name too, so both ways into the file name are covered.
    shot.shots->ScreenShotEvent(prefix);
    EXPECT_EQ(shot.shots->LastPath().parent_path(), shot.shots->folder) << prefix;
    std::size_t files = 0;
    // The walk starts two levels above the picture folder, which is where "../../outside_" would
    // land, so a stray file shows up here.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(shot.dir.Path())) {
      if (entry.is_regular_file()) {
        ++files;
        EXPECT_EQ(entry.path().parent_path(), shot.shots->folder) << prefix;
      }
    }
    EXPECT_EQ(files, 2u) << prefix;
  }
}

}  // namespace
}  // namespace pellmire
