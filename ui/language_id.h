#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace pellmire {

// The languages a device may report. The game ships tables for Chinese,
// English and ChineseTraditional; ChineseSimplified, which some devices
// report, is treated as Chinese.
enum class LanguageId {
  Afrikaans,
  Arabic,
  Basque,
  Belarusian,
  Bulgarian,
  Catalan,
  Chinese,
  Czech,
  Danish,
  Dutch,
  English,
  Estonian,
  Faroese,
  Finnish,
  French,
  German,
  Greek,
  Hebrew,
  Hungarian,
  Icelandic,
  Indonesian,
  Italian,
  Japanese,
  Korean,
  Latvian,
  Lithuanian,
  Norwegian,
  Polish,
  Portuguese,
  Romanian,
  Russian,
  SerboCroatian,
  Slovak,
  Slovenian,
  Spanish,
  Swedish,
  Thai,
  Turkish,
  Ukrainian,
  Vietnamese,
  ChineseSimplified,
  ChineseTraditional,
  Unknown,
};

// The value's name ("Chinese", "ChineseTraditional"), which is also its saved form.
std::string_view LanguageName(LanguageId language);
// The language of a value name; nothing for a text that names none.
std::optional<LanguageId> LanguageFromName(std::string_view name);

// The language of a POSIX locale name ("zh_TW.UTF-8", "fr_FR", "en"):
// Traditional Chinese for Taiwan, Hong Kong, Macau and "Hant"; Unknown for
// "C", "POSIX" and what names no known language.
LanguageId LanguageFromLocale(std::string_view locale);

// The device language from the environment: the first set of LC_ALL,
// LC_MESSAGES and LANG. `getenv` is the environment reader (tests pass
// their own).
using EnvironmentReader = std::function<const char*(const char*)>;
LanguageId DeviceLanguage(const EnvironmentReader& getenv);
LanguageId DeviceLanguage();

}  // namespace pellmire
