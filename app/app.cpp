#include "app/app.h"

#include <fmt/format.h>
#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <memory>
#include <nlohmann/json.hpp>

#include "app/auto_player.h"
#include "app/balance_curve.h"
#include "app/build_config.h"
#include "app/contact_sheet.h"
#include "app/curve_plot.h"
#include "app/exit_code.h"
#include "app/gift_code_build_settings.h"
#include "app/headless_runner.h"
#include "app/idle_run_hint.h"
#include "app/offscreen_shot.h"
#include "app/options.h"
#include "app/output_file.h"
#include "app/report/achievements_report.h"
#include "app/report/ads_report.h"
#include "app/report/boss_report.h"
#include "app/report/field_report.h"
#include "app/report/gift_codes_report.h"
#include "app/report/offers_report.h"
#include "app/report/offline_report.h"
#include "app/report/power_ups_report.h"
#include "app/report/settings_report.h"
#include "app/report/shell_report.h"
#include "app/report/state_report.h"
#include "app/report/store_report.h"
#include "app/report_hook.h"
#include "app/save/save_export.h"
#include "app/save/save_lock.h"
#include "app/save/save_restore.h"
#include "app/scene_assembly.h"
#include "app/screen_shot_key.h"
#include "app/script_player.h"
#include "app/stop_signals.h"
#include "app/window_runner.h"
#include "engine/audio/audio_service.h"
#include "engine/audio/sdl/sdl_audio_device.h"
#include "engine/core/context.h"
#include "engine/core/log.h"
#include "engine/device/outside_actions.h"
#include "engine/device/screen_awake.h"
#include "engine/graphics/draw_schedule.h"
#include "engine/graphics/screen.h"
#include "engine/graphics/sdl/window.h"
#include "engine/prefs/save_backups.h"
#include "engine/prefs/sqlite_prefs.h"
#include "framework/save_keys.h"
#include "game/field/game_play_manager.h"
#include "game/ops/save_ops.h"
#include "game/progression/achievement_manager.h"
#include "game/state/data_manager.h"
#include "game/state/game_types.h"
#include "shell/ads/ad_settings.h"
#include "shell/ads/sdk_manager_v2.h"
#include "shell/ads/top_on_stand_in.h"
#include "shell/giftcode/gift_code_config.h"
#include "shell/giftcode/gift_code_manager.h"
#include "shell/startup/main.h"
#include "shell/startup/shell_settings.h"
#include "shell/startup/startup_scene.h"
#include "shell/store/store_settings.h"
#include "ui/ad_reward_panel.h"
#include "ui/game_icons.h"
#include "ui/language_id.h"
#include "ui/localization.h"
#include "ui/localization_config.h"
#include "ui/offline_panel.h"

