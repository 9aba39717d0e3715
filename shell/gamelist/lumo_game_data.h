#pragma once

#include <string>

#include "shell/gamelist/e_game_type.h"
#include "ui/language_id.h"

namespace pellmire {

// One of the studio's games: its names, descriptions, store pages and ids.
// Any text may be empty where the game has no such page or value.
struct LumoGameData {
  EGameType gameType = EGameType::None;
  std::string name;
  std::string introduce;
  std::string nameEn;
  std::string introduceEn;
  std::string appleId;
  std::string androidUrl;        // Google Play
  std::string android_TAP_URL;   // TapTap
  std::string android_3839_URL;  // the HYKB store
  std::string android_COOL_URL;  // CoolApk
  std::string iconName;
  std::string imagePath;  // always empty
  std::string packageName;

  // The Chinese texts in the Chinese languages, the English ones otherwise.
  const std::string& GameName(LanguageId language) const;
  const std::string& GameIntroduce(LanguageId language) const;
  // The same in the language the string tables show now.
  const std::string& GameName() const;
  const std::string& GameIntroduce() const;
};

// The three languages whose players read the Chinese texts.
bool IsChineseLanguage(LanguageId language);

}  // namespace pellmire
