#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "app/balance_curve.h"
#include "engine/core/math.h"
#include "engine/graphics/rect.h"

namespace engine {
class Renderer;
}

namespace pellmire {

// The picture of a run's curve (--plot): level (left axis) and log10 of the
// money held and of the money earned each minute (right axis) over the game
// clock, with the prestige claims and the boss wins marked and a legend. It
// is a tool for whoever balances the game, so its words are not translated.
inline constexpr engine::PixelSize kCurvePlotSize{1280, 720};
// The colours of the level's line and of the money's.
inline constexpr engine::Color kCurvePlotLevelColor{0.13f, 0.38f, 0.78f, 1};
inline constexpr engine::Color kCurvePlotMoneyColor{0.90f, 0.47f, 0.05f, 1};

// Draws the picture into the renderer's current frame, over its whole output.
void DrawCurvePlot(engine::Renderer& renderer, const std::vector<CurveRow>& rows,
                   const std::string& title);

// Draws it offscreen with the software renderer at kCurvePlotSize and writes
// it as a PNG file, opened as OpenOutputFile opens it (kept off the save in
// `dataDir`); false, with the reason, when it cannot.
bool WriteCurvePlot(const std::vector<CurveRow>& rows, const std::string& title,
                    const std::string& path, const std::filesystem::path& dataDir,
                    std::string* error);

}  // namespace pellmire
