/*
 * Runs the contact sheet both as a separate program and as a direct call to WriteContactSheet. The
 * first test reads the finished PNG back and holds its size and cells against the list from
 * AllGameIconPaths, so a new icon is covered without a change here. The second spoils one icon in
 * a copy of the icon folder, then expects both routes to fail and no sheet to appear.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/contact_sheet.h"
#include "engine/graphics/sdl/png_file.h"
#include "tests/support/run_program.h"
#include "tests/support/temp_dir.h"
#include "ui/game_icons.h"
#include "ui/language_files.h"

namespace pellmire {
namespace {

namespace fs = std::filesystem;

constexpr int kContactSheetNotWritten = 10;

// Counts the cells of a sheet whose 32 px picture shows something other
// than the cell's own colour (the sheet's cells are 256 x 144, five a row).
int DrawnCells(const engine::Image& sheet, int cells) {
  int drawn = 0;
  for (int i = 0; i < cells; ++i) {
    // The picture sits in the cell's lower left corner, 8 px from both edges. Cell 7 is column 2
    // of row 1, so left is 2 * 256 + 8 = 520 and top is 144 + 104 = 248.
    const int left = i % 5 * 256 + 8;
    const int top = i / 5 * 144 + 144 - 8 - 32;
    // Sampled two pixels left of the picture, still inside the same cell, so cells may differ in
    // colour.
    const engine::Rgba8 background = sheet.Pixel(left - 2, top);
    bool differs = false;
    for (int y = top; y < top + 32 && !differs; ++y) {
      for (int x = left; x < left + 32 && !differs; ++x)
        differs = !(sheet.Pixel(x, y) == background);
    }
    drawn += differs ? 1 : 0;
  }
  return drawn;
}

TEST(ContactSheet, TheProgramWritesEveryPictureAtThreeSizes) {
  testing_support::TempDir dir;
  const fs::path file = dir / "icons.png";
  ASSERT_EQ(testing_support::RunProgram(
                {"--contact-sheet", file.string(), "--data-dir", (dir / "data").string()}),
            0);
  std::string error;
  const engine::Image sheet = engine::LoadImagePng(file.string(), &error);
  ASSERT_FALSE(sheet.Empty()) << error;
  const int cells = static_cast<int>(AllGameIconPaths().size());
  EXPECT_EQ(sheet.width, 5 * 256);
  // Adding 4 rounds a part-filled last row up: 11 cells take 3 rows, 432 px.
  EXPECT_EQ(sheet.height, (cells + 4) / 5 * 144);
  EXPECT_EQ(DrawnCells(sheet, cells), cells);
  EXPECT_FALSE(fs::exists(dir / "data")) << "no save was opened";
}

TEST(ContactSheet, ABrokenPictureFailsTheSheetAndNamesIt) {
  testing_support::TempDir dir;
  fs::copy(FindLanguageDir(), dir / "lang", fs::copy_options::recursive);
  fs::copy(FindIconDir(), dir / "icons", fs::copy_options::recursive);
  const std::string broken = PowerUpIconPath(PowerUpType::GoldX2);
  testing_support::WriteFileBytes(dir / "icons" / (broken + ".svg"), "not a picture");
  std::string error;
  EXPECT_FALSE(WriteContactSheet(dir / "icons", (dir / "sheet.png").string(), &error));
  EXPECT_NE(error.find(broken), std::string::npos) << error;

  // The program says so by its exit code, reading the pictures beside the tables.
  const char* before = std::getenv("PELLMIRE_ASSET_DIR");
  // Copied, because the setenv that follows may invalidate the pointer getenv returned.
  const std::string saved = before != nullptr ? before : "";
  ::setenv("PELLMIRE_ASSET_DIR", dir.Path().c_str(), 1);
  const int code = testing_support::RunProgram({"--contact-sheet", (dir / "sheet.png").string()});
  if (before != nullptr) {
    ::setenv("PELLMIRE_ASSET_DIR", saved.c_str(), 1);
  } else {
    ::unsetenv("PELLMIRE_ASSET_DIR");
  }
  EXPECT_EQ(code, kContactSheetNotWritten);
  EXPECT_FALSE(fs::exists(dir / "sheet.png"));
}

}  // namespace
}  // namespace pellmire
