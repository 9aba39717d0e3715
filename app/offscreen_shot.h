#pragma once

#include <filesystem>
#include <string>

#include "engine/graphics/rect.h"

namespace engine {
class Context;
}

namespace pellmire {

// Draws the scene's present state offscreen with the software renderer at
// `size` and writes it as a PNG file. Needs no display and no video driver.
// For the shot the screen takes that size (the camera fits it), and gets its
// own size back afterwards. The file is opened as OpenOutputFile opens it,
// kept off the save in `dataDir`. False, with the reason, when it cannot.
bool WriteScreenshot(engine::Context& ctx, engine::PixelSize size, const std::string& path,
                     std::string* error, const std::filesystem::path& dataDir = {});

}  // namespace pellmire
