/*
 * Builds two independent parts of the report: the shell's state, gathered from Main and from
 * services in the context, and the list of outside actions. Both take their values as they stand
 * at the moment of the call.
 */
#include "app/report/shell_report.h"

#include <string>

#include "engine/core/context.h"
#include "engine/device/outside_actions.h"
#include "engine/device/screen_awake.h"
#include "engine/graphics/frame_limiter.h"
#include "shell/privacy/sdk_manager.h"
#include "shell/startup/main.h"

namespace pellmire {

nlohmann::json BuildShellReport(engine::Context& ctx, Main& main) {
  // May be null; the game's name is then reported as an empty string.
  const LumoGameData* own = main.GetCurLumoGameData();
  nlohmann::json shell = {
      {"channel", std::string(ChannelName(main.channelType))},
      {"showVersion", main.showVersion},
      {"curVersion", main.curVersion},
      {"gameType", std::string(GameTypeName(main.gameType))},
      {"gameName", own == nullptr ? std::string() : own->name},
      {"gameListSize", main.lumoGameDataList.size()},
      // Whether the id was made now or kept; its digits hold the clock, and
      // a report of the same seed and save reads the same.
      {"userId", main.utid.empty() ? "none"
                 : main.utidMade   ? "made"
                                   : "kept"},
      {"enterGameNumber", main.EnterGameNumber()},
      {"screenKeptAwake", engine::ScreenAwake::Of(ctx).EverKept()},
      {"frameRate", ctx.GetService<engine::TargetFrameRate>().framesPerSecond},
  };
  // Without an SDKManager both consent keys are left out instead of being null, so a reader has to
  // test for them.
  if (SDKManager::HasInstance()) {
    const SDKManager& gate = SDKManager::Instance();
    shell["consent"] = std::string(ConsentStateName(gate.State()));
    shell["consentRefusals"] = gate.Refusals();
  }
  return shell;
}

nlohmann::json BuildOutsideReport(const engine::OutsideActions& outside) {
  // Made as an array at the start so that a run without outside actions gives [] and not null.
  nlohmann::json list = nlohmann::json::array();
  for (const engine::OutsideAction& action : outside.Actions()) {
    list.push_back({{"kind", action.kind}, {"address", action.address}, {"result", action.result}});
  }
  return list;
}

}  // namespace pellmire
