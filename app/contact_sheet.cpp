/*
 * Draws a grid of the game's SVG pictures, each at several sizes, and saves it as a PNG.
 * DrawContactSheet paints the background and cells first, then reads, rasterises and blends in one
 * picture after another, collecting a problem line for each that fails. WriteContactSheet saves
 * the sheet only when that list stays empty.
 */
#include "app/contact_sheet.h"

#include <algorithm>

#include "engine/graphics/sdl/png_file.h"
#include "engine/graphics/sdl/svg_file.h"
#include "game/field/palette.h"
#include "ui/game_icons.h"

namespace pellmire {

namespace {

constexpr int kGap = 8;
constexpr int kColumns = 5;
// Three icons side by side with a gap before, between and after them: 224 + 32 = 256 pixels. The
// widths repeat kContactSheetSizes by hand, so a change there must be made here too.
constexpr int kCellWidth = 32 + 64 + 128 + 4 * kGap;
constexpr int kCellHeight = 128 + 2 * kGap;

// `icon` drawn over `sheet` at (left, top), blended by its alpha.
void Blend(engine::Image& sheet, const engine::Image& icon, int left, int top) {
  for (int y = 0; y < icon.height; ++y) {
    for (int x = 0; x < icon.width; ++x) {
      const int sx = left + x;
      const int sy = top + y;
      if (sx < 0 || sy < 0 || sx >= sheet.width || sy >= sheet.height) continue;
      // Colours are weighted by alpha in whole numbers: 255 at alpha 128 over 55 gives (32640 +
      // 6985) / 255 = 155.
      const engine::Rgba8 p = icon.Pixel(x, y);
      std::uint8_t* d =
          sheet.rgba.data() + static_cast<std::ptrdiff_t>(sy) * sheet.Pitch() + sx * 4;
      const int a = p.a;
      d[0] = static_cast<std::uint8_t>((p.r * a + d[0] * (255 - a)) / 255);
      d[1] = static_cast<std::uint8_t>((p.g * a + d[1] * (255 - a)) / 255);
      d[2] = static_cast<std::uint8_t>((p.b * a + d[2] * (255 - a)) / 255);
      d[3] = 255;
    }
  }
}

}  // namespace

engine::Image DrawContactSheet(const std::filesystem::path& iconDir,
                               std::vector<std::string>* problems) {
  const std::vector<std::string> paths = AllGameIconPaths();
  // Rounded up, so a part-filled last row still gets its height: 11 pictures make 15 / 5 = 3 rows.
  const int rows = (static_cast<int>(paths.size()) + kColumns - 1) / kColumns;
  engine::Image sheet;
  sheet.width = kColumns * kCellWidth;
  sheet.height = rows * kCellHeight;
  sheet.rgba.resize(static_cast<std::size_t>(sheet.Pitch()) *
                    static_cast<std::size_t>(sheet.height));
  const engine::Rgba8 back = engine::ToRgba8(ColorOf(ColorToken::CardBottom));
  const engine::Rgba8 cell = engine::ToRgba8(ColorOf(ColorToken::CardTop));
  for (int y = 0; y < sheet.height; ++y) {
    for (int x = 0; x < sheet.width; ++x) {
      // Cells a shade lighter than the gaps between them, as panels sit on a card.
      const bool inCell = x % kCellWidth >= kGap / 2 && x % kCellWidth < kCellWidth - kGap / 2 &&
                          y % kCellHeight >= kGap / 2 && y % kCellHeight < kCellHeight - kGap / 2;
      const engine::Rgba8 c = inCell ? cell : back;
      std::uint8_t* d = sheet.rgba.data() + static_cast<std::ptrdiff_t>(y) * sheet.Pitch() + x * 4;
      d[0] = c.r;
      d[1] = c.g;
      d[2] = c.b;
      d[3] = 255;
    }
  }
  for (std::size_t i = 0; i < paths.size(); ++i) {
    std::string why;
    const std::string text = engine::ReadSvgFile((iconDir / (paths[i] + ".svg")).string(), &why);
    const int cellLeft = static_cast<int>(i) % kColumns * kCellWidth;
    const int cellTop = static_cast<int>(i) / kColumns * kCellHeight;
    int left = cellLeft + kGap;
    for (const int size : kContactSheetSizes) {
      // Once `why` holds a reason, the remaining sizes are skipped, so a picture adds at most one
      // problem line.
      const engine::Image icon =
          why.empty() ? engine::RasteriseSvg(text, size, &why) : engine::Image{};
      // Icons stand on a common bottom edge: the 32-pixel one starts 104 below the cell's top, the
      // 128-pixel one 8 below.
      if (!icon.Empty()) Blend(sheet, icon, left, cellTop + kCellHeight - kGap - size);
      left += size + kGap;
    }
    if (!why.empty() && problems != nullptr) problems->push_back(paths[i] + ": " + why);
  }
  return sheet;
}

bool WriteContactSheet(const std::filesystem::path& iconDir, const std::string& path,
                       std::string* error) {
  std::vector<std::string> problems;
  const engine::Image sheet = DrawContactSheet(iconDir, &problems);
  if (!problems.empty()) {
    if (error != nullptr) *error = problems.front();
    return false;
  }
  return engine::SaveImagePng(sheet, path, error);
}

}  // namespace pellmire
