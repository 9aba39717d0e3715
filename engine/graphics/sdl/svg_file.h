#pragma once

#include <string>
#include <string_view>

#include "engine/graphics/image.h"

namespace engine {

// SVG pictures through SDL2_image. The picture is drawn square, `sizePx`
// pixels a side, whatever size its root element names: its viewBox is
// stretched over that square. An empty image (and, when asked, the reason)
// when the text is not an SVG picture or draws nothing.
Image RasteriseSvg(std::string_view svgText, int sizePx, std::string* error = nullptr);

// The text of an SVG file; empty (and the reason) when it cannot be read.
std::string ReadSvgFile(const std::string& path, std::string* error = nullptr);

}  // namespace engine
