/*
 * Chooses between a game's Chinese and English texts and turns game types into names. The
 * overloads without an argument ask the string tables for the language and pass it to those that
 * decide. They return references into the row itself, so a caller must not use them after the row
 * is gone.
 */
#include "shell/gamelist/lumo_game_data.h"

#include "ui/localization.h"

namespace pellmire {

namespace {

// Without string tables the language counts as Chinese, so the text getters still work before
// Localization exists.
LanguageId ShownLanguage() {
  return Localization::HasInstance() ? Localization::Instance().curLanguage : LanguageId::Chinese;
}

}  // namespace

std::string_view GameTypeName(EGameType type) {
  switch (type) {
    case EGameType::None:
      return "None";
    case EGameType::Pellmire:
      return "Pellmire";
    case EGameType::LanternCrossing:
      return "LanternCrossing";
    case EGameType::TinyOrchard:
      return "TinyOrchard";
    case EGameType::DeepSeaSorter:
      return "DeepSeaSorter";
    case EGameType::StackBakery:
      return "StackBakery";
  }
  // Reached by a value outside the enumerators, such as a number cast to EGameType.
  return "None";
}

bool IsChineseLanguage(LanguageId language) {
  return language == LanguageId::Chinese || language == LanguageId::ChineseSimplified ||
         language == LanguageId::ChineseTraditional;
}

const std::string& LumoGameData::GameName(LanguageId language) const {
  return IsChineseLanguage(language) ? name : nameEn;
}

const std::string& LumoGameData::GameIntroduce(LanguageId language) const {
  return IsChineseLanguage(language) ? introduce : introduceEn;
}

const std::string& LumoGameData::GameName() const { return GameName(ShownLanguage()); }

const std::string& LumoGameData::GameIntroduce() const { return GameIntroduce(ShownLanguage()); }

}  // namespace pellmire
