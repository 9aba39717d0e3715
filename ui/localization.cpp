/*
 * Chooses the language at start-up and keeps one parsed string table in memory for lookups. Awake
 * first makes sure the raw table files are there, then InitSystemLanguage settles the language and
 * hands it to SetLanguage, which parses the matching file into curLanguageDic. GetString and
 * FormatWith read just that dictionary, so a switch of language affects later lookups, while texts
 * already handed out stay as they were.
 */
#include "ui/localization.h"

#include "engine/core/log.h"
#include "framework/save_keys.h"
#include "ui/localization_config.h"

namespace pellmire {

void Localization::Awake() {
  SetInstance(this);
  // Tables set beforehand on the service win, then those of the configuration; the disk is
  // searched only when both are empty.
  if (languages.empty()) {
    LocalizationConfig& config = LocalizationConfig::Of(Ctx());
    if (!config.files.empty()) {
      languages = config.files;
    } else {
      const auto dir = FindLanguageDir(config.languageDir);
      languages = LoadLanguageFiles(dir);
      if (languages.empty()) {
        spdlog::warn("no string tables found (set PELLMIRE_ASSET_DIR to the assets folder)");
      } else {
        spdlog::debug("string tables from {}", dir.string());
      }
    }
  }
  InitSystemLanguage();
}

// English is the starting value, so a device language outside the Chinese variants, or a saved
// name that matches neither comparison below, ends in English.
void Localization::InitSystemLanguage() {
  const LocalizationConfig& config = LocalizationConfig::Of(Ctx());
  const std::string saved = SaveKeys::Read<SaveKey::SystemLanguage>(Ctx().Prefs());
  LanguageId language = LanguageId::English;
  if (config.commandLineLanguage) {
    language = *config.commandLineLanguage;
    UpdateSystemLanguage(language);
  } else if (saved.empty()) {
    const LanguageId device = config.deviceLanguage.value_or(DeviceLanguage());
    if (device == LanguageId::Chinese || device == LanguageId::ChineseSimplified) {
      language = LanguageId::Chinese;
    } else if (device == LanguageId::ChineseTraditional) {
      language = LanguageId::ChineseTraditional;
    }
    // Saving the device's choice makes later starts take the saved branch, so a change of device
    // language no longer has an effect.
    UpdateSystemLanguage(language);
  } else if (saved == "Chinese") {
    language = LanguageId::Chinese;
  } else if (saved == "ChineseTraditional") {
    language = LanguageId::ChineseTraditional;
  }
  SetLanguage(language);
}

void Localization::UpdateSystemLanguage(LanguageId language) {
  SaveKeys::Write<SaveKey::SystemLanguage>(Ctx().Prefs(), LanguageName(language));
}

void Localization::SetLanguage(LanguageId language) {
  if (language == curLanguage) return;
  // Set before the search, so a second request for a language without a table returns at once
  // instead of searching again.
  curLanguage = language;
  const std::string fileName = GetLanguageFileName(language);
  for (const LanguageFile& file : languages) {
    // An empty file name means the language has no table of its own; the check keeps it from
    // matching a file whose name is empty.
    if (fileName.empty() || file.name != fileName) continue;
    LanguageTable table = ParseLanguageTable(file.text);
    for (const std::string& key : table.duplicateKeys) {
      spdlog::warn("string table {}: key '{}' occurs again; its first text is kept", file.name,
                   key);
    }
    curLanguageDic = std::move(table.entries);
    return;
  }
  spdlog::debug("no string table for {}; the loaded one stays", LanguageName(language));
}

std::string Localization::GetString(std::string_view key) const {
  const auto found = curLanguageDic.find(key);
  return found == curLanguageDic.end() ? std::string() : found->second;
}

std::string Localization::FormatWith(std::string_view key,
                                     std::span<const std::string> args) const {
  const auto found = curLanguageDic.find(key);
  // An absent key serves as its own format, so it shows up on screen, where GetString would give
  // an empty text.
  const std::string_view format = found == curLanguageDic.end() ? key : found->second;
  bool missing = false;
  std::string text = FormatComposite(format, args, &missing);
  if (missing) spdlog::warn("text '{}' has a placeholder with no argument", key);
  return text;
}

// These names select a table file and differ from the saved ones: Traditional Chinese is
// "ChineseT" here but "ChineseTraditional" in the preferences.
std::string Localization::GetLanguageFileName(LanguageId language) {
  switch (language) {
    case LanguageId::Chinese:
      return "Chinese";
    case LanguageId::English:
      return "English";
    case LanguageId::ChineseTraditional:
      return "ChineseT";
    default:
      return "";
  }
}

std::string Localization::GetLanguageShowName(LanguageId language) {
  switch (language) {
    case LanguageId::Chinese:
      return "简体中文";
    case LanguageId::English:
      return "English";
    case LanguageId::ChineseTraditional:
      return "繁體中文";
    case LanguageId::Japanese:
      return "日本語";
    case LanguageId::Korean:
      return "한국어";
    default:
      return "......";
  }
}

}  // namespace pellmire
