#include "app/app.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <memory>
#include <nlohmann/json.hpp>

#include "app/field_report.h"
#include "app/headless_runner.h"
#include "app/options.h"
#include "app/scene_assembly.h"
#include "app/screenshot.h"
#include "app/state_report.h"
#include "app/window_runner.h"
#include "engine/audio/audio_service.h"
#include "engine/audio/sdl/sdl_audio_device.h"
#include "engine/core/context.h"
#include "engine/core/log.h"
#include "engine/graphics/screen.h"
#include "engine/graphics/sdl/window.h"
#include "engine/prefs/sqlite_prefs.h"
#include "game/field/game_play_manager.h"
#include "game/state/data_manager.h"
#include "ui/language_id.h"
#include "ui/localization.h"
#include "ui/localization_config.h"

namespace pellmire {

namespace {

// A headless run without --sim-seconds plays this long.
constexpr double kDefaultSessionSeconds = 10;

bool EnvironmentSet(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr && *value != '\0';
}

// On a Linux desktop a display is named by DISPLAY or WAYLAND_DISPLAY; with
// neither (and no video driver asked for by name) there is none to probe, and
// probing would only make the system libraries print errors of their own.
engine::DisplayStatus ProbeDesktopDisplay() {
#if defined(__linux__) && !defined(__ANDROID__)
  if (!EnvironmentSet("DISPLAY") && !EnvironmentSet("WAYLAND_DISPLAY") &&
      !EnvironmentSet("SDL_VIDEODRIVER")) {
    return {false, "no display (neither DISPLAY nor WAYLAND_DISPLAY is set)"};
  }
#endif
  return engine::ProbeDisplay();
}

// The window, or nothing (with the one line that says why) when there is no
// display to open it on.
std::unique_ptr<WindowRunner> OpenWindow(engine::Context& ctx, const AppOptions& options) {
  const engine::DisplayStatus display = ProbeDesktopDisplay();
  if (!display.available) {
    std::fprintf(stderr, "pellmire: %s; running headless instead\n", display.reason.c_str());
    return nullptr;
  }
  auto runner = std::make_unique<WindowRunner>(ctx);
  WindowRunOptions windowOptions;
  windowOptions.size = options.window;
  std::string error;
  if (!runner->Open(windowOptions, &error)) {
    std::fprintf(stderr, "pellmire: %s; running headless instead\n", error.c_str());
    return nullptr;
  }
  return runner;
}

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

  // The window (and with it the screen's size) and the speakers come before
  // the scene, whose camera fits the screen and whose sounds open channels.
  std::unique_ptr<WindowRunner> window;
  if (!options.headless) window = OpenWindow(ctx, options);
  if (window) {
    ctx.GetService<engine::AudioService>().UseDevice(engine::OpenAudioDevice(ctx.Time()));
  } else {
    ctx.GetService<engine::Screen>().SetSize(options.window);
  }

  ctx.RegisterScene(kGameSceneName, AssembleGameScene);
  ctx.LoadScene(kGameSceneName);

  double wallSeconds = 0;
  if (window) {
    const auto start = std::chrono::steady_clock::now();
    window->Run(options.simSeconds);
    wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  } else {
    const double seconds = options.simSeconds > 0 ? options.simSeconds : kDefaultSessionSeconds;
    HeadlessRunner runner(ctx);
    if (!options.quiet) {
      runner.SetProgress(
          [&ctx] {
            const DataManager& store = DataManager::Instance();
            char line[128];
            std::snprintf(line, sizeof line, "clock %.0f s  level %d  money %s   ",
                          ctx.Time().Now(), store.curLevel, store.moneyCount.ToString().c_str());
            return std::string(line);
          },
          stderr);
    }
    runner.Run(seconds);
    ctx.SendApplicationQuit();
    wallSeconds = runner.WallSeconds();
  }

  spdlog::info("ran {:.1f} s of game clock ({} frames, {} physics steps) in {:.2f} s; save {}",
               ctx.Time().Now(), ctx.Time().FrameCount(), ctx.Time().FixedStepCount(), wallSeconds,
               savePath);

  int exitCode = 0;
  if (!options.screenshotPath.empty()) {
    std::string error;
    if (!WriteScreenshot(ctx, options.window, options.screenshotPath, &error)) {
      std::fprintf(stderr, "pellmire: cannot write the screenshot %s: %s\n",
                   options.screenshotPath.c_str(), error.c_str());
      exitCode = 4;
    }
  }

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
  return exitCode;
}

}  // namespace pellmire
