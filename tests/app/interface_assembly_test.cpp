/*
 * Loads the assembled game scene and checks that the store can put a two-button question to the
 * player through the interface. The store knows only a hook, showMessageTwoBtn, and the message
 * box that it opens belongs to UIManager. Both are reached as instances once the scene has loaded
 * and run briefly.
 */
#include <gtest/gtest.h>

#include "app/scene_assembly.h"
#include "engine/core/context.h"
#include "engine/widgets/text.h"
#include "game/state/data_manager.h"
#include "tests/support/test_context.h"
#include "ui/localization_config.h"
#include "ui/message_box_ui.h"
#include "ui/ui_manager.h"

namespace app_test {
namespace {

TEST(InterfaceAssembly, TheGameSceneHasTheInterfaceServiceAndTheStoreCanAskItAQuestion) {
  testing_support::TestWorld world;
  // Set before the scene loads, so the texts do not depend on the machine's language.
  pellmire::LocalizationConfig::Of(world.ctx).commandLineLanguage = pellmire::LanguageId::English;
  world.ctx.RegisterScene(pellmire::kGameSceneName, pellmire::AssembleGameScene);
  world.ctx.LoadScene(pellmire::kGameSceneName);
  world.Advance(0.2);
  ASSERT_TRUE(pellmire::UIManager::HasInstance());
  pellmire::UIManager& ui = pellmire::UIManager::Instance();
  ASSERT_NE(ui.messageBoxUI, nullptr);
  EXPECT_FALSE(ui.messageBoxUI->IsShow());

  const auto& ask = pellmire::DataManager::Instance().hooks.showMessageTwoBtn;
  ASSERT_TRUE(ask);
  ask("Enjoying the game?", "Rate now", "Later", nullptr, nullptr);
  EXPECT_TRUE(ui.messageBoxUI->IsShow());
  EXPECT_EQ(ui.messageBoxUI->okText->text, "Rate now");
}

}  // namespace
}  // namespace app_test
