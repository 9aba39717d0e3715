#include "app/app.h"

#include <cstdio>
#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>

#include "app/field_report.h"
#include "app/headless_runner.h"
#include "app/options.h"
#include "app/scene_assembly.h"
#include "app/state_report.h"
#include "engine/core/context.h"
#include "engine/core/log.h"
#include "engine/prefs/sqlite_prefs.h"
#include "game/field/game_play_manager.h"
#include "game/state/data_manager.h"
#include "ui/language_id.h"
#include "ui/localization.h"
#include "ui/localization_config.h"

namespace pellmire {

namespace {

// Until the window lands, a plain start runs a short headless session.
constexpr double kDefaultSessionSeconds = 10;

bool WriteReport(const std::string& path, const nlohmann::json& report) {
  const std::string text = report.dump(2) + "\n";
  if (path == "-") {
    std::fwrite(text.data(), 1, text.size(), stdout);
    return true;
  }
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << text;
  return static_cast<bool>(out);
}

}  // namespace

int RunApp(int argc, char** argv) {
  AppOptions options;
  if (const auto exitCode = ParseOptions(argc, argv, options)) return *exitCode;
  engine::InitLogging(options.debug);

  engine::Context ctx(options.seed);
  auto opened = engine::SqlitePrefs::Open(options.dataDir);
  if (!opened.prefs) {
    std::fprintf(stderr, "pellmire: %s\n", opened.error.c_str());
    std::fprintf(stderr, "pellmire: choose a folder the game may write with --data-dir DIR\n");
    return 2;
  }
  const std::string savePath = opened.prefs->Path().string();
  ctx.SetPrefs(std::move(opened.prefs));
  if (!options.language.empty()) {
    LocalizationConfig::Of(ctx).commandLineLanguage = LanguageFromName(options.language);
  }

  ctx.RegisterScene(kGameSceneName, AssembleGameScene);
  ctx.LoadScene(kGameSceneName);

  if (!options.headless) {
    std::fprintf(stderr, "pellmire: no window yet in this build; running a headless session\n");
  }
  const double seconds = options.simSeconds > 0 ? options.simSeconds : kDefaultSessionSeconds;

  HeadlessRunner runner(ctx);
  if (!options.quiet) {
    runner.SetProgress(
        [&ctx] {
          const DataManager& store = DataManager::Instance();
          char line[128];
          std::snprintf(line, sizeof line, "clock %.0f s  level %d  money %s   ", ctx.Time().Now(),
                        store.curLevel, store.moneyCount.ToString().c_str());
          return std::string(line);
        },
        stderr);
  }
  runner.Run(seconds);
  ctx.SendApplicationQuit();

  spdlog::info("ran {:.1f} s of game clock ({} frames, {} physics steps) in {:.2f} s; save {}",
               ctx.Time().Now(), ctx.Time().FrameCount(), ctx.Time().FixedStepCount(),
               runner.WallSeconds(), savePath);

  if (!options.reportPath.empty()) {
    nlohmann::json report;
    report["run"] = {{"gameSeconds", ctx.Time().Now()},
                     {"frames", ctx.Time().FrameCount()},
                     {"fixedSteps", ctx.Time().FixedStepCount()},
                     {"seed", options.seed}};
    if (GamePlayManager::HasInstance()) {
      report["field"] = BuildFieldReport(GamePlayManager::Instance(), ctx);
    }
    if (DataManager::HasInstance()) report["state"] = BuildStateReport(DataManager::Instance());
    if (Localization::HasInstance()) {
      report["language"] = std::string(LanguageName(Localization::Instance().curLanguage));
    }
    if (!WriteReport(options.reportPath, report)) {
      std::fprintf(stderr, "pellmire: cannot write the report to %s\n", options.reportPath.c_str());
      return 3;
    }
  }
  return 0;
}

}  // namespace pellmire
