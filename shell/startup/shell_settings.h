#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/context.h"
#include "engine/core/frame_system.h"
#include "shell/gamelist/e_game_type.h"
#include "shell/startup/e_channel_type.h"

namespace pellmire {

// The web addresses of the shell's links. All belong to the build; an empty
// one opens nothing.
struct ShellLinks {
  std::string privacyChinese;  // the privacy policy, Chinese version
  std::string privacyInternational;
  std::string userAgreement;
  std::string qqGroup;  // the join link of the studio's chat group
  std::string bilibili;
  std::string xiaohongshu;
  std::string developerHykb;  // the studio's developer pages
  std::string developerGooglePlay;
  std::string developerTapTap;
};

// How the start-up scene leads into the game.
enum class StartupLead { Logo, Splash, Launcher };

// How the consent dialog is answered: a window asks the player; a headless
// run agrees for that run only (nothing saved), unless asked to ask.
enum class ConsentMode { Ask, AgreeForRun };

// The build's shell settings (the build file's "shell" section).
struct ShellBuild {
  // The channel the build sets, kept where no app class reports one.
  EChannelType channel = EChannelType::None;
  std::string identifier = "com.lumogame.pellmire";
  std::string showVersion = "1.0.0";
  int curVersion = 1;
  EGameType gameType = EGameType::Pellmire;
  bool isDebug = false;
  std::vector<EGameType> adGameList;
  StartupLead lead = StartupLead::Logo;
  double logoDurTime = 2;
  double splashSeconds = 3;
  ShellLinks links;
  // The start of the store-artwork screenshots' names.
  std::string screenshotPrefix = "Pellmire_";
};

// What the program tells the app shell before the start-up scene is made:
// the build's shell settings and the facts of this launch. Set by the app,
// by the fixture in tests.
class ShellSettings : public engine::Service, public ShellBuild {
 public:
  explicit ShellSettings(engine::Context& /*ctx*/) {}
  static ShellSettings& Of(engine::Context& ctx) { return ctx.GetService<ShellSettings>(); }

  // The scene the start-up scene leads into.
  std::string mainScene = "Game";
  // A refusal on a phone ends the app through this; empty: the engine's
  // quit request (the runner ends at the next frame and quits as usual).
  std::function<void()> quitApplication;

  ConsentMode consent = ConsentMode::Ask;
  // Headless: the logo and splash take no time, the scene hands over at once.
  bool fastStart = false;
};

}  // namespace pellmire
