/*
 * Runs the program headless with --screenshot and reads the PNG back from disk, so option
 * handling, drawing and file writing are checked together. WriteSave first fills a temporary save
 * folder, the program then plays over it, and the two pixel counters judge the loaded picture by
 * its content instead of against a stored image. The failing case needs no save and looks at the
 * exit code alone.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "app/app.h"
#include "engine/graphics/image.h"
#include "engine/graphics/sdl/png_file.h"
#include "engine/prefs/sqlite_prefs.h"
#include "framework/save_keys.h"
#include "game/field/field_scene.h"
#include "game/state/game_types.h"
#include "tests/support/run_program.h"
#include "tests/support/temp_dir.h"

namespace app_test {
namespace {

namespace fs = std::filesystem;
using namespace testing_support;

// A save with two balls of every kind and trails on.
void WriteSave(const fs::path& dir) {
  auto opened = engine::SqlitePrefs::Open(dir);
  ASSERT_NE(opened.prefs, nullptr) << opened.error;
  // Walks the enum by number with both ends included, so a kind numbered outside BASIC to POISON
  // would get no balls here.
  for (int kind = pellmire::ToInt(pellmire::BallType::BASIC);
       kind <= pellmire::ToInt(pellmire::BallType::POISON); ++kind) {
    opened.prefs->SetInt(pellmire::SaveKeys::Name(pellmire::SaveKey::BallCount, kind), 2);
  }
  opened.prefs->SetInt(pellmire::SaveKeys::Name(pellmire::SaveKey::ShowTrail), 1);
}

// Pixels whose colour is within `tolerance` (per channel) of a brick tint.
int BrickColouredPixels(const engine::Image& image, int tolerance) {
  std::vector<engine::Rgba8> tints;
  for (const engine::Color& c : pellmire::DefaultBrickColors())
    tints.push_back(engine::ToRgba8(c));
  int count = 0;
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      const engine::Rgba8 p = image.Pixel(x, y);
      for (const engine::Rgba8& t : tints) {
        // With a tolerance of 40, a tint channel of 200 accepts 160 to 240; all three channels
        // must fit the same tint.
        if (std::abs(p.r - t.r) <= tolerance && std::abs(p.g - t.g) <= tolerance &&
            std::abs(p.b - t.b) <= tolerance) {
          ++count;
          // A pixel near two tints counts once, so the result never exceeds width times height.
          break;
        }
      }
    }
  }
  return count;
}

// Looks at every second pixel of every second row, 270 x 480 samples for a 540x960 picture, so the
// result is a lower bound.
int DistinctColours(const engine::Image& image) {
  std::set<std::uint32_t> colours;
  for (int y = 0; y < image.height; y += 2) {
    for (int x = 0; x < image.width; x += 2) {
      const engine::Rgba8 p = image.Pixel(x, y);
      colours.insert(static_cast<std::uint32_t>(p.r << 16 | p.g << 8 | p.b));
    }
  }
  return static_cast<int>(colours.size());
}

TEST(Screenshot, AHeadlessRunWritesTheLastFrameAtTheWindowSize) {
  struct Case {
    std::vector<std::string> sizeArgs;
    int width;
    int height;
  };
  const Case cases[] = {
      {{}, 540, 960},
      {{"--window", "1280x720"}, 1280, 720},
  };
  for (const Case& c : cases) {
    const TempDir dir;
    WriteSave(dir.Path());
    const fs::path shot = dir / "shot.png";
    std::vector<std::string> args = {"--headless",   "--sim-seconds",     "2",
                                     "--data-dir",   dir.Path().string(), "--quiet",
                                     "--screenshot", shot.string()};
    args.insert(args.end(), c.sizeArgs.begin(), c.sizeArgs.end());
    ASSERT_EQ(RunProgram(args), 0);
    std::string error;
    const engine::Image image = engine::LoadImagePng(shot.string(), &error);
    ASSERT_FALSE(image.Empty()) << error;
    EXPECT_EQ(image.width, c.width);
    EXPECT_EQ(image.height, c.height);
    // Not blank: the bricks' tints and many shades of the drawing.
    const int pixels = image.width * image.height;
    // More than one pixel in a hundred: over 5184 for 540x960 and over 9216 for 1280x720.
    EXPECT_GT(BrickColouredPixels(image, 40), pixels / 100) << c.width << "x" << c.height;
    EXPECT_GT(DistinctColours(image), 200);
  }
}

TEST(Screenshot, AFileThatCannotBeWrittenIsAnErrorThatExitsFour) {
  const TempDir dir;
  // A plain file stands where the path needs a folder, so opening the picture fails whatever
  // rights the user has.
  testing_support::WriteFileBytes(dir / "file", "x");
  EXPECT_EQ(RunProgram({"--headless", "--sim-seconds", "0.1", "--data-dir", dir.Path().string(),
                        "--quiet", "--screenshot", (dir / "file" / "shot.png").string()}),
            4);
}

}  // namespace
}  // namespace app_test
