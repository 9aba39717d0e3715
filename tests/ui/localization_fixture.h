#pragma once

#include <gtest/gtest.h>

#include "framework/save_keys.h"
#include "tests/support/test_context.h"
#include "ui/localization.h"
#include "ui/localization_config.h"

namespace pellmire::testing_ui {

// A world with three small string tables and a device language chosen by the
// test; Localization is made by Start().
class LocalizationTest : public ::testing::Test {
 protected:
  LocalizationTest() {
    config().files = {
        {"Chinese", "hello=你好\ngreet=你好，{0}！\n"},
        {"English", "hello=Hello\ngreet=Hello, {0}!\nscore={0} of {1}\n"},
        {"ChineseT", "hello=哈囉\ngreet=哈囉，{0}！\n"},
    };
    config().deviceLanguage = LanguageId::English;
  }

  LocalizationConfig& config() { return LocalizationConfig::Of(world.ctx); }
  Localization& Start() { return Localization::Instance(); }
  std::string Saved() const {
    return world.prefs->GetString(SaveKeys::Name(SaveKey::SystemLanguage), "<absent>");
  }

  testing_support::TestWorld world;
};

}  // namespace pellmire::testing_ui
