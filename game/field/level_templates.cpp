#include "game/field/level_templates.h"

namespace pellmire {

namespace {

// The ten layouts as the level designer drew them: row 19 at the top, column 0
// at the left, X marks a brick. Each holds exactly 100 bricks and none of the
// eight ball start cells.
constexpr std::array<std::array<std::string_view, kGridRows>, kTemplateCount> kPictures = {{
    // Template 1
    {{
        "...............",  // row 19
        "...............",  // row 18
        "...............",  // row 17
        "...............",  // row 16
        "...............",  // row 15
        "..XXXXX.XXXXX..",  // row 14
        "..XXXXX.XXXXX..",  // row 13
        "..XXXXX.XXXXX..",  // row 12
        "..XXXXX.XXXXX..",  // row 11
        "..XXXXX.XXXXX..",  // row 10
        "..XXXXX.XXXXX..",  // row 9
        "..XXXXX.XXXXX..",  // row 8
        "..XXXXX.XXXXX..",  // row 7
        "..XXXXX.XXXXX..",  // row 6
        "..XXXXX.XXXXX..",  // row 5
        "...............",  // row 4
        "...............",  // row 3
        "...............",  // row 2
        "...............",  // row 1
        "...............",  // row 0
    }},
    // Template 2
    {{
        "...............",  // row 19
        "..XXXXX.XXXXX..",  // row 18
        "..XXXXX.XXXXX..",  // row 17
        "...............",  // row 16
        "...............",  // row 15
        "..XXXXX.XXXXX..",  // row 14
        "..XXXXX.XXXXX..",  // row 13
        "...............",  // row 12
        "...............",  // row 11
        "..XXXXX.XXXXX..",  // row 10
        "..XXXXX.XXXXX..",  // row 9
        "...............",  // row 8
        "...............",  // row 7
        "..XXXXX.XXXXX..",  // row 6
        "..XXXXX.XXXXX..",  // row 5
        "...............",  // row 4
        "...............",  // row 3
        "..XXXXX.XXXXX..",  // row 2
        "..XXXXX.XXXXX..",  // row 1
        "...............",  // row 0
    }},
    // Template 3
    {{
        "...............",  // row 19
        "...............",  // row 18
        "...............",  // row 17
        "...............",  // row 16
        "...............",  // row 15
        "..XXXXXXXXXX...",  // row 14
        "..XXXXXXXXXX...",  // row 13
        "..XXXXXXXXXX...",  // row 12
        "..XXXXXXXXXX...",  // row 11
        "..XXXXXXXXXX...",  // row 10
        "..XXXXXXXXXX...",  // row 9
        "..XXXXXXXXXX...",  // row 8
        "..XXXXXXXXXX...",  // row 7
        "..XXXXXXXXXX...",  // row 6
        "..XXXXXXXXXX...",  // row 5
        "...............",  // row 4
        "...............",  // row 3
        "...............",  // row 2
        "...............",  // row 1
        "...............",  // row 0
    }},
    // Template 4
    {{
        "...............",  // row 19
        "......X.X......",  // row 18
        "..X.X.X.X.X.X..",  // row 17
        "..X.X.X.X.X.X..",  // row 16
        "..X.X.X.X.X.X..",  // row 15
        "..X.X.X.X.X.X..",  // row 14
        "..X.X.X.X.X.X..",  // row 13
        "..X.X.X.X.X.X..",  // row 12
        "..X.X.X.X.X.X..",  // row 11
        "..X.X.X.X.X.X..",  // row 10
        "..X.X.X.X.X.X..",  // row 9
        "..X.X.X.X.X.X..",  // row 8
        "..X.X.X.X.X.X..",  // row 7
        "..X.X.X.X.X.X..",  // row 6
        "..X.X.X.X.X.X..",  // row 5
        "..X.X.X.X.X.X..",  // row 4
        "..X.X.X.X.X.X..",  // row 3
        "..X.X.X.X.X.X..",  // row 2
        "......X.X......",  // row 1
        "...............",  // row 0
    }},
    // Template 5
    {{
        "...............",  // row 19
        "...............",  // row 18
        ".....X...X.....",  // row 17
        "....XXX.XXX....",  // row 16
        "....XXXXXXX....",  // row 15
        "...XXXXXXXXX...",  // row 14
        "...XXXXXXXXX...",  // row 13
        "...XXXXXXXXX...",  // row 12
        "...XXXXXXXXX...",  // row 11
        "...XXXXXXXXX...",  // row 10
        "...XXXXXXXXX...",  // row 9
        "....XXXXXXX....",  // row 8
        "....XXXXXXX....",  // row 7
        ".....XXXXX.....",  // row 6
        ".....XXXXX.....",  // row 5
        "......XXX......",  // row 4
        "......XXX......",  // row 3
        ".......X.......",  // row 2
        "...............",  // row 1
        "...............",  // row 0
    }},
    // Template 6
    {{
        "...............",  // row 19
        "...............",  // row 18
        "...............",  // row 17
        "..XXXXX.XXXXX..",  // row 16
        "..XXXXX.XXXXX..",  // row 15
        "..XXXXX.XXXXX..",  // row 14
        "..XXXXX.XXXXX..",  // row 13
        "..XXXXX.XXXXX..",  // row 12
        "...............",  // row 11
        "...............",  // row 10
        "...............",  // row 9
        "...............",  // row 8
        "..XXXXX.XXXXX..",  // row 7
        "..XXXXX.XXXXX..",  // row 6
        "..XXXXX.XXXXX..",  // row 5
        "..XXXXX.XXXXX..",  // row 4
        "..XXXXX.XXXXX..",  // row 3
        "...............",  // row 2
        "...............",  // row 1
        "...............",  // row 0
    }},
    // Template 7
    {{
        "...............",  // row 19
        "...............",  // row 18
        ".XXXXXXXXXXXXX.",  // row 17
        "..XXXXXXXXXXX..",  // row 16
        "...XXXXXXXXX...",  // row 15
        "....XXXXXXX....",  // row 14
        ".....XXXXX.....",  // row 13
        "......XXX......",  // row 12
        ".......X.......",  // row 11
        "......X.X......",  // row 10
        ".......X.......",  // row 9
        "......XXX......",  // row 8
        ".....XXXXX.....",  // row 7
        "....XXXXXXX....",  // row 6
        "...XXXXXXXXX...",  // row 5
        "..XXXXXXXXXXX..",  // row 4
        ".XXXXXXXXXXXXX.",  // row 3
        "...............",  // row 2
        "...............",  // row 1
        "...............",  // row 0
    }},
    // Template 8
    {{
        "...............",  // row 19
        "...............",  // row 18
        "...............",  // row 17
        "..X.........X..",  // row 16
        "..XX.......XX..",  // row 15
        "..XXX.....XXX..",  // row 14
        "..XXXX...XXXX..",  // row 13
        "..XXXXX.XXXXX..",  // row 12
        "..XXXXX.XXXXX..",  // row 11
        "..XXXXX.XXXXX..",  // row 10
        "..XXXXX.XXXXX..",  // row 9
        "..XXXXX.XXXXX..",  // row 8
        "..XXXXX.XXXXX..",  // row 7
        "..XXXX...XXXX..",  // row 6
        "..XXX.....XXX..",  // row 5
        "..XX.......XX..",  // row 4
        "..X.........X..",  // row 3
        "...............",  // row 2
        "...............",  // row 1
        "...............",  // row 0
    }},
    // Template 9
    {{
        "...............",  // row 19
        "...............",  // row 18
        "...............",  // row 17
        "......X.X......",  // row 16
        ".....XX.XX.....",  // row 15
        "....XXX.XXX....",  // row 14
        "...XXXX.XXXX...",  // row 13
        "..XXXXX.XXXXX..",  // row 12
        "..XXXXX.XXXXX..",  // row 11
        "..XXXXX.XXXXX..",  // row 10
        "..XXXXX.XXXXX..",  // row 9
        "..XXXXX.XXXXX..",  // row 8
        "..XXXXX.XXXXX..",  // row 7
        "...XXXX.XXXX...",  // row 6
        "....XXX.XXX....",  // row 5
        ".....XX.XX.....",  // row 4
        "......X.X......",  // row 3
        "...............",  // row 2
        "...............",  // row 1
        "...............",  // row 0
    }},
    // Template 10
    {{
        "...............",  // row 19
        "...............",  // row 18
        ".......X.......",  // row 17
        "......XXX......",  // row 16
        ".....XXXXX.....",  // row 15
        "....XXXXXXX....",  // row 14
        "....XXXXXXX....",  // row 13
        "...XXXXXXXXX...",  // row 12
        "...XXXXXXXXX...",  // row 11
        "...XXXXXXXXX...",  // row 10
        "...XXXXXXXXX...",  // row 9
        "...XXXXXXXXX...",  // row 8
        "...XXXXXXXXX...",  // row 7
        "....XXXXXXX....",  // row 6
        "....XXXXXXX....",  // row 5
        ".....XXXXX.....",  // row 4
        "......XXX......",  // row 3
        ".......X.......",  // row 2
        "...............",  // row 1
        "...............",  // row 0
    }},
}};

LevelTemplate FromPicture(const std::array<std::string_view, kGridRows>& picture) {
  LevelTemplate cells{};
  std::size_t next = 0;
  // Column by column from the left, bottom to top: ascending cell indices.
  for (int column = 0; column < kGridColumns; ++column) {
    for (int row = 0; row < kGridRows; ++row) {
      const char mark =
          picture[static_cast<std::size_t>(kGridRows - 1 - row)][static_cast<std::size_t>(column)];
      if (mark == 'X' && next < cells.size()) cells[next++] = CellIndex(column, row);
    }
  }
  return cells;
}

std::array<LevelTemplate, kTemplateCount> BuildTemplates() {
  std::array<LevelTemplate, kTemplateCount> templates{};
  for (std::size_t i = 0; i < kTemplateCount; ++i)
    templates[i] = FromPicture(kPictures[i]);
  return templates;
}

}  // namespace

const std::array<LevelTemplate, kTemplateCount>& LevelTemplates() {
  static const std::array<LevelTemplate, kTemplateCount> templates = BuildTemplates();
  return templates;
}

std::string_view LevelTemplatePictureRow(std::size_t templateIndex, int row) {
  return kPictures[templateIndex][static_cast<std::size_t>(kGridRows - 1 - row)];
}

}  // namespace pellmire
