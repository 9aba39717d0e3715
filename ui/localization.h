#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "framework/singleton.h"
#include "ui/composite_format.h"
#include "ui/language_files.h"
#include "ui/language_id.h"
#include "ui/language_table.h"

namespace pellmire {

// The string tables service: picks the language at start, loads that
// language's table and answers lookups by key, plain or formatted. The
// player's choice is saved under "systemLanguage".
class Localization : public Singleton<Localization> {
 public:
  // The language whose table is loaded; Unknown until the first load.
  LanguageId curLanguage = LanguageId::Unknown;
  // The table files by name; filled from the game's assets when the service
  // is made, unless the scene or the configuration gives them.
  std::vector<LanguageFile> languages;
  // The loaded table.
  LanguageDic curLanguageDic;

  // Runs once when the service is made: the saved language, or at first
  // start the device language (Chinese, Traditional Chinese, else English),
  // saved at once. --lang wins over both and is saved.
  void InitSystemLanguage();
  // Saves the language's name under "systemLanguage"; loads nothing.
  void UpdateSystemLanguage(LanguageId language);
  // Loads the language's table, unless it is the current language. Without a
  // table for it the language becomes current and the old table stays.
  void SetLanguage(LanguageId language);

  // The text of key; the empty text for an absent key.
  std::string GetString(std::string_view key) const;
  // The text of key (the key itself when absent) with "{0}", "{1}", ...
  // replaced by the arguments' text.
  template <class... Args>
  std::string GetFormatString(std::string_view key, const Args&... args) const {
    const std::string texts[] = {FormatArgText(args)..., std::string()};
    return FormatWith(key, std::span<const std::string>(texts, sizeof...(Args)));
  }

  // The same with the arguments already as texts.
  std::string GetFormatStringList(std::string_view key, std::span<const std::string> args) const {
    return FormatWith(key, args);
  }

  static std::string GetLanguageFileName(LanguageId language);
  static std::string GetLanguageShowName(LanguageId language);

 protected:
  void Awake() override;

 private:
  std::string FormatWith(std::string_view key, std::span<const std::string> args) const;
};

}  // namespace pellmire
