// The texts of a boss's skills as the fight's overlay shows them, in each of
// the game's languages.
#include <gtest/gtest.h>

#include <string>

#include "app/scene_assembly.h"
#include "game/field/game_play_manager.h"
#include "tests/support/test_context.h"
#include "tests/support/writable_state.h"
#include "ui/boss_brick_ui.h"
#include "ui/localization_config.h"

namespace pellmire {
namespace {

// The boss of boss level 13 halves the damage of poison and sniper balls.
std::string HalfDamageText(LanguageId language) {
  testing_support::TestWorld world;
  world.prefs->SetInt("bossLevel", 13);
  LocalizationConfig::Of(world.ctx).commandLineLanguage = language;
  world.ctx.RegisterScene(kGameSceneName, AssembleGameScene);
  world.ctx.LoadScene(kGameSceneName);
  world.Advance(0.2);
  EXPECT_TRUE(MutableField().ShowBossBrick());
  const auto* overlay = world.ctx.FindObjectOfType<BossBrickUI>();
  if (overlay == nullptr) return "no overlay";
  for (const BossSkillData& skill : overlay->bossBrickData.bossSkillList) {
    if (skill.bossSkillType == BossSkillType::HalfDamage) return skill.bossSkillDesc;
  }
  return "no half-damage skill";
}

TEST(BossSkillText, TheKindsOfADamageSkillAreJoinedAsTheLanguageWritesAList) {
  struct Case {
    LanguageId language;
    std::string text;
  };
  const Case cases[] = {
      {LanguageId::English, "Half damage from: Poison Ball, Sniper Ball"},
      {LanguageId::Chinese, "受到以下球的伤害减半：毒液球、狙击球"},
      {LanguageId::ChineseTraditional, "受到以下球的傷害減半：毒液球、狙擊球"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(HalfDamageText(c.language), c.text) << LanguageName(c.language);
  }
}

}  // namespace
}  // namespace pellmire