namespace pellmire {

namespace {

// A headless run without --sim-seconds plays this long.
constexpr double kDefaultSessionSeconds = 10;

[[maybe_unused]] bool EnvironmentSet(const char* name) {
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

bool WriteReportFile(const std::string& path, const std::filesystem::path& dataDir,
                     const nlohmann::json& report, std::string& error) {
  const std::string text = report.dump(2) + "\n";
  if (path == "-") {
    // A full or closed output must not pass for a report written.
    const bool written = std::fwrite(text.data(), 1, text.size(), stdout) == text.size();
    if (std::fflush(stdout) == 0 && written && std::ferror(stdout) == 0) return true;
    error = std::strerror(errno);
    return false;
  }
  OutputFilePtr out = OpenOutputFile(path, dataDir, error);
  if (out == nullptr) return false;
  if (std::fwrite(text.data(), 1, text.size(), out.get()) != text.size()) {
    error = std::strerror(errno);
    return false;
  }
  return CloseOutputFile(std::move(out), error);
}

// Opens the save in the data folder and makes it the context's store, which
// keeps it; null (with what to do about it on standard error) when the folder
// cannot hold it.
engine::SqlitePrefs* OpenSave(engine::Context& ctx, const AppOptions& options) {
  auto opened = engine::SqlitePrefs::Open(options.dataDir, ctx.Clock());
  if (!opened.prefs) {
    std::fprintf(stderr, "pellmire: %s\n", opened.error.c_str());
    std::fprintf(stderr, "pellmire: choose a folder the game may write with --data-dir DIR\n");
    return nullptr;
  }
  engine::SqlitePrefs* save = opened.prefs.get();
  ctx.SetPrefs(std::move(opened.prefs));
  return save;
}

// At quit every value must be in the file; false, with the line that names
// the save, when the disk still refuses some.
bool FinishSave(engine::SqlitePrefs& save) {
  if (save.FinishWrites()) return true;
  std::fprintf(stderr,
               "pellmire: the progress of this run is not saved: %zu values could not be "
               "written to the save file %s: %s\n",
               save.UnsavedCount(), save.Path().c_str(), save.WriteError().c_str());
  return false;
}

// The window (and with it the screen's size) and the speakers come before
// the scene, whose camera fits the screen and whose sounds open channels.
// Without a window the screen is the size a screenshot would have.
std::unique_ptr<WindowRunner> OpenScreen(engine::Context& ctx, const AppOptions& options) {
  std::unique_ptr<WindowRunner> window;
  if (!options.headless) window = OpenWindow(ctx, options);
  if (window) {
    ctx.GetService<engine::AudioService>().UseDevice(engine::OpenAudioDevice(ctx.Time()));
  } else {
    ctx.GetService<engine::Screen>().SetSize(options.window);
  }
  return window;
}

// Who plays besides the person at the screen: the simple player and the
// script, when asked for.
struct Players {
  AutoPlayer* autoPlayer = nullptr;
  ScriptPlayer* scriptPlayer = nullptr;
  BalanceCurve* curve = nullptr;  // --curve or --plot
};

// How this run answers the consent dialog: as asked, else a window asks the
// player and a headless run agrees for itself.
ConsentMode ConsentFor(const AppOptions& options, bool window) {
  if (options.consent == "ask") return ConsentMode::Ask;
  if (options.consent == "agree") return ConsentMode::AgreeForRun;
  return window ? ConsentMode::Ask : ConsentMode::AgreeForRun;
}

// The start-up scene, which leads into the game scene; the simple player
// joins the game scene as it is made, the script (which may answer the
// consent dialog) is there from the start. Headless, the start-up scene
// starts at once and takes no frame.
void StartGame(engine::Context& ctx, const AppOptions& options, bool window, Players& players) {
  ShellSettings& shell = ShellSettings::Of(ctx);
  shell.mainScene = kGameSceneName;
  shell.fastStart = !window;
  shell.consent = ConsentFor(options, window);
  engine::OutsideActions::Of(ctx).SetMode(window ? engine::OutsideActions::Mode::Desktop
                                                 : engine::OutsideActions::Mode::Record);
  engine::ScreenAwake::Of(ctx).UseDisplay(window);
  ctx.RegisterScene(kGameSceneName, [&options, &players](engine::Scene& scene) {
    AssembleGameScene(scene);
    if (options.autoplay) {
      players.autoPlayer = &scene.CreateNode("AutoPlayer").AddComponent<AutoPlayer>();
    }
  });
  ctx.RegisterScene(std::string(kStartupSceneName), AssembleStartupScene);
  ctx.LoadScene(kStartupSceneName);
  if (!options.scriptPath.empty()) {
    engine::Node& node = ctx.CurrentScene().CreateNode("ScriptPlayer");
    ctx.DontDestroyOnLoad(node);
    players.scriptPlayer = &node.AddComponent<ScriptPlayer>();
    players.scriptPlayer->lines = options.script;
  }
  // The curve counts game minutes from the first frame, so it is made with
  // the start-up scene and kept across the load into the game.
  if (!options.curvePath.empty() || !options.plotPath.empty()) {
    engine::Node& node = ctx.CurrentScene().CreateNode("BalanceCurve");
    ctx.DontDestroyOnLoad(node);
    players.curve = &node.AddComponent<BalanceCurve>();
  }
  if (window) {
    // The S key writes store artwork under the data folder.
    engine::Node& node = ctx.CurrentScene().CreateNode("ScreenShot");
    ScreenShot& shots = node.AddComponent<ScreenShot>();
    shots.prefix = shell.screenshotPrefix;
    shots.channelType = shell.channel;
    shots.folder = options.dataDir / "screenshots";
  } else {
    ctx.StartScene();
  }
}

// The CSV is opened before the first frame, so that a file that cannot be
// written stops the run before it plays; false with a message.
bool OpenCurve(const AppOptions& options, const Players& players) {
  std::string error;
  if (players.curve == nullptr || options.curvePath.empty()) return true;
  OutputFilePtr csv = OpenOutputFile(options.curvePath, options.dataDir, error);
  if (csv != nullptr && players.curve->OpenCsv(std::move(csv), &error)) return true;
  std::fprintf(stderr, "pellmire: cannot write the curve %s: %s\n", options.curvePath.c_str(),
               error.c_str());
  return false;
}

// After the run: the curve's last rows are in its file, and the picture of
// it is drawn; false with a message when either could not be written.
bool FinishCurve(const AppOptions& options, const Players& players) {
  if (players.curve == nullptr) return true;
  bool written = true;
  if (!players.curve->CsvWritten()) {
    std::fprintf(stderr, "pellmire: the curve %s could not be written to the end\n",
                 options.curvePath.c_str());
    written = false;
  }
  if (options.plotPath.empty()) return written;
  const std::vector<CurveRow>& rows = players.curve->Rows();
  const std::string title =
      fmt::format("Pellmire{}, seed {}: {} minutes of game clock",
                  options.autoplay ? " autoplay" : "", options.seed, rows.size());
  std::string error;
  if (WriteCurvePlot(rows, title, options.plotPath, options.dataDir, &error)) return written;
  std::fprintf(stderr, "pellmire: cannot write the plot %s: %s\n", options.plotPath.c_str(),
               error.c_str());
  return false;
}

// A headless run plays --sim-seconds, else one second past the script's last
// line, else kDefaultSessionSeconds.
double HeadlessSeconds(const AppOptions& options) {
  if (options.simSeconds) return *options.simSeconds;
  if (!options.script.empty()) return options.script.back().at + 1;
  return kDefaultSessionSeconds;
}

void LogStopSignal(const engine::Context& ctx) {
  if (!StopSignals::Requested()) return;
  spdlog::info("stopped by signal {} at {:.1f} s of game clock", StopSignals::Signal(),
               ctx.Time().Now());
}

// Plays until the window closes or the game clock has run its seconds, then
// sends the app's quit; the wall seconds it took.
double Play(engine::Context& ctx, const AppOptions& options, WindowRunner* window) {
  // --sim-seconds 0 asks for no frame at all.
  if (options.simSeconds && *options.simSeconds == 0) return 0;
  if (window != nullptr) {
    const auto start = std::chrono::steady_clock::now();
    window->SetStopAsked(&StopSignals::Requested);
    window->Run(options.simSeconds.value_or(0));
    LogStopSignal(ctx);
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  }
  const double seconds = HeadlessSeconds(options);
  HeadlessRunner runner(ctx);
  if (!options.quiet) {
    runner.SetProgress(
        [&ctx] {
          const DataManager& store = DataManager::Instance();
          char line[128];
          std::snprintf(line, sizeof line, "clock %.0f s  level %d  money %s  balls %d   ",
                        ctx.Time().Now(), store.curLevel, store.Money().ToString().c_str(),
                        store.totalBallCount);
          return std::string(line);
        },
        stderr);
  }
  // Ctrl-C or SIGTERM ends the run as a quit does: saved, summed up, reported.
  runner.SetStopAsked(&StopSignals::Requested);
  runner.Run(seconds);
  LogStopSignal(ctx);
  ctx.SendApplicationQuit();
  return runner.WallSeconds();
}

// One JSON object: the run, then an object per subsystem that exists.
nlohmann::json BuildReport(engine::Context& ctx, const AppOptions& options,
                           const Players& players) {
  // A run too short for its first frame never started the scene; the report
  // still shows the save it was given, not the defaults. Loading only reads.
  ops::LoadSaveIfNotLoaded();
  nlohmann::json report;
  report["run"] = {{"gameSeconds", ctx.Time().Now()},
                   {"frames", ctx.Time().FrameCount()},
                   {"fixedSteps", ctx.Time().FixedStepCount()},
                   {"seed", options.seed}};
  if (GamePlayManager::HasInstance()) {
    report["field"] = BuildFieldReport(GamePlayManager::Instance(), ctx);
    report["powerUps"] = BuildPowerUpsReport(GamePlayManager::Instance());
    report["boss"] = BuildBossReport(GamePlayManager::Instance());
  }
  if (DataManager::HasInstance()) report["state"] = BuildStateReport(DataManager::Instance());
  if (players.autoPlayer != nullptr) report["autoplay"] = players.autoPlayer->Report();
  if (players.scriptPlayer != nullptr) report["script"] = players.scriptPlayer->Report();
  if (SDKManagerV2::HasInstance()) {
    report["ads"] =
        BuildAdsReport(SDKManagerV2::Instance(),
                       TopOnStandIn::HasInstance() ? &TopOnStandIn::Instance() : nullptr);
  }
  if (const AdRewardPanel* offers = ctx.FindObjectOfType<AdRewardPanel>(); offers != nullptr) {
    report["offers"] = BuildOffersReport(offers->counts);
  }
  if (AchievementManager::HasInstance()) {
    AchievementManager& achievements = AchievementManager::Instance();
    // As the store above: the records of a run that never started, read only.
    if (achievements.achievementDatas.empty() && DataManager::HasInstance()) achievements.Init();
    report["achievements"] = BuildAchievementsReport(achievements);
  }
  if (Main::HasInstance()) report["shell"] = BuildShellReport(ctx, Main::Instance());
  report["outside"] = BuildOutsideReport(engine::OutsideActions::Of(ctx));
  report["offline"] = BuildOfflineReport(ctx.FindObjectOfType<OfflinePanel>());
  report["settings"] = BuildSettingsReport();
  report["guide"] = BuildGuideReport();
  report["store"] = BuildStoreReport(ctx);
  report["giftCodes"] = BuildGiftCodesReport(ctx.FindObjectOfType<GiftCodeManager>());
  if (Localization::HasInstance()) {
    report["language"] = std::string(LanguageName(Localization::Instance().curLanguage));
  }
  return report;
}

// The build settings of --config FILE, else of assets/config/build.json (a
// build without that file uses none of the SDKs); false with a message when
// the file is missing or wrong.
bool LoadBuildSettings(engine::Context& ctx, const AppOptions& options) {
  const std::filesystem::path file =
      options.configPath.empty() ? FindBuildConfig() : options.configPath;
  AdSettings& settings = AdSettings::Of(ctx);
  settings.script = options.adScript;
  settings.debugLog = options.debug;
  ShellSettings::Of(ctx).isDebug = options.debug;
  GiftCodeSettings& giftCodes = GiftCodeConfig::Of(ctx).settings;
  ApplyGiftCodeEnvironment(giftCodes);
  GiftCodeConfig::Of(ctx).storageDir = options.dataDir;
  StoreSettings& store = StoreSettings::Of(ctx);
  store.hykbResult = options.hykbResult;
  if (file.empty()) {
    store.ApplyEnvironment();
    return true;
  }
  BuildConfig config;
  std::string error;
  if (!LoadBuildConfig(file, config, error)) {
    std::fprintf(stderr, "pellmire: %s\n", error.c_str());
    return false;
  }
  settings.build = config.sdk;
  settings.sdkData = std::move(config.sdkData);
  giftCodes = std::move(config.giftCode);
  ApplyGiftCodeEnvironment(giftCodes);
  store.checkUpdateUrl = config.store.checkUpdateUrl;
  store.hykbSignSecret = config.store.hykbSignSecret;
  store.hykbSignDecoration = config.store.hykbSignDecoration;
  store.http.caFile = config.store.caFile;
  store.ApplyEnvironment();
  static_cast<ShellBuild&>(ShellSettings::Of(ctx)) = config.shell;
  ShellSettings::Of(ctx).isDebug = config.shell.isDebug || options.debug;
  return true;
}

bool SaveReport(engine::Context& ctx, const AppOptions& options, const Players& players,
                const std::string& path) {
  std::string error;
  if (WriteReportFile(path, options.dataDir, BuildReport(ctx, options, players), error)) {
    return true;
  }
  std::fprintf(stderr, "pellmire: cannot write the report to %s: %s\n",
               path == "-" ? "standard output" : path.c_str(), error.c_str());
  return false;
}

// Checks what --restore-backup and --import-save name before the save is
// touched; the exit code when either cannot be used.
std::optional<ExitCode> CheckSaveSources(const AppOptions& options,
                                         std::optional<SaveValues>& imported,
                                         std::optional<std::filesystem::path>& backupToRestore) {
  std::string error;
  if (!options.restoreBackup.empty()) {
    backupToRestore = ChooseBackup(options.dataDir, options.restoreBackup, error);
    if (!backupToRestore) {
      std::fprintf(stderr, "pellmire: %s\n", error.c_str());
      return ExitCode::SaveNotLoaded;
    }
  }
  // A line to import is checked whole before the save is touched.
  if (!options.importSavePath.empty()) {
    imported = ReadExportedSave(options.importSavePath, error);
    if (!imported) {
      std::fprintf(stderr, "pellmire: %s\n", error.c_str());
      return ExitCode::SaveNotLoaded;
    }
  }
  return std::nullopt;
}

// Puts the chosen backup or the imported line in place of the save.
std::optional<ExitCode> ReplaceSave(engine::SqlitePrefs& save, const AppOptions& options,
                                    const std::optional<SaveValues>& imported,
                                    const std::optional<std::filesystem::path>& backupToRestore) {
  std::string error;
  if (backupToRestore && !RestoreBackup(save, *backupToRestore, error)) {
    std::fprintf(stderr, "pellmire: %s\n", error.c_str());
    return ExitCode::SaveNotLoaded;
  }
  if (imported) {
    if (!save.ReplaceAll(*imported, error)) {
      std::fprintf(stderr, "pellmire: cannot write the imported save into %s: %s\n",
                   save.Path().c_str(), error.c_str());
      return ExitCode::SaveNotLoaded;
    }
    spdlog::info("the save file {} was loaded from {}", save.Path().string(),
                 options.importSavePath);
  }
  return std::nullopt;
}

ExitCode ExportSaveTo(const SaveValues& values, const AppOptions& options) {
  std::string error;
  if (ExportSave(values, options.exportSavePath, options.dataDir, error)) return ExitCode::Ok;
  std::fprintf(stderr, "pellmire: %s\n", error.c_str());
  return ExitCode::ExportNotWritten;
}

// An export of the save as it is only reads it: the folder may be read-only.
bool ExportsOnly(const AppOptions& options) {
  return !options.exportSavePath.empty() && options.restoreBackup.empty();
}

ExitCode ExportSaveAsItIs(const AppOptions& options) {
  std::string error;
  const std::optional<SaveValues> values = ReadSaveToExport(options.dataDir, error);
  if (values) return ExportSaveTo(*values, options);
  std::fprintf(stderr, "pellmire: %s\n", error.c_str());
  return ExitCode::ExportNotWritten;
}

// The outputs written at the end of the run (the report, the screenshot, the
// plot) are checked before its first frame, as the curve is, so that a long
// run does not end in "cannot write"; the exit of the first that cannot be.
std::optional<ExitCode> CheckEndOutputs(const AppOptions& options) {
  struct Output {
    const char* what;
    const std::string& path;
    ExitCode exit;
  };
  const Output outputs[] = {
      {"the report to", options.reportPath, ExitCode::ReportNotWritten},
      {"the screenshot", options.screenshotPath, ExitCode::ScreenshotNotWritten},
      {"the plot", options.plotPath, ExitCode::CurveNotWritten},
  };
  for (const Output& output : outputs) {
    if (output.path.empty() || output.path == "-") continue;
    std::string error;
    if (CanWriteOutputFile(output.path, options.dataDir, error)) continue;
    std::fprintf(stderr, "pellmire: cannot write %s %s: %s\n", output.what, output.path.c_str(),
                 error.c_str());
    return output.exit;
  }
  return std::nullopt;
}

// A headless run draws only the screenshots it is asked for.
bool DrawsAhead(const AppOptions& options) {
  return !options.screenshotPath.empty() ||
         std::any_of(options.script.begin(), options.script.end(),
                     [](const ScriptLine& line) { return line.verb == ScriptVerb::Screenshot; });
}

bool SaveScreenshot(engine::Context& ctx, const AppOptions& options, const std::string& path) {
  std::string error;
  if (WriteScreenshot(ctx, options.window, path, &error, options.dataDir)) return true;
  std::fprintf(stderr, "pellmire: cannot write the screenshot %s: %s\n", path.c_str(),
               error.c_str());
  return false;
}

// The script's report and screenshot lines write what the run's end would.
void ConnectScriptOutputs(engine::Context& ctx, const AppOptions& options, const Players& players) {
  if (players.scriptPlayer == nullptr) return;
  players.scriptPlayer->writeReport = [&ctx, &options, &players](const std::string& path) {
    return SaveReport(ctx, options, players, path);
  };
  players.scriptPlayer->writeScreenshot = [&ctx, &options](const std::string& path) {
    return SaveScreenshot(ctx, options, path);
  };
}

}  // namespace

int RunApp(int argc, char** argv) {
  // Before anything else: a signal during the start is a quit like a later
  // one, and a file that may not grow is a failed write, not a kill.
  const StopSignals stopSignals;
  IgnoreFileSizeSignal();
  AppOptions options;
  if (const auto parseExit = ParseOptions(argc, argv, options)) return *parseExit;
  engine::InitLogging(options.debug);
  if (!options.contactSheetPath.empty()) {
    std::string error;
    if (WriteContactSheet(FindIconDir(), options.contactSheetPath, &error))
      return ToInt(ExitCode::Ok);
    std::fprintf(stderr, "pellmire: cannot write the contact sheet %s: %s\n",
                 options.contactSheetPath.c_str(), error.c_str());
    return ToInt(ExitCode::ContactSheetNotWritten);
  }

  // Held to the end of the run: a second game on the same folder is refused.
  const SaveLockResult lock =
      TakeSaveLock(options.dataDir, ExportsOnly(options) ? SaveUse::ReadOnly : SaveUse::Write);
  if (!lock.lock) {
    std::fprintf(stderr, "pellmire: %s\n", lock.error.c_str());
    return ToInt(ExitCode::SaveFolderUnusable);
  }

  // The folder is this game's alone now, so a backup copy left unfinished
  // there is one a killed game left.
  if (const int removed = engine::SaveBackups(options.dataDir).RemovePartials(); removed > 0) {
    spdlog::info("removed {} files of backups that a stopped game left unfinished", removed);
  }

  engine::Context ctx(options.seed);
  // The build settings come first: a broken one stops before the save is touched.
  if (!LoadBuildSettings(ctx, options)) return ToInt(ExitCode::BuildSettingsUnusable);
  // The save as the command line wants it: restored, imported, or exported.
  std::optional<SaveValues> imported;
  std::optional<std::filesystem::path> backupToRestore;
  if (const auto refused = CheckSaveSources(options, imported, backupToRestore)) {
    return ToInt(*refused);
  }
  if (ExportsOnly(options)) return ToInt(ExportSaveAsItIs(options));
  if (const auto refused = CheckEndOutputs(options)) return ToInt(*refused);
  engine::SqlitePrefs* const save = OpenSave(ctx, options);
  if (save == nullptr) return ToInt(ExitCode::SaveFolderUnusable);
  if (const auto refused = ReplaceSave(*save, options, imported, backupToRestore)) {
    return ToInt(*refused);
  }
  if (!options.exportSavePath.empty()) return ToInt(ExportSaveTo(save->Values(), options));
  if (options.awaySeconds) {
    // The moment of leaving, moved back: the start's check pays the absence.
    const std::int64_t left = ctx.Clock().NowSecondsSinceYear1() - *options.awaySeconds;
    SaveKeys::Write<SaveKey::OfflineStartTime>(*save, std::to_string(left));
  }
  if (!options.language.empty()) {
    LocalizationConfig::Of(ctx).commandLineLanguage = LanguageFromName(options.language);
  }
  const std::unique_ptr<WindowRunner> window = OpenScreen(ctx, options);
  AdSettings::Of(ctx).sponsorScreen = window != nullptr;
  engine::DrawSchedule::Of(ctx).drawsAhead = window != nullptr || DrawsAhead(options);
  Players players;
  StartGame(ctx, options, window != nullptr, players);
  if (!OpenCurve(options, players)) return ToInt(ExitCode::CurveNotWritten);
  ConnectScriptOutputs(ctx, options, players);
  const ExposedReport exposedReport(
      [&ctx, &options, &players] { return BuildReport(ctx, options, players).dump(); });
  const double wallSeconds = Play(ctx, options, window.get());
  if (!options.quiet) {
    spdlog::info("ran {:.1f} s of game clock ({} frames, {} physics steps) in {:.2f} s; save {}",
                 ctx.Time().Now(), ctx.Time().FrameCount(), ctx.Time().FixedStepCount(),
                 wallSeconds, save->Path().string());
  }
  SayWhenNothingHappened(options, window != nullptr, ctx.Time().Now());
  const bool saved = FinishSave(*save);

  // A screenshot that fails still lets the report be written; progress that
  // is not saved outweighs both.
  ExitCode exitCode = ExitCode::Ok;
  // A script's report or screenshot that failed counts as the run's own would.
  const ScriptPlayer* const script = players.scriptPlayer;
  if ((!options.screenshotPath.empty() && !SaveScreenshot(ctx, options, options.screenshotPath)) ||
      (script != nullptr && script->screenshotsNotWritten > 0)) {
    exitCode = ExitCode::ScreenshotNotWritten;
  }
  if (!FinishCurve(options, players)) exitCode = ExitCode::CurveNotWritten;
  if ((!options.reportPath.empty() && !SaveReport(ctx, options, players, options.reportPath)) ||
      (script != nullptr && script->reportsNotWritten > 0)) {
    exitCode = ExitCode::ReportNotWritten;
  }
  if (!saved) exitCode = ExitCode::SaveNotWritten;
  return ToInt(exitCode);
}

}  // namespace pellmire
