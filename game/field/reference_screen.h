#pragma once

#include "engine/graphics/rect.h"

namespace pellmire {

// The screen the game's look is laid out on: a portrait phone of 1080 x 1920
// pixels, seen at 100 pixels a world unit. Landscape layouts use it turned
// (1920 x 1080). Field corners, cameras, canvases and panel layouts are all
// sized against it.
inline constexpr engine::PixelSize kReferenceScreen{1080, 1920};
inline constexpr float kReferencePixelsPerUnit = 100;
inline constexpr float kReferenceShortSide = static_cast<float>(kReferenceScreen.width);
inline constexpr float kReferenceLongSide = static_cast<float>(kReferenceScreen.height);

}  // namespace pellmire
