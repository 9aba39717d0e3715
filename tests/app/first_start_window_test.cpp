/*
 * Plays a first start through the window's run loop, from the startup scene to the game scene,
 * with the consent dialog answered by pointer events. Callbacks timed on the context look at the
 * dialog and press its button while Run is in progress, and what they recorded is checked after it
 * returns.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "app/scene_assembly.h"
#include "app/window_runner.h"
#include "engine/core/node.h"
#include "engine/graphics/frame_limiter.h"
#include "engine/graphics/pointer_input.h"
#include "engine/widgets/button.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/widget_system.h"
#include "shell/privacy/sdk_manager.h"
#include "shell/startup/shell_keys.h"
#include "shell/startup/shell_settings.h"
#include "shell/startup/startup_scene.h"
#include "tests/support/test_context.h"
#include "ui/privacy_ui.h"

namespace pellmire {
namespace {

// A new player's first start in a hidden window on SDL's offscreen driver:
// the logo, the consent dialog over it, a finger on "同意", the game.
TEST(FirstStartWindow, TheLogoThenTheConsentDialogThenTheGame) {
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  testing_support::TestWorld world;
  {
    // The runner is built on the world's context, so a block of its own ends it before the world
    // and before the driver variable is unset.
    WindowRunner runner(world.ctx);
    WindowRunOptions options;
    options.hidden = true;
    options.allowGpu = false;
    std::string error;
    ASSERT_TRUE(runner.Open(options, &error)) << error;
    ShellSettings& settings = ShellSettings::Of(world.ctx);
    settings.mainScene = kGameSceneName;
    // With the logo set to 0.5 s, the dialog is due before the look at 1 s.
    settings.logoDurTime = 0.5;
    world.ctx.RegisterScene(kGameSceneName, AssembleGameScene);
    world.ctx.RegisterScene(std::string(kStartupSceneName), AssembleStartupScene);
    world.ctx.LoadScene(kStartupSceneName);

    // What stands on the screen at 1 s, and a finger on the agree button.
    bool dialogAtOne = false;
    std::string sceneAtOne;
    world.ctx.Invoke(nullptr, 1.0, [&] {
      PrivacyUI* dialog = world.ctx.FindObjectOfType<PrivacyUI>();
      dialogAtOne = dialog != nullptr && dialog->IsShow();
      sceneAtOne = world.ctx.CurrentScene().Name();
      // Without a dialog the run goes on, and dialogAtOne reports the failure afterwards.
      if (dialog == nullptr) return;
      engine::WidgetSystem::Of(world.ctx).UpdateLayout();
      const engine::Vec2 at = dialog->okButton->GetRect().ScreenRect().Center();
      auto& pointer = world.ctx.GetService<engine::PointerInput>();
      pointer.Push({engine::PointerEvent::Phase::Down, at});
      // The release follows 0.1 s after the press, as a finger's would. The point is captured by
      // value because the outer callback has returned by then.
      world.ctx.Invoke(nullptr, 0.1, [&pointer, at] {
        pointer.Push({engine::PointerEvent::Phase::Up, at});
      });
    });
    // The finger lifts at 1.1 s, which leaves 0.5 s for the game scene to come up.
    EXPECT_FALSE(runner.Run(1.6));
    EXPECT_TRUE(dialogAtOne);
    EXPECT_EQ(sceneAtOne, kStartupSceneName) << "the game waits for the answer";
    EXPECT_EQ(world.ctx.CurrentScene().Name(), kGameSceneName);
    EXPECT_EQ(SDKManager::Instance().State(), ConsentState::Agreed);
    EXPECT_EQ(world.prefs->GetInt(shell_keys::kShowPrivacy), 1);
    EXPECT_EQ(world.ctx.GetService<engine::TargetFrameRate>().framesPerSecond, 30);
  }
  unsetenv("SDL_VIDEODRIVER");
}

}  // namespace
}  // namespace pellmire
