#pragma once

#include "engine/core/math.h"

namespace engine {

// How well a text reads against what is behind it, by the relative
// luminance of sRGB colours (the measure of the web's accessibility
// guidelines): a ratio from 1 (the same) to 21 (black on white). Body text
// wants at least 4.5.
float RelativeLuminance(Color color);
float ContrastRatio(Color a, Color b);

// `top` drawn over an opaque `below` (its alpha blended in, the result
// opaque).
Color BlendOver(Color top, Color below);

}  // namespace engine
