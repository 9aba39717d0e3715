#pragma once

#include <nlohmann/json.hpp>

namespace engine {
class Context;
class OutsideActions;
}  // namespace engine

namespace pellmire {

class Main;

// The report's "shell": the channel, the version label, the user id, the
// consent gate, the screen's sleep and the frame rate asked for.
nlohmann::json BuildShellReport(engine::Context& ctx, Main& main);
// The report's "outside": every link, store page and share of the run, in
// order, as {kind, address, result}.
nlohmann::json BuildOutsideReport(const engine::OutsideActions& outside);

}  // namespace pellmire
