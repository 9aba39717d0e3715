#pragma once

#include <filesystem>
#include <optional>
#include <vector>

#include "engine/core/context.h"
#include "engine/core/frame_system.h"
#include "ui/language_files.h"
#include "ui/language_id.h"

namespace pellmire {

// What the program tells the string tables service before it starts: set by
// the command line in the game, by the fixture in tests.
class LocalizationConfig : public engine::Service {
 public:
  explicit LocalizationConfig(engine::Context& /*ctx*/) {}

  static LocalizationConfig& Of(engine::Context& ctx) {
    return ctx.GetService<LocalizationConfig>();
  }

  // Stands in for the device language; empty: read from the environment.
  std::optional<LanguageId> deviceLanguage;
  // --lang: the language of this run, saved as the player's choice.
  std::optional<LanguageId> commandLineLanguage;
  // The folder of the tables; empty: searched (FindLanguageDir).
  std::filesystem::path languageDir;
  // Tables given as they are; empty: loaded from the folder.
  std::vector<LanguageFile> files;
};

}  // namespace pellmire
