// The HYKB anti-addiction service in the assembled game scene: a refused
// player reads the refusal and its button quits the game the ordinary way;
// any other report lets play go on.
#include <gtest/gtest.h>

#include "app/scene_assembly.h"
#include "engine/core/application_quit.h"
#include "engine/core/node.h"
#include "engine/widgets/button.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/text.h"
#include "shell/ads/ad_settings.h"
#include "shell/store/anti_addiction_refusal.h"
#include "shell/store/hykb_sdk.h"
#include "shell/store/store_settings.h"
#include "tests/support/pointer_press.h"
#include "tests/support/test_context.h"
#include "ui/localization_config.h"
#include "ui/message_box_ui.h"
#include "ui/ui_manager.h"

namespace pellmire {
namespace {

// A result reported by the service, and whether it counts as a refusal.
struct ReportCase {
  const char* result;
  bool refused;
};

class StoreRefusalTest : public ::testing::TestWithParam<ReportCase> {};

// Loads the game scene directly, without the start-up scene, with the scripted result already set.
TEST_P(StoreRefusalTest, OnlyARefusalShowsTheBoxAndItsButtonQuits) {
  testing_support::TestWorld world;
  LocalizationConfig::Of(world.ctx).commandLineLanguage = LanguageId::English;
  AdSettings::Of(world.ctx).build.HYKB = true;
  StoreSettings::Of(world.ctx).hykbResult = GetParam().result;
  world.ctx.RegisterScene(kGameSceneName, AssembleGameScene);
  world.ctx.LoadScene(kGameSceneName);
  world.Advance(0.6);

  MessageBoxUI& box = *UIManager::Instance().messageBoxUI;
  EXPECT_EQ(box.IsShow(), GetParam().refused);
  // No quit may be asked before the press, so the one found at the end comes from the button.
  EXPECT_FALSE(engine::QuitRequested(world.ctx));
  if (!GetParam().refused) {
    // The user id is filled in for "ok" alone; 1001 and 2004 leave it empty although play goes on.
    EXPECT_EQ(HykbSDK::Instance().kbUserId.empty(), std::string(GetParam().result) != "ok");
    return;
  }
  EXPECT_EQ(box.contentText->text, kRefusalText);
  EXPECT_EQ(box.okText->text, kRefusalButton);
  // The refusal offers no way to dismiss it other than its one button.
  EXPECT_FALSE(box.cancelButton->GetNode().ActiveSelf());
  testing_support::PressAt(world, box.okButton->GetRect().ScreenRect().Center());
  EXPECT_TRUE(engine::QuitRequested(world.ctx));
}

// 2003 and 2005 are refusals. 2004 lies between them and is not, so the codes are matched singly
// and not as a range.
INSTANTIATE_TEST_SUITE_P(Reports, StoreRefusalTest,
                         ::testing::Values(ReportCase{"2003", true}, ReportCase{"2005", true},
                                           ReportCase{"1001", false}, ReportCase{"2004", false},
                                           ReportCase{"ok", false}),
                         [](const auto& info) {
                           // Gives each case a readable name: 2003 becomes Code2003, while ok
                           // stays as it is.
                           const std::string result = info.param.result;
                           return result == "ok" ? result : "Code" + result;
                         });

}  // namespace
}  // namespace pellmire
