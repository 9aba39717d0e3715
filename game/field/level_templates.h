#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace pellmire {

inline constexpr int kGridColumns = 15;
inline constexpr int kGridRows = 20;
inline constexpr int kCellCount = kGridColumns * kGridRows;
inline constexpr std::size_t kBricksPerLevel = 100;
inline constexpr std::size_t kTemplateCount = 10;

// Cells are numbered column by column: column 0 at the left, row 0 at the bottom.
constexpr int CellIndex(int column, int row) {
  return column * kGridRows + row;
}
constexpr int CellColumn(int index) {
  return index / kGridRows;
}
constexpr int CellRow(int index) {
  return index % kGridRows;
}

// The 100 cells of one layout, ascending.
using LevelTemplate = std::array<int, kBricksPerLevel>;

// The ten fixed layouts, used in turn by the normal levels.
const std::array<LevelTemplate, kTemplateCount>& LevelTemplates();

// One row of a layout's picture (row 0 at the bottom), 15 characters of '.' and 'X'.
std::string_view LevelTemplatePictureRow(std::size_t templateIndex, int row);

}  // namespace pellmire
