#pragma once

#include "engine/core/math.h"

namespace engine {

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Middle, Bottom };

// How a string is drawn: its pixel size (the font's height in pixels),
// colour, and which point of its box the given position names.
struct TextStyle {
  float pixelSize = 32;
  Color color;
  HAlign hAlign = HAlign::Left;
  VAlign vAlign = VAlign::Top;
};

// The box a string takes: the widest line by the lines' height.
struct TextSize {
  float width = 0;
  float height = 0;
};

}  // namespace engine
