/*
 * Translates between LanguageId values, their names and locale codes by searching two constant
 * tables, and picks the device's language. DeviceLanguage takes a locale from the environment,
 * LanguageFromLocale cuts it into lower-case parts, and LanguageOfCode looks up the first part.
 * Only for Chinese do the later parts matter, as they choose between the variants. Unknown is the
 * answer when a locale matches nothing.
 */
#include "ui/language_id.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdlib>
#include <utility>
#include <vector>

namespace pellmire {

namespace {

// LanguageName and LanguageFromName read the same rows in opposite directions, so a name reads
// back as its value as long as ids and names stay unique.
struct LanguageEntry {
  LanguageId id;
  std::string_view name;
};

// A value added to LanguageId needs a row here, or LanguageName answers "Unknown" for it and its
// saved form no longer reads back as itself. Lookups compare ids, so the order of the rows is
// free.
constexpr std::array kNames{
    LanguageEntry{LanguageId::Afrikaans, "Afrikaans"},
    LanguageEntry{LanguageId::Arabic, "Arabic"},
    LanguageEntry{LanguageId::Basque, "Basque"},
    LanguageEntry{LanguageId::Belarusian, "Belarusian"},
    LanguageEntry{LanguageId::Bulgarian, "Bulgarian"},
    LanguageEntry{LanguageId::Catalan, "Catalan"},
    LanguageEntry{LanguageId::Chinese, "Chinese"},
    LanguageEntry{LanguageId::Czech, "Czech"},
    LanguageEntry{LanguageId::Danish, "Danish"},
    LanguageEntry{LanguageId::Dutch, "Dutch"},
    LanguageEntry{LanguageId::English, "English"},
    LanguageEntry{LanguageId::Estonian, "Estonian"},
    LanguageEntry{LanguageId::Faroese, "Faroese"},
    LanguageEntry{LanguageId::Finnish, "Finnish"},
    LanguageEntry{LanguageId::French, "French"},
    LanguageEntry{LanguageId::German, "German"},
    LanguageEntry{LanguageId::Greek, "Greek"},
    LanguageEntry{LanguageId::Hebrew, "Hebrew"},
    LanguageEntry{LanguageId::Hungarian, "Hungarian"},
    LanguageEntry{LanguageId::Icelandic, "Icelandic"},
    LanguageEntry{LanguageId::Indonesian, "Indonesian"},
    LanguageEntry{LanguageId::Italian, "Italian"},
    LanguageEntry{LanguageId::Japanese, "Japanese"},
    LanguageEntry{LanguageId::Korean, "Korean"},
    LanguageEntry{LanguageId::Latvian, "Latvian"},
    LanguageEntry{LanguageId::Lithuanian, "Lithuanian"},
    LanguageEntry{LanguageId::Norwegian, "Norwegian"},
    LanguageEntry{LanguageId::Polish, "Polish"},
    LanguageEntry{LanguageId::Portuguese, "Portuguese"},
    LanguageEntry{LanguageId::Romanian, "Romanian"},
    LanguageEntry{LanguageId::Russian, "Russian"},
    LanguageEntry{LanguageId::SerboCroatian, "SerboCroatian"},
    LanguageEntry{LanguageId::Slovak, "Slovak"},
    LanguageEntry{LanguageId::Slovenian, "Slovenian"},
    LanguageEntry{LanguageId::Spanish, "Spanish"},
    LanguageEntry{LanguageId::Swedish, "Swedish"},
    LanguageEntry{LanguageId::Thai, "Thai"},
    LanguageEntry{LanguageId::Turkish, "Turkish"},
    LanguageEntry{LanguageId::Ukrainian, "Ukrainian"},
    LanguageEntry{LanguageId::Vietnamese, "Vietnamese"},
    LanguageEntry{LanguageId::ChineseSimplified, "ChineseSimplified"},
    LanguageEntry{LanguageId::ChineseTraditional, "ChineseTraditional"},
    LanguageEntry{LanguageId::Unknown, "Unknown"},
};

// ISO 639 codes of the locale names.
constexpr std::pair<std::string_view, LanguageId> kCodes[] = {
    {"af", LanguageId::Afrikaans},     {"ar", LanguageId::Arabic},
    {"eu", LanguageId::Basque},        {"be", LanguageId::Belarusian},
    {"bg", LanguageId::Bulgarian},     {"ca", LanguageId::Catalan},
    {"zh", LanguageId::Chinese},       {"cs", LanguageId::Czech},
    {"da", LanguageId::Danish},        {"nl", LanguageId::Dutch},
    {"en", LanguageId::English},       {"et", LanguageId::Estonian},
    {"fo", LanguageId::Faroese},       {"fi", LanguageId::Finnish},
    {"fr", LanguageId::French},        {"de", LanguageId::German},
    {"el", LanguageId::Greek},         {"he", LanguageId::Hebrew},
    {"iw", LanguageId::Hebrew},        {"hu", LanguageId::Hungarian},
    {"is", LanguageId::Icelandic},     {"id", LanguageId::Indonesian},
    {"in", LanguageId::Indonesian},    {"it", LanguageId::Italian},
    {"ja", LanguageId::Japanese},      {"ko", LanguageId::Korean},
    {"lv", LanguageId::Latvian},       {"lt", LanguageId::Lithuanian},
    {"nb", LanguageId::Norwegian},     {"nn", LanguageId::Norwegian},
    {"no", LanguageId::Norwegian},     {"pl", LanguageId::Polish},
    {"pt", LanguageId::Portuguese},    {"ro", LanguageId::Romanian},
    {"ru", LanguageId::Russian},       {"sh", LanguageId::SerboCroatian},
    {"hr", LanguageId::SerboCroatian}, {"sr", LanguageId::SerboCroatian},
    {"sk", LanguageId::Slovak},        {"sl", LanguageId::Slovenian},
    {"es", LanguageId::Spanish},       {"sv", LanguageId::Swedish},
    {"th", LanguageId::Thai},          {"tr", LanguageId::Turkish},
    {"uk", LanguageId::Ukrainian},     {"vi", LanguageId::Vietnamese},
};

std::string Lower(std::string_view text) {
  std::string out(text);
  // The parameter is unsigned char because std::tolower is undefined for negative values other
  // than EOF, which a plain char holding a non-ASCII byte can be.
  std::transform(out.begin(), out.end(), out.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return out;
}

// Several codes may lead to one language: "he" and "iw" both give Hebrew, and "nb", "nn" and "no"
// give Norwegian. The match is exact, so the caller has to pass the code in lower case.
std::optional<LanguageId> LanguageOfCode(std::string_view code) {
  for (const auto& [name, id] : kCodes) {
    if (name == code) return id;
  }
  return std::nullopt;
}

}  // namespace

std::string_view LanguageName(LanguageId language) {
  for (const auto& entry : kNames) {
    if (entry.id == language) return entry.name;
  }
  return "Unknown";
}

// The match is exact and minds the case: "Chinese" is found, "chinese" is not. "Unknown" has a row
// of its own, so it yields LanguageId::Unknown and not an empty optional.
std::optional<LanguageId> LanguageFromName(std::string_view name) {
  for (const auto& entry : kNames) {
    if (entry.name == name) return entry.id;
  }
  return std::nullopt;
}

// "zh_TW.UTF-8" is cut to "zh_TW" and split into "zh" and "tw", which gives ChineseTraditional.
// "C" becomes the part "c", which no code matches, so it gives Unknown.
LanguageId LanguageFromLocale(std::string_view locale) {
  // language[_territory][.codeset][@modifier], or a BCP 47 tag like zh-Hant-TW
  locale = locale.substr(0, locale.find_first_of(".@"));
  std::vector<std::string> parts;
  std::size_t start = 0;
  // With <= an empty text still yields one empty part, as does a separator at the end. For "zh_TW"
  // start goes from 0 to 3, and the break ends the loop after "tw".
  while (start <= locale.size()) {
    const std::size_t end = locale.find_first_of("_-", start);
    parts.push_back(
        Lower(locale.substr(start, end == std::string_view::npos ? locale.npos : end - start)));
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  // Catches an empty locale and one that begins with a separator or a codeset, such as "_TW" or
  // ".UTF-8".
  if (parts.empty() || parts.front().empty()) return LanguageId::Unknown;
  const auto language = LanguageOfCode(parts.front());
  if (!language) return LanguageId::Unknown;
  // Other languages are settled by the code alone: "pt_BR" and "pt_PT" both give Portuguese.
  if (*language != LanguageId::Chinese) return *language;
  // The first part that names a script or region decides, so "zh-Hans-TW" is ChineseSimplified
  // although "tw" follows. Unlisted parts are passed over, and a bare "zh" ends as Chinese.
  for (std::size_t i = 1; i < parts.size(); ++i) {
    const std::string& part = parts[i];
    if (part == "hant" || part == "tw" || part == "hk" || part == "mo") {
      return LanguageId::ChineseTraditional;
    }
    if (part == "hans" || part == "cn" || part == "sg") return LanguageId::ChineseSimplified;
  }
  return LanguageId::Chinese;
}

LanguageId DeviceLanguage(const EnvironmentReader& getenv) {
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = getenv(variable);
    // The first variable with a non-empty value decides even if it names no known language:
    // LC_ALL=C gives Unknown without a look at LANG. A variable set to an empty text counts as
    // unset.
    if (value != nullptr && *value != '\0') return LanguageFromLocale(value);
  }
  return LanguageId::Unknown;
}

LanguageId DeviceLanguage() {
  return DeviceLanguage([](const char* name) { return std::getenv(name); });
}

}  // namespace pellmire
